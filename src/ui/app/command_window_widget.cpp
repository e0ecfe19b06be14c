/*
 * Joins a Qt plain text editor to the command window's logic, which works on the text through
 * control_. In calculator mode the text is a transcript followed by the input, which begins at
 * logic_.inputStart, and the handlers here steer typing and pasting into that input; in editor
 * mode the whole text may be edited. A key press goes first to completion and undo, then to the
 * logic, and only what the logic declines reaches Qt's own editing. Qt's text is UTF-16 and the
 * logic's Windows-1251, so text is converted on the way between them.
 */
#include "ui/app/command_window_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>

#include "foundations/utf8.h"
#include "ui/app/completion_popup.h"
#include "ui/app/input_line_highlighter.h"
#include "ui/logic/result_lines.h"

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
    // The main and the keypad Enter are one key to the logic.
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
    // The first UTF-16 unit of the text becomes one Windows-1251 byte by way of UTF-8: the
    // Cyrillic letter а arrives as D0 B0 and ends as E0, that is 224. The cast to unsigned char
    // keeps such values from turning negative.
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
  // Backspace attaches the control character \b, which is not printable, so it is tested by
  // itself. The carriage return of Enter passes neither test.
  return !text.isEmpty() && (text.front().isPrint() || text.front() == QLatin1Char('\b'));
}

// Keys that type into the input line wherever the caret is: printable text without
// Ctrl or Alt, and paste.
bool TypesText(const QKeyEvent& event) {
  if (event.matches(QKeySequence::Paste)) return true;
  const Qt::KeyboardModifiers modifiers = event.modifiers();
  if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) return false;
  const QString text = event.text();
  return !text.isEmpty() && text.front().isPrint();
}

// Up and Down put a history entry into the input line.
bool BrowsesHistory(const QKeyEvent& event) {
  return (event.key() == Qt::Key_Up || event.key() == Qt::Key_Down) && event.modifiers() == Qt::NoModifier;
}

bool OpensCompletion(const QKeyEvent& event) {
  // The keypad flag tells where a key sits, not that a modifier is held, so it is left out of the
  // comparison.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return (event.key() == Qt::Key_Tab && modifiers == Qt::NoModifier) ||
         (event.key() == Qt::Key_Space && modifiers == Qt::ControlModifier);
}

bool IsRedo(const QKeyEvent& event) {
  // Ctrl+Shift+Z redoes even where the platform binds redo to another key.
  return event.matches(QKeySequence::Redo) ||
         (event.key() == Qt::Key_Z && event.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier));
}

