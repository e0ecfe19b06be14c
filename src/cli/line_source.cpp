#include "cli/line_source.h"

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

}  // namespace orvanta
