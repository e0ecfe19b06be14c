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
  // The next joined line, whole: it may be longer than a Str255 (the reader decides
  // what such a line means); false when the source is exhausted.
  bool Next(std::string& joined);

 private:
  std::function<bool(Str255&)> readLine_;
  Str255 next_;
  bool haveNext_ = false;
};

// The joined lines of a whole source text, in order.
std::vector<std::string> JoinContinuationLines(const std::vector<Str255>& lines);

}  // namespace orvanta
