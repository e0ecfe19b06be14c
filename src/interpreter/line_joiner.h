#pragma once
// Joins source lines: a line ending with "_" continues on the next one, and empty
// lines are merged into the line that follows them. A "_" on the last line stays.

#include <functional>
#include <string>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

class LineJoiner {
 public:
  // readLine gives the next source line and answers false at the end.
  explicit LineJoiner(std::function<bool(Str255&)> readLine);
  // The same over lines of any length.
  explicit LineJoiner(std::function<bool(std::string&)> readLine);
  // The next joined line, whole: it may be longer than a Str255 (the reader decides
  // what such a line means); false when the source is exhausted.
  bool Next(std::string& joined);
  // The number (from 1) of the source line the last joined line starts on: its
  // first line that is not empty, for the empty lines merged into it.
  int FirstLineNumber() const { return joinedNumber_; }

 private:
  void ReadAhead();

  std::function<bool(std::string&)> readLine_;
  std::string next_;
  bool haveNext_ = false;
  int linesRead_ = 0;
  int joinedNumber_ = 0;
};

// The joined lines of a whole source text, in order.
std::vector<std::string> JoinContinuationLines(const std::vector<std::string>& lines);

}  // namespace orvanta
