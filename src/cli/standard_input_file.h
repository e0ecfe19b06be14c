#pragma once
// "-" as FILE: the program text comes from standard input. The interpreter reads
// program files by name, and only regular files, so the text is first copied into a
// temporary file of its own, removed again when the run is over.

#include <string>

namespace orvanta {

// What reports and the loading lines call a program read from standard input.
inline constexpr const char* kStandardInputName = "<stdin>";

class StandardInputFile {
 public:
  // Copies all of standard input; path() is empty when no temporary file could be made.
  StandardInputFile();
  ~StandardInputFile();
  StandardInputFile(const StandardInputFile&) = delete;
  StandardInputFile& operator=(const StandardInputFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

}  // namespace orvanta
