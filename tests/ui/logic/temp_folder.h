#pragma once
// A fresh folder under /tmp for one test, removed with everything in it afterwards.

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace orvanta::ui_test {

class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/orvanta_ui_logic_XXXXXX";
    if (::mkdtemp(pattern)) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code error;
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

  // Writes bytes exactly as given to name; answers the full path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::string full = *this / name;
    std::ofstream(full, std::ios::binary) << bytes;
    return full;
  }
  std::string Read(std::string_view name) const {
    std::ifstream file(*this / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

inline bool RunningAsRoot() { return ::geteuid() == 0; }

}  // namespace orvanta::ui_test
