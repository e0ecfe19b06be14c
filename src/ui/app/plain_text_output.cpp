/*
 * Writes Windows-1251 program output into a text edit whose caret follows it: Append inserts at
 * the end, moves the caret there and scrolls down, so the caret queries afterwards report where
 * the next text will go.
 */
#include "ui/app/plain_text_output.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "foundations/utf8.h"

namespace orvanta {

QString OutputTextToQString(std::string_view win1251) {
  QString text = QString::fromStdString(Win1251ToUtf8(win1251));
  // CR LF must go before the lone CR, or each pair would give two lines.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\r'), QChar('\n'));
  return text;
}

void PlainTextOutput::Append(std::string_view win1251) {
  if (win1251.empty()) return;
  QTextCursor cursor(edit_->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(OutputTextToQString(win1251));
  // This moves the visible caret to the end even when the user had placed it elsewhere.
  edit_->setTextCursor(cursor);
  edit_->verticalScrollBar()->setValue(edit_->verticalScrollBar()->maximum());
}

int PlainTextOutput::CaretLine() { return edit_->textCursor().blockNumber(); }

int PlainTextOutput::CaretColumnInLine() { return edit_->textCursor().positionInBlock(); }

void PlainTextOutput::Clear(bool /*calculatorDialect*/) { edit_->clear(); }

std::vector<Str255> PlainTextOutput::Lines() {
  std::vector<Str255> lines;
  for (QTextBlock block = edit_->document()->begin(); block.isValid(); block = block.next()) {
    lines.push_back(Utf8ToStr255(block.text().toStdString()));
  }
  return lines;
}

void PlainTextOutput::ReplaceLines(const std::vector<Str255>& lines) {
  QStringList texts;
  for (const Str255& line : lines) texts << QString::fromStdString(Win1251ToUtf8(line));
  edit_->setPlainText(texts.join('\n'));
}

}  // namespace orvanta
