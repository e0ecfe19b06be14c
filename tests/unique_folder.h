#pragma once
// A folder of its own under the temporary folder for one test: made with mkdtemp, so two
// runs of the same test at once (ctest -j, a second build's suite) never share one and
// never delete each other's files.

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace orvanta {

inline std::filesystem::path UniqueTempFolder(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  if (::mkdtemp(pattern.data()) == nullptr)
    throw std::runtime_error("no temporary folder could be made from " + pattern);
  return pattern;
}

}  // namespace orvanta
