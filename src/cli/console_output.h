#pragma once
// The console side of the output text: Windows-1251 with CR LF line ends goes out as
// UTF-8 with "\n" line ends, and the caret (column and line) follows what was written.

#include <ostream>
#include <string>
#include <string_view>

namespace orvanta {

class ConsoleOutput {
 public:
  explicit ConsoleOutput(std::ostream& out) : out_(out) {}

  // Windows-1251 text; every LF is a line end ("\n"), CRs are dropped.
  void Write(std::string_view win1251);
  void LineEnd() { Write("\n"); }
  // Writes a line end unless the caret is at the start of a line.
  void EndOpenLine();
  // Terminal control bytes (ASCII), written as they are; the caret is not moved.
  void WriteControl(std::string_view bytes) { out_ << bytes; }
  void Flush();

  // Characters written since the last line end.
  int CharactersInLine() const { return column_; }
  // Line ends written since the start or the last ResetPosition.
  int LineEnds() const { return lines_; }
  // The screen was cleared: the caret is at the top left.
  void ResetPosition();
  // The user typed a line and ended it with Enter on the terminal, which shows it:
  // the caret is on the next line.
  void NoteTypedLine();
  // The terminal shows text the user typed on the current line: the caret moves
  // past it, nothing is written.
  void NoteEcho(std::string_view win1251);
  // The text of the current line (its last kMaxLineText characters at most).
  const std::string& LineText() const { return lineText_; }

  static constexpr size_t kMaxLineText = 1024;

 private:
  void Emit(std::string_view win1251);
  void Advance(std::string_view win1251);
  void StartLine();

  std::ostream& out_;
  int column_ = 0;
  int lines_ = 0;
  std::string lineText_;
};

}  // namespace orvanta
