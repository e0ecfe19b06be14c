/*
 * Connects the interpreter's output to a text control, sending clearing and line reading through
 * the command window when one was given and straight to the control otherwise.
 */
#include "ui/app/text_control_output.h"

#include <string>

#include "ui/logic/command_window.h"
#include "ui/logic/text_control.h"

namespace orvanta {

void TextControlOutput::Append(std::string_view win1251) {
  if (win1251.empty()) return;
  control_.Append(win1251);
  // Length() is read after the append, so the caret lands behind the new text and the caret
  // queries report where the next output starts.
  control_.SetCaret(control_.Length());
  control_.ScrollToEnd();
}

int TextControlOutput::CaretLine() { return control_.CaretLine(); }

int TextControlOutput::CaretColumnInLine() { return control_.CaretColumn(); }

void TextControlOutput::Clear(bool calculatorDialect) {
  if (window_) {
    window_->ClearScreen(calculatorDialect);
  } else {
    control_.Clear();
  }
}

std::vector<std::string> TextControlOutput::Lines() {
  if (window_) return window_->Lines();
  std::vector<std::string> lines;
  const int count = control_.LineCount();
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) lines.emplace_back(control_.Line(i));
  return lines;
}

// Writes to the control even when a command window is present, unlike Clear and Lines.
void TextControlOutput::ReplaceLines(const std::vector<Str255>& lines) {
  std::vector<std::string> texts;
  texts.reserve(lines.size());
  for (const Str255& line : lines) texts.push_back(line.ToString());
  control_.SetLines(texts);
}

}  // namespace orvanta
