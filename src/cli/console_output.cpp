#include "cli/console_output.h"

#include "foundations/utf8.h"

namespace orvanta {

void ConsoleOutput::Write(std::string_view win1251) {
  // A line end is LF, with a CR before it (CR LF) or after it (the LF CR of some
  // engine messages); a CR never reaches the console.
  size_t start = 0;
  for (size_t i = 0; i < win1251.size(); ++i) {
    const char ch = win1251[i];
    if (ch != '\r' && ch != '\n') continue;
    Emit(win1251.substr(start, i - start));
    start = i + 1;
    if (ch == '\n') {
      out_ << '\n';
      StartLine();
      ++lines_;
    }
  }
  Emit(win1251.substr(start));
}

void ConsoleOutput::Emit(std::string_view win1251) {
  if (win1251.empty()) return;
  out_ << Win1251ToUtf8(win1251);
  Advance(win1251);
}

void ConsoleOutput::Advance(std::string_view win1251) {
  column_ += static_cast<int>(win1251.size());
  lineText_ += win1251;
  if (lineText_.size() > kMaxLineText) lineText_.erase(0, lineText_.size() - kMaxLineText);
}

void ConsoleOutput::StartLine() {
  column_ = 0;
  lineText_.clear();
}

void ConsoleOutput::EndOpenLine() {
  if (column_ != 0) LineEnd();
}

void ConsoleOutput::Flush() { out_.flush(); }

void ConsoleOutput::ResetPosition() {
  StartLine();
  lines_ = 0;
}

void ConsoleOutput::NoteTypedLine() {
  StartLine();
  ++lines_;
}

void ConsoleOutput::NoteEcho(std::string_view win1251) { Advance(win1251); }

}  // namespace orvanta