std::string Win1251Of(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToWin1251(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

QString PlainTextOf(const QMimeData& source) {
  QString text = source.text();
  // The pairs must go first: if single carriage returns were replaced before them, "a\r\nb" would
  // become two line breaks instead of one.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace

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
  // Both are needed: the flag holds back the handlers of this class, and read-only mode holds back
  // Qt's own editing.
  logic_.busy = on;
  control_.SetReadOnly(on);
}

void TMemo_Calc::SetInputColouring(bool on) {
  if (on && !highlighter_) {
    // The highlighter receives the prompt and the continuation prefix as they are now. Switching
    // colouring on again while it exists changes nothing.
    highlighter_ = new InputLineHighlighter(document(), QString::fromStdString(Win1251ToUtf8(logic_.prompt.View())),
                                            QString::fromStdString(Win1251ToUtf8(logic_.continuationPrefix.View())));
  }
  // Deleting a QSyntaxHighlighter also takes its colours off the document.
  if (!on) delete highlighter_.data();
}

// Returns false only when there is no candidate. A single candidate is entered at once without a
// list; several are shown in the popup below the caret.
bool TMemo_Calc::OpenCompletion(bool everyName) {
  const CommandWindow::Completion completion = logic_.CompletionAtCaret(everyName);
  if (completion.candidates.empty()) return false;
  if (completion.candidates.size() == 1) {
    // Called before the text changes, as in the other handlers, so that the logic still sees the
    // input as it was.
    logic_.NoteInputEdit();
    logic_.ApplyCompletion(completion.wordStart, completion.candidates.front());
    return true;
  }
  if (!popup_) {
    popup_ = new CompletionPopup(this);
    popup_->OnChosen = [this](const CompletionCandidate& candidate) {
      // The popup is built once and reused, and the word may have grown since the list opened. The
      // start of the word is therefore asked for again, not captured from the first call.
      const CommandWindow::Completion now = logic_.CompletionAtCaret();
      logic_.NoteInputEdit();
      logic_.ApplyCompletion(now.wordStart, candidate);
      setFocus();
    };
    // The list follows the word as it is typed on.
    popup_->OnTextKey = [this] {
      const CommandWindow::Completion now = logic_.CompletionAtCaret();
      if (!now.candidates.empty()) popup_->ShowCandidates(now.candidates, viewport()->mapToGlobal(cursorRect().bottomLeft()));
    };
  }
  popup_->ShowCandidates(completion.candidates, viewport()->mapToGlobal(cursorRect().bottomLeft()));
  return true;
}

bool TMemo_Calc::CopyValue() {
  const std::string value = logic_.ValueToCopy();
  // With no value to copy, the clipboard keeps its contents.
  if (value.empty()) return false;
  QApplication::clipboard()->setText(QString::fromStdString(Win1251ToUtf8(value)));
  return true;
}

bool TMemo_Calc::RecallCommandAtCaret() {
  logic_.NoteInputEdit();
  const bool recalled = logic_.RecallCommand(control_.CaretLine());
  if (recalled) ensureCursorVisible();
  return recalled;
}

bool TMemo_Calc::InputLineKey(QKeyEvent& event) {
  if (OpensCompletion(event)) {
    // Ctrl+Space means nothing else, and with no word lists every name; Tab without a
    // name to complete types a tab.
    const bool ctrlSpace = event.key() == Qt::Key_Space;
    return OpenCompletion(ctrlSpace) || ctrlSpace;
  }
  // Qt's own undo is switched off in calculator mode, so undo and redo of the input line go to the
  // logic.
  if (event.matches(QKeySequence::Undo)) {
    logic_.UndoInput();
    return true;
  }
  if (IsRedo(event)) {
    logic_.RedoInput();
    return true;
  }
  return false;
}

void TMemo_Calc::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    QTextCursor cursor = cursorForPosition(event->position().toPoint());
    const QTextBlock block = cursor.block();
    // Windows-1251 has one byte per character, so for text it can represent, a column in the block
    // is also an index into line, and the offsets of a span can be used as positions in the block.
    const std::string line = Win1251Of(block.text());
    // The point nearest the click may lie just after the character clicked.
    const int column = cursor.positionInBlock();
    TextSpan span = NumberAt(line, column);
    // In "x=25", a click on the right half of the 5 gives column 4, the end of the line. If no
    // number is found there, column 3, the 5 itself, is tried.
    if (span.length == 0 && column > 0) span = NumberAt(line, column - 1);
    if (span.length > 0) {
      // Span offsets count from the block's start: in a block at position 100, a span at 2 of
      // length 2 selects 102 to 104.
      cursor.setPosition(block.position() + span.start);
      cursor.setPosition(block.position() + span.start + span.length, QTextCursor::KeepAnchor);
      setTextCursor(cursor);
      event->accept();
      return;
    }
  }
  QPlainTextEdit::mouseDoubleClickEvent(event);
}

void TMemo_Calc::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::AltModifier) && !logic_.editorMode &&
      !logic_.busy) {
    logic_.NoteInputEdit();
    // Alt+click recalls the command of the clicked line, wherever the caret was. If there is
    // nothing to recall, the click is handled as an ordinary one.
    if (logic_.RecallCommand(cursorForPosition(event->position().toPoint()).blockNumber())) {
      ensureCursorVisible();
      event->accept();
      return;
    }
  }
  QPlainTextEdit::mousePressEvent(event);
}

void TMemo_Calc::SyncUndo() {
  // The logic's editorMode is the authority, and Qt's setting is brought in line with it before a
  // key or the context menu is handled. Switching undo off discards Qt's undo history, so the
  // steps made in the editor do not survive into calculator mode.
  if (isUndoRedoEnabled() != logic_.editorMode) setUndoRedoEnabled(logic_.editorMode);
}

bool TMemo_Calc::CaretInTranscript() const {
  return !logic_.editorMode && control_.Caret() < logic_.inputStart;
}

bool TMemo_Calc::SelectionReachesTranscript() const {
  if (logic_.editorMode) return false;
  const QTextCursor cursor = textCursor();
  // Without a selection, selectionStart() is the caret, so a bare caret in the transcript counts
  // too. With inputStart at 20, a selection from 15 to 25 reaches the transcript and one from 20
  // to 25 does not.
  return control_.FromQtPosition(cursor.selectionStart()) < logic_.inputStart;
}

