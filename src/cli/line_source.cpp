#include "cli/line_source.h"

#include <cstdio>
#include <iostream>

#include "cli/interrupt.h"

namespace orvanta {

ReadResult StreamLineSource::ReadLine(std::string_view /*promptUtf8*/, std::string& line) {
  line.clear();
  if (!std::getline(in_, line)) {
    // A last line without a line end still counts.
    return line.empty() ? ReadResult::kEnd : ReadResult::kLine;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return ReadResult::kLine;
}

ReadResult StreamLineSource::ReadAnswer(std::string_view promptUtf8, std::string& line) {
  ReadResult result;
  {
    const ReadsBreakOnInterrupt breaking;
    // A Ctrl-C that came while reads were not yet broken off by it would leave the
    // read waiting for input: it ends the wait before it starts.
    result = InterruptPending() ? ReadResult::kInterrupted : ReadLine(promptUtf8, line);
  }
  if (!TakeInterrupt()) return result;
  // The broken read left the stream failed (and the C stream under std::cin in
  // error); the commands after the stop are read from it again.
  in_.clear();
  if (&in_ == &std::cin) std::clearerr(stdin);
  line.clear();
  return ReadResult::kInterrupted;
}

}  // namespace orvanta
