#pragma once
// A QPlainTextEdit as an output control: the text area of the program output window.

#include <QString>

#include "ui/app/output_control.h"

class QPlainTextEdit;

namespace orvanta {

class PlainTextOutput : public OutputControl {
 public:
  explicit PlainTextOutput(QPlainTextEdit* edit) : edit_(edit) {}

  void Append(std::string_view win1251) override;
  int CaretLine() override;
  int CaretColumnInLine() override;
  void Clear(bool calculatorDialect) override;
  std::vector<Str255> Lines() override;
  void ReplaceLines(const std::vector<Str255>& lines) override;

 private:
  QPlainTextEdit* edit_;
};

// Windows-1251 text with CR LF, lone CR or lone LF line ends as a Qt text with "\n".
QString OutputTextToQString(std::string_view win1251);

}  // namespace orvanta
