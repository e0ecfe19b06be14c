/*
 * Builds the path of a named file in a per-user state folder; the short form only supplies the two
 * environment values to the longer one.
 */
#include "foundations/state_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace orvanta {

std::string StateFilePath(std::string_view name, const char* stateHome, const char* home) {
  namespace fs = std::filesystem;
  fs::path state;
  // A relative XDG_STATE_HOME is not valid and is ignored, like an empty one.
  if (stateHome && *stateHome && fs::path(stateHome).is_absolute()) {
    state = stateHome;
  } else if (home && *home) {
    state = fs::path(home) / ".local" / "state";
  } else {
    return {};
  }
  const fs::path folder = state / "orvanta";
  std::error_code error;
  fs::create_directories(folder, error);
  // A folder that already exists is no error for create_directories; is_directory then also
  // rejects a path that cannot be examined.
  if (error || !fs::is_directory(folder, error)) return {};
  return (folder / name).string();
}

std::string StateFilePath(std::string_view name) {
  return StateFilePath(name, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

}  // namespace orvanta
