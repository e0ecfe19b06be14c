/*
 * Packs commands as length-prefixed records into blocks reserved at 1 MiB, and finds one by index
 * by walking the records through ForEach.
 */
#include "cli/command_log.h"

namespace orvanta {

void CommandLog::Add(const Str255& command) {
  const size_t bytes = 1 + static_cast<size_t>(command.Length());
  // A record never straddles two blocks, because ForEach walks each block separately.
  if (blocks_.empty() || blocks_.back().size() + bytes > kBlockBytes) {
    blocks_.emplace_back();
    blocks_.back().reserve(kBlockBytes);
  }
  std::string& block = blocks_.back();
  block += static_cast<char>(command.Length());
  block.append(command.View());
  ++count_;
}

Str255 CommandLog::operator[](size_t index) const {
  Str255 found;
  size_t at = 0;
  ForEach([&](std::string_view command) {
    if (at++ == index) found = Str255(command);
  });
  return found;
}

}  // namespace orvanta
