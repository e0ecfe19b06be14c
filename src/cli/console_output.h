#pragma once
// The console side of the output text: Windows-1251 with CR LF line ends goes out as
// UTF-8 with "\n", and the caret (column and line) follows what was written.

#include <ostream>
#include <string>
#include <string_view>

namespace orvanta {

class ConsoleOutput {
 public:
  explicit ConsoleOutput(std::ostream& out) : out_(out) {}

  // Windows-1251 text; CR LF becomes "\n", a CR of its own returns to column 1.
  void Write(std::string_view win1251);
  void LineEnd() { Write("\n"); }
  // Writes a line end unless the caret is at the start of a line.
  void EndOpenLine();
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
  bool pendingCr_ = false;  // a CR whose meaning depends on the next character
  int column_ = 0;
  int lines_ = 0;
  std::string lineText_;
};

}  // namespace orvanta
