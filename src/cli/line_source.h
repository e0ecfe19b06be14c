#pragma once
// Where the console reads typed lines from: a plain stream (a pipe or a file), or
// the line editor on a terminal. Lines arrive as UTF-8, without their line end.

#include <istream>
#include <string>
#include <string_view>

namespace orvanta {

enum class ReadResult {
  kLine,         // a line was read
  kEnd,          // end of input (Ctrl-D on a terminal)
  kInterrupted,  // Ctrl-C while the line was being typed; the line is discarded
};

class LineSource {
 public:
  virtual ~LineSource() = default;
  // Reads one line; the prompt is shown where the source has a place for it.
  virtual ReadResult ReadLine(std::string_view promptUtf8, std::string& line) = 0;
  // Reads the answer to a question of the program (INPUT): a Ctrl-C while it is
  // awaited ends the wait at once, with kInterrupted.
  virtual ReadResult ReadAnswer(std::string_view promptUtf8, std::string& line) {
    return ReadLine(promptUtf8, line);
  }
  // Offers a completed command to the source's history (Up and Down).
  virtual void AddHistory(std::string_view /*lineUtf8*/) {}
};

// Lines of a stream; no prompt. A CR before the line end (a file with CR LF line
// ends) is dropped.
class StreamLineSource : public LineSource {
 public:
  explicit StreamLineSource(std::istream& in) : in_(in) {}
  ReadResult ReadLine(std::string_view promptUtf8, std::string& line) override;
  // Commands are read on through a Ctrl-C (it stops the command that runs); an
  // answer is not: the read is broken off and what was read of the line dropped.
  ReadResult ReadAnswer(std::string_view promptUtf8, std::string& line) override;

 private:
  std::istream& in_;
};

}  // namespace orvanta
