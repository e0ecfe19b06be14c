// Joining source lines before they are preprocessed: a trailing "_" continues a
// statement on the next line, and empty lines are merged into the line after them.

#include "interpreter/line_joiner.h"

namespace orvanta {

LineJoiner::LineJoiner(std::function<bool(Str255&)> readLine)
    : LineJoiner(std::function<bool(std::string&)>([read = std::move(readLine)](std::string& line) {
        Str255 next;
        if (!read(next)) return false;
        line.assign(next.View());
        return true;
      })) {}

LineJoiner::LineJoiner(std::function<bool(std::string&)> readLine) : readLine_(std::move(readLine)) {
  ReadAhead();
}

void LineJoiner::ReadAhead() {
  haveNext_ = readLine_(next_);
  if (haveNext_) ++linesRead_;
}

bool LineJoiner::Next(std::string& joined) {
  if (!haveNext_) return false;
  joined = next_;
  joinedNumber_ = linesRead_;
  ReadAhead();
  while (haveNext_ && (joined.empty() || joined.back() == '_')) {
    if (joined.empty()) {
      joinedNumber_ = linesRead_;
    } else {
      joined.pop_back();
    }
    joined += next_;
    ReadAhead();
  }
  return true;
}

std::vector<std::string> JoinContinuationLines(const std::vector<std::string>& lines) {
  size_t next = 0;
  LineJoiner joiner([&](std::string& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    return true;
  });
  std::vector<std::string> joined;
  std::string line;
  while (joiner.Next(line)) joined.push_back(line);
  return joined;
}

}  // namespace orvanta
