#pragma once
// Assembles commands from typed lines as the command window does: a line ending in
// "_" continues on the next one, which opens with "_ ". The parts are joined into one
// line that begins with the blank of the prompt, every "_", line end and "_ " between
// two parts dropped. The command is handed on whole: the interpreter decides what a
// command longer than 255 characters means.

#include <string>

namespace orvanta {

class CommandJoiner {
 public:
  // The prompt of the first line and the opening of a continuation line.
  static constexpr const char* kPrompt = "> ";
  static constexpr const char* kContinuationPrefix = "_ ";

  // Adds one typed line (Windows-1251). True when it completes a command, which
  // Take then answers.
  bool Add(const std::string& line);
  // A continued command is waiting for its next line.
  bool Pending() const { return !parts_.empty(); }
  // What the next line's prompt is.
  const char* NextPrompt() const { return Pending() ? kContinuationPrefix : kPrompt; }
  std::string Take();
  // End of input while a command is continued: it ends as if an empty line had
  // been entered. False when nothing was pending.
  bool Finish();
  // Drops a command being continued (Ctrl-C at the prompt).
  void Reset();

 private:
  std::string parts_;  // the text as the window shows it, from the prompt's blank on
  std::string command_;
};

}  // namespace orvanta