void TMemo_Calc::contextMenuEvent(QContextMenuEvent* event) {
  // The menu enables its Undo and Redo from the document's undo state, which must be current
  // before the menu is built.
  SyncUndo();
  if (!logic_.busy && SelectionReachesTranscript()) control_.SetReadOnly(true);
  QPlainTextEdit::contextMenuEvent(event);
}

void TMemo_Calc::dragEnterEvent(QDragEnterEvent* event) {
  if (!logic_.editorMode) {
    // A drag refused on entering cannot end in a drop, so no text is dropped into the transcript.
    event->ignore();
    return;
  }
  QPlainTextEdit::dragEnterEvent(event);
}

void TMemo_Calc::KeepSelectionInInput() {
  QTextCursor cursor = textCursor();
  if (!cursor.hasSelection()) return;
  const int inputStart = control_.ToQtPosition(logic_.inputStart);
  // Acts only on a selection that begins in the transcript and has its caret in the input. With
  // inputStart at 20, anchor 12 and caret 25 become anchor 20 and caret 25, so the edit that
  // follows replaces input only.
  if (cursor.position() < inputStart || cursor.anchor() >= inputStart) return;
  const int position = cursor.position();
  cursor.setPosition(inputStart);
  cursor.setPosition(position, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TMemo_Calc::keyPressEvent(QKeyEvent* event) {
  SyncUndo();
  const bool input = !logic_.editorMode && !logic_.busy;
  if (input && InputLineKey(*event)) {
    event->accept();
    return;
  }
  // Typing never lands in the transcript: it goes on at the end of the input line.
  if (input && TypesText(*event)) logic_.BringCaretToInput();
  if (input && (ChangesText(*event) || BrowsesHistory(*event))) {
    // Only one plain character typed without a selection is noted as typing. A paste, a deletion,
    // a replaced selection and a history step are noted as kOther.
    const bool typesOne = TypesText(*event) && !event->matches(QKeySequence::Paste) && event->text().size() == 1 &&
                          !textCursor().hasSelection();
    logic_.NoteInputEdit(typesOne ? CommandWindow::InputEdit::kTyping : CommandWindow::InputEdit::kOther);
  }
  const KeyEvent key = ToKeyEvent(*event);
  // The logic gets the key first as a key and then, if it declines and the key has a character, as
  // that character. Once it accepts either, Qt must not see the event, or the key would act twice.
  if (logic_.KeyDown(key)) {
    event->accept();
    return;
  }
  if (key.character != 0 && logic_.KeyPress(key.character)) {
    event->accept();
    return;
  }
  // Read again instead of reusing input, because the logic has handled the key in between and may
  // have changed its state.
  const bool calculator = !logic_.editorMode && !logic_.busy;
  if (calculator && !isReadOnly() && ChangesText(*event)) KeepSelectionInInput();
  // Shift+Enter would break the line inside a paragraph; it is a plain line break here.
  if (key.key == CommandKey::Enter && key.shift) {
    QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text());
    QPlainTextEdit::keyPressEvent(&plain);
    // Qt looks at the original event to see whether the key was used, so the answer is carried
    // over from the copy.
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
  // A paste into the transcript goes to the input line.
  if (logic_.busy) return false;
  return source->hasText();
}

void TMemo_Calc::insertFromMimeData(const QMimeData* source) {
  if (logic_.busy || !source->hasText()) return;
  const QString text = PlainTextOf(*source);
  // Lines to run; a paste within one line replaces the selection in the input line.
  if (!logic_.editorMode && text.contains(QLatin1Char('\n'))) {
    // Text with a line break goes to the logic as a whole, and Qt inserts nothing itself. In
    // editor mode such text is inserted below like any other.
    logic_.PasteInput(Win1251Of(text));
    ensureCursorVisible();
    return;
  }
  if (!logic_.editorMode) {
    // A paste from the context menu does not pass through keyPressEvent, so the caret, the noted
    // edit and the selection are dealt with here as well. The caret comes first, because
    // KeepSelectionInInput leaves a selection alone while its caret is in the transcript.
    logic_.BringCaretToInput();
    logic_.NoteInputEdit();
    KeepSelectionInInput();
  }
  textCursor().insertText(text);
  ensureCursorVisible();
}

}  // namespace orvanta
