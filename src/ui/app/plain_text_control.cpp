/*
 * Translates between two ways of counting text: callers see Windows-1251 with two characters for
 * each line break, while the Qt document holds Unicode blocks separated by one. Text going in has
 * its breaks reduced to a line feed, and text read out whole gets CR LF back. Positions are
 * converted by adding or subtracting the block number. Edits go through cursors on the document,
 * so the widget's own caret can stay where the user left it.
 */
#include "ui/app/plain_text_control.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "foundations/utf8.h"

namespace orvanta {

namespace {

// Windows-1251 text for the document: its line breaks as the document's own.
QString ToDocumentText(std::string_view win1251) {
  const std::string utf8 = Win1251ToUtf8(win1251);
  QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  // Pairs go first; otherwise the CR and the LF would each become a break.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

std::string ToWin1251(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToWin1251(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())));
}

}  // namespace

PlainTextControl::PlainTextControl(QPlainTextEdit& edit) : edit_(edit) {}

// Every block but the last ends with one line break, of one character in the document
// and two here: a position here is the document's position plus the block number.

int PlainTextControl::ToQtPosition(int position) const {
  // With the blocks "ab" and "cd", position 4 is the start of "cd": block 1 starts at 3 + 1 = 4,
  // so the result is 4 - 1 = 3. Position 3, between CR and LF, belongs to block 0 and is held back
  // to its end, 2.
  const QTextDocument& document = *edit_.document();
  if (position <= 0) return 0;
  if (position >= Length()) return document.characterCount() - 1;
  // The last block whose start here is at or before position.
  int low = 0;
  int high = document.blockCount() - 1;
  while (low < high) {
    // Rounding up keeps the search moving: with low 0 and high 1, rounding down would pick 0 again
    // and never end.
    const int middle = (low + high + 1) / 2;
    if (document.findBlockByNumber(middle).position() + middle <= position) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  const QTextBlock block = document.findBlockByNumber(low);
  const int blockEnd = block.position() + block.length() - 1;
  return std::min(position - low, blockEnd);
}

int PlainTextControl::FromQtPosition(int qtPosition) const {
  const QTextBlock block = edit_.document()->findBlock(qtPosition);
  return qtPosition + std::max(block.blockNumber(), 0);
}

std::string PlainTextControl::Text() const {
  // The raw text keeps no-break spaces, which toPlainText() would turn into ordinary ones.
  QString text = edit_.document()->toRawText();
  text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
  text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
  return ToWin1251(text);
}

int PlainTextControl::Length() const {
  const QTextDocument& document = *edit_.document();
  // characterCount() includes the document's final separator. For "ab" and "cd" this is 6 - 1 + 2
  // - 1 = 6, the length of both words and a CR LF.
  return document.characterCount() - 1 + document.blockCount() - 1;
}

int PlainTextControl::LineCount() const { return edit_.document()->blockCount(); }

std::string PlainTextControl::Line(int index) const {
  const QTextBlock block = edit_.document()->findBlockByNumber(index);
  return block.isValid() ? ToWin1251(block.text()) : std::string();
}

char PlainTextControl::LastChar() const {
  const QTextDocument& document = *edit_.document();
  const QString last = document.lastBlock().text();
  // An empty last block behind another one means that the text ends with a line break.
  if (last.isEmpty()) return document.blockCount() > 1 ? '\n' : '\0';
  const std::string ch = ToWin1251(last.right(1));
  return ch.empty() ? '\0' : ch.back();
}

void PlainTextControl::ReplaceLastLine(std::string_view text) {
  QTextCursor cursor(edit_.document()->lastBlock());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(ToDocumentText(text));
}

void PlainTextControl::RemoveLastLine() {
  QTextDocument& document = *edit_.document();
  QTextCursor cursor(&document);
  const QTextBlock last = document.lastBlock();
  // Starting one position earlier takes the preceding line break too; a single line is just
  // emptied.
  cursor.setPosition(document.blockCount() > 1 ? last.position() - 1 : 0);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void PlainTextControl::Append(std::string_view text) {
  if (text.empty()) return;
  // A caret at the end follows the new text; one placed further up stays there.
  const bool caretAtEnd = edit_.textCursor().atEnd();
  QTextCursor cursor(edit_.document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(ToDocumentText(text));
  if (caretAtEnd && !edit_.textCursor().atEnd()) edit_.moveCursor(QTextCursor::End);
}

void PlainTextControl::InsertAtCaret(std::string_view text) {
  QTextCursor cursor = edit_.textCursor();
  cursor.clearSelection();
  cursor.insertText(ToDocumentText(text));
  edit_.setTextCursor(cursor);
}

void PlainTextControl::Clear() { edit_.document()->clear(); }

void PlainTextControl::SetLines(const std::vector<std::string>& lines) {
  QString text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += QLatin1Char('\n');
    text += ToDocumentText(lines[i]);
  }
  edit_.document()->setPlainText(text);
  edit_.moveCursor(QTextCursor::Start);
}

int PlainTextControl::Caret() const {
  const QTextCursor cursor = edit_.textCursor();
  return cursor.position() + cursor.blockNumber();
}

void PlainTextControl::SetCaret(int position) {
  if (position >= Length()) {
    QTextCursor cursor = edit_.textCursor();
    // moveCursor() would scroll to the caret, so nothing is done when it already stands at the
    // end.
    if (cursor.atEnd() && !cursor.hasSelection()) return;
    edit_.moveCursor(QTextCursor::End);
    return;
  }
  QTextCursor cursor = edit_.textCursor();
  cursor.setPosition(ToQtPosition(position));
  edit_.setTextCursor(cursor);
}

int PlainTextControl::CaretLine() const { return edit_.textCursor().blockNumber(); }

int PlainTextControl::CaretColumn() const { return edit_.textCursor().positionInBlock(); }

bool PlainTextControl::ReadOnly() const { return edit_.isReadOnly(); }

void PlainTextControl::SetReadOnly(bool on) {
  if (on == edit_.isReadOnly()) return;
  edit_.setReadOnly(on);
  // Read-only still lets the keyboard move the caret through the text.
  if (on) edit_.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void PlainTextControl::ScrollToEnd() {
  QScrollBar& bar = *edit_.verticalScrollBar();
  bar.setValue(bar.maximum());
}

void PlainTextControl::ScrollBy(int lines) {
  QScrollBar& bar = *edit_.verticalScrollBar();
  // The bar counts in lines, and setValue() stops at its ends.
  bar.setValue(bar.value() + lines);
}

void PlainTextControl::TakeFocus() { edit_.setFocus(); }

}  // namespace orvanta
