// Joining source lines before they are preprocessed: a trailing "_" continues a
// statement on the next line, and empty lines are merged into the line after them.

#include "interpreter/line_joiner.h"

namespace orvanta {

LineJoiner::LineJoiner(std::function<bool(Str255&)> readLine) : readLine_(std::move(readLine)) {
  ReadAhead();
}

void LineJoiner::ReadAhead() {
  haveNext_ = readLine_(next_);
  if (haveNext_) ++linesRead_;
}

bool LineJoiner::Next(Str255& joined) {
  if (!haveNext_) return false;
  joined = next_;
  joinedNumber_ = linesRead_;
  ReadAhead();
  while (haveNext_ && (joined.Empty() || joined.Last() == '_')) {
    if (joined.Empty()) {
      joinedNumber_ = linesRead_;
    } else {
      joined.SetLength(joined.Length() - 1);
    }
    joined += next_;
    ReadAhead();
  }
  return true;
}

std::vector<Str255> JoinContinuationLines(const std::vector<Str255>& lines) {
  size_t next = 0;
  LineJoiner joiner([&](Str255& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    return true;
  });
  std::vector<Str255> joined;
  Str255 line;
  while (joiner.Next(line)) joined.push_back(line);
  return joined;
}

}  // namespace orvanta
