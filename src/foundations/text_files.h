#pragma once
// Reading whole text files with a bound. The system reads program, module and command
// files only when they are regular files of at most kMaxTextFileSize bytes: a device
// such as /dev/zero would never end, a FIFO would block for ever, and a huge file
// would take the memory of the whole process.

#include <cstdint>
#include <string>

namespace orvanta {

inline constexpr std::uintmax_t kMaxTextFileSize = std::uintmax_t{64} << 20;  // 64 MiB

// Whether path names (after symbolic links) a regular file that is not larger than
// kMaxTextFileSize and that this process may open for reading.
bool IsReadableTextFile(const std::string& path);

enum class TextFileRead {
  kRead,      // data holds the whole file
  kRefused,   // not a readable regular file within the size bound; data is empty
  kFailed,    // opened, but the system reported a failure while reading
};

// Reads the file at path into data. Opening never blocks, and no more than
// kMaxTextFileSize bytes are read even from a file that grows meanwhile.
TextFileRead ReadTextFile(const std::string& path, std::string& data);

}  // namespace orvanta
