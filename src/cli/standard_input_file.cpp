/*
 * Copies standard input byte for byte into a new temporary folder on construction and deletes that
 * folder on destruction, so the path is usable only while the object lives.
 */
#include "cli/standard_input_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

namespace orvanta {

StandardInputFile::StandardInputFile() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/orvanta-XXXXXX";
  if (!mkdtemp(pattern.data())) return;
  folder_ = pattern;
  const std::string path = folder_ + "/stdin";
  std::ofstream out(path, std::ios::binary);
  // Inserting an empty stream would count as a failure.
  if (std::cin.peek() != std::char_traits<char>::eof()) out << std::cin.rdbuf();
  out.close();
  // Closing flushes the last bytes, so a failed write shows here and the path stays empty.
  if (out) path_ = path;
}

StandardInputFile::~StandardInputFile() {
  std::error_code ignored;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}

}  // namespace orvanta
