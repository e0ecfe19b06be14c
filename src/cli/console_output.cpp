#include "cli/console_output.h"

#include "foundations/utf8.h"

namespace orvanta {

void ConsoleOutput::Write(std::string_view win1251) {
  size_t start = 0;
  for (size_t i = 0; i < win1251.size(); ++i) {
    const char ch = win1251[i];
    if (ch != '\r' && ch != '\n' && !pendingCr_) continue;
    Emit(win1251.substr(start, i - start));
    start = i + 1;
    if (ch == '\n') {
      pendingCr_ = false;
      out_ << '\n';
      StartLine();
      ++lines_;
    } else if (ch == '\r') {
      if (pendingCr_) out_ << '\r';
      pendingCr_ = true;
      StartLine();
    } else {
      // The CR before this character stood alone: back to the start of the line.
      pendingCr_ = false;
      out_ << '\r';
      start = i;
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
  if (column_ != 0 || pendingCr_) LineEnd();
}

void ConsoleOutput::Flush() { out_.flush(); }

void ConsoleOutput::ResetPosition() {
  pendingCr_ = false;
  StartLine();
  lines_ = 0;
}

void ConsoleOutput::NoteTypedLine() {
  pendingCr_ = false;
  StartLine();
  ++lines_;
}

void ConsoleOutput::NoteEcho(std::string_view win1251) { Advance(win1251); }

}  // namespace orvanta
