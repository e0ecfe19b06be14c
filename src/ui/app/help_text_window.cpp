/*
 * Lets the command window drive a TForm2 with Windows-1251 strings, converting them to Qt's
 * Unicode text and back. The form dies with this object or earlier with its Qt owner; form_ is
 * then null, and the methods that use the form check for that first.
 */
#include "ui/app/help_text_window.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include "foundations/utf8.h"
#include "ui/app/qt_host.h"

namespace orvanta {

HelpTextWindow::HelpTextWindow(QWidget* owner, std::function<void(QDialog&)> runModal)
    : form_(new TForm2(owner)), runModal_(std::move(runModal)) {}

HelpTextWindow::~HelpTextWindow() { delete form_.data(); }

void HelpTextWindow::SetCaption(const Str255& caption) {
  if (form_) form_->setWindowTitle(EngineTextToQString(caption));
}

void HelpTextWindow::SetLines(const std::vector<std::string>& lines) {
  if (!form_) return;
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) texts << QString::fromStdString(Win1251ToUtf8(line));
  form_->SetText(texts.join('\n'));
}

std::vector<std::string> HelpTextWindow::Lines() const {
  std::vector<std::string> lines;
  if (!form_) return lines;
  // Each text block is one line. A document has at least one block, so after SetLines with an
  // empty list this returns one empty string.
  for (QTextBlock block = form_->HelpText->document()->begin(); block.isValid();
       block = block.next()) {
    lines.push_back(Utf8ToWin1251(block.text().toStdString()));
  }
  return lines;
}

void HelpTextWindow::ClearStopLink() {
  // Esc then has no flag to set, so the flag's owner may go away while the window stays.
  if (form_) form_->setStopLink(nullptr);
}

void HelpTextWindow::Show() {
  if (form_) form_->show();
}

void HelpTextWindow::Hide() {
  if (form_) form_->hide();
}

void HelpTextWindow::ShowModal() {
  if (!form_) return;
  if (runModal_) {
    runModal_(*form_);
  } else {
    form_->exec();
  }
}

}  // namespace orvanta
