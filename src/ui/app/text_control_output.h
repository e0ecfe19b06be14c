#pragma once
// A text control as the interpreter's output control: the command window (whose CLS
// in the calculator leaves it ready for input) or the output window's text area.

#include "ui/app/output_control.h"

namespace orvanta {

class CommandWindow;
class TextControl;

class TextControlOutput : public OutputControl {
 public:
  // window: the command window over control, or null for a plain text area.
  explicit TextControlOutput(TextControl& control, CommandWindow* window = nullptr)
      : control_(control), window_(window) {}

  void Append(std::string_view win1251) override;
  int CaretLine() override;
  int CaretColumnInLine() override;
  void Clear(bool calculatorDialect) override;
  std::vector<std::string> Lines() override;
  void ReplaceLines(const std::vector<Str255>& lines) override;

 private:
  TextControl& control_;
  CommandWindow* window_;
};

}  // namespace orvanta
