#pragma once
// A folder of its own for the files one test writes; removed with the test.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvanta {

class TempFiles {
 public:
  TempFiles() {
    static int counter = 0;
    folder_ = std::filesystem::temp_directory_path() /
              ("orvanta_loading_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
    std::filesystem::create_directories(folder_);
  }
  ~TempFiles() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  TempFiles(const TempFiles&) = delete;
  TempFiles& operator=(const TempFiles&) = delete;

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // Writes the bytes to a file of the folder; answers its full path.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream file(Path(name), std::ios::binary | std::ios::trunc);
    file << bytes;
    return Path(name);
  }
  std::string Folder() const { return folder_.string(); }

 private:
  std::filesystem::path folder_;
};

}  // namespace orvanta
