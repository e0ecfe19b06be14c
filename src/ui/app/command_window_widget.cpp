/*
 * Passes Qt's key events to the command window logic and leaves to QPlainTextEdit what the logic
 * declines. A key press goes to KeyDown, then its character to KeyPress, and reaches the base
 * editor when neither takes it. Outside editor mode the text before logic_.inputStart is the
 * transcript, and the caret and selection checks here guard it against edits. Positions of the
 * logic and of Qt's document are separate scales, which control_ converts between.
 */
#include "ui/app/command_window_widget.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

#include "foundations/utf8.h"

namespace orvanta {

namespace {

constexpr int kFontPointSize = 12;
constexpr unsigned char kEnterCharacter = 13;

CommandKey KeyOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Home: return CommandKey::Home;
    case Qt::Key_Left: return CommandKey::Left;
    case Qt::Key_Up: return CommandKey::Up;
    case Qt::Key_Down: return CommandKey::Down;
    case Qt::Key_Right: return CommandKey::Right;
    case Qt::Key_Backspace: return CommandKey::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return CommandKey::Enter;
    default: return CommandKey::Other;
  }
}

KeyEvent ToKeyEvent(const QKeyEvent& event) {
  KeyEvent key;
  key.key = KeyOf(event.key());
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  key.shift = modifiers.testFlag(Qt::ShiftModifier);
  key.ctrl = modifiers.testFlag(Qt::ControlModifier);
  key.alt = modifiers.testFlag(Qt::AltModifier);
  const QString text = event.text();
  if (!text.isEmpty()) {
    // The logic takes one Windows-1251 byte per key, so just the first character of the text is
    // converted: a Cyrillic "Ж" becomes 198. If the conversion yields nothing, character keeps its
    // initial value.
    const QByteArray utf8 = text.left(1).toUtf8();
    const std::string win1251 = Utf8ToWin1251(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
    if (!win1251.empty()) key.character = static_cast<unsigned char>(win1251.front());
  }
  // Both Enter keys type a carriage return, whatever text the platform attaches.
  if (key.key == CommandKey::Enter) key.character = kEnterCharacter;
  return key;
}

// Keys that change the text where the caret is (typing, deleting, cutting, pasting).
bool ChangesText(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Paste) ||
      event.matches(QKeySequence::Delete) || event.key() == Qt::Key_Delete) {
    return true;
  }
  const QString text = event.text();
  // The first character decides: printable text and a backspace count as a change, while an arrow
  // key, which carries no text, does not.
  return !text.isEmpty() && (text.front().isPrint() || text.front() == QLatin1Char('\b'));
}

QString PlainTextOf(const QMimeData& source) {
  QString text = source.text();
  // Pairs go first; in the other order each "\r\n" would become two line breaks. "a\r\nb\rc" ends
  // up as "a\nb\nc".
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

// logic_ is constructed from control_, so control_ has to stay declared before it in the class.
TMemo_Calc::TMemo_Calc(QWidget* parent) : QPlainTextEdit(parent), control_(*this), logic_(control_) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(kFontPointSize);
  setFont(font);
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The transcript is output, not edits: it is never undone. The editor has undo.
  setUndoRedoEnabled(false);
}

TMemo_Calc::~TMemo_Calc() = default;

void TMemo_Calc::SetBusy(bool on) {
  logic_.busy = on;
  control_.SetReadOnly(on);
}

void TMemo_Calc::SyncUndo() {
  // Switches just when the mode has changed. Leaving editor mode also drops the undo history,
  // because Qt clears it when undo is disabled.
  if (isUndoRedoEnabled() != logic_.editorMode) setUndoRedoEnabled(logic_.editorMode);
}

bool TMemo_Calc::CaretInTranscript() const {
  return !logic_.editorMode && control_.Caret() < logic_.inputStart;
}

bool TMemo_Calc::SelectionReachesTranscript() const {
  if (logic_.editorMode) return false;
  const QTextCursor cursor = textCursor();
  // The start of the selection is tested, so one that begins in the transcript and ends in the
  // input line counts. Without a selection this is the caret position.
  return control_.FromQtPosition(cursor.selectionStart()) < logic_.inputStart;
}

void TMemo_Calc::contextMenuEvent(QContextMenuEvent* event) {
  // The standard menu has Undo and Redo entries, so the undo state must match the mode before the
  // menu is built.
  SyncUndo();
  if (!logic_.busy && SelectionReachesTranscript()) control_.SetReadOnly(true);
  QPlainTextEdit::contextMenuEvent(event);
}

void TMemo_Calc::dragEnterEvent(QDragEnterEvent* event) {
  if (!logic_.editorMode) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dragEnterEvent(event);
}

void TMemo_Calc::KeepSelectionInInput() {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  const int inputStart = control_.ToQtPosition(logic_.inputStart);
  // Acts when the anchor lies before the input line and the caret inside it. With inputStart 20,
  // anchor 12 and caret 25, the selection becomes 20 to 25; a caret before 20, or an anchor at 20
  // or later, leaves it alone.
  if (cursor.position() < inputStart || cursor.anchor() >= inputStart) return;
  // Saved first, because setPosition without KeepAnchor moves both ends of the selection.
  const int position = cursor.position();
  cursor.setPosition(inputStart);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TMemo_Calc::keyPressEvent(QKeyEvent* event) {
  SyncUndo();
  const KeyEvent key = ToKeyEvent(*event);
  if (logic_.KeyDown(key)) {
    event->accept();
    return;
  }
  // A zero character means the key types nothing, so KeyPress is not asked.
  if (key.character != 0 && logic_.KeyPress(key.character)) {
    event->accept();
    return;
  }
  const bool calculator = !logic_.editorMode && !logic_.busy;
  if (calculator && !isReadOnly() && ChangesText(*event)) KeepSelectionInInput();
  // Shift+Enter would break the line inside a paragraph; it is a plain line break here.
  if (key.key == CommandKey::Enter && key.shift) {
    QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text());
    QPlainTextEdit::keyPressEvent(&plain);
    // The copy carries its own accepted state, which has to be handed back for Qt to see it on the
    // original event.
    event->setAccepted(plain.isAccepted());
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void TMemo_Calc::keyReleaseEvent(QKeyEvent* event) {
  if (logic_.KeyUp(ToKeyEvent(*event))) {
    event->accept();
    return;
  }
  QPlainTextEdit::keyReleaseEvent(event);
}

bool TMemo_Calc::canInsertFromMimeData(const QMimeData* source) const {
  if (logic_.busy || CaretInTranscript()) return false;
  return source->hasText();
}

void TMemo_Calc::insertFromMimeData(const QMimeData* source) {
  // The conditions are tested again, so an insertion that comes without asking
  // canInsertFromMimeData is refused too.
  if (logic_.busy || CaretInTranscript() || !source->hasText()) return;
  if (!logic_.editorMode) KeepSelectionInInput();
  // insertText replaces the selection, which is why the selection was cut back to the input line
  // first.
  textCursor().insertText(PlainTextOf(*source));
  ensureCursorVisible();
}

}  // namespace orvanta
