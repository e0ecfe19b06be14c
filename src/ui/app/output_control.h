#pragma once
// A text control the interpreter writes into: the command window, or the text area
// of the program output window while a program runs into it. Texts are Windows-1251
// bytes; a line end is CR LF, as the interpreter writes it.

#include <string>
#include <string_view>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

class OutputControl {
 public:
  virtual ~OutputControl() = default;
  // Appends text at the end, leaves the caret there and brings the end into view.
  virtual void Append(std::string_view win1251) = 0;
  // The caret: its line and its column in that line, both from 0.
  virtual int CaretLine() = 0;
  virtual int CaretColumnInLine() = 0;
  // CLS: the calculator's command window is emptied and made ready for input;
  // any other control is emptied.
  virtual void Clear(bool calculatorDialect) = 0;
  // The lines of the text, whole (the program in the editor).
  virtual std::vector<std::string> Lines() = 0;
  // Replaces the whole text by these lines.
  virtual void ReplaceLines(const std::vector<Str255>& lines) = 0;
};

}  // namespace orvanta
