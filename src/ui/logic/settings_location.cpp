/*
 * Chooses the settings file's path by looking at the disk: the place next to the executable is
 * preferred, and the user's configuration folder is the fallback. The two-argument
 * SettingsFilePath only supplies an access() test to the overload that decides. Nothing is created
 * or opened here.
 */
#include "ui/logic/settings_location.h"

#include <sys/stat.h>
#include <unistd.h>

namespace orvanta {

namespace {

constexpr const char* kConfigFileName = "orvanta.ini";

enum class PathState { Missing, Folder, Other };

// A stat that fails for whatever reason, not just absence, counts as Missing.
PathState StateOf(const std::string& path) {
  struct stat info;
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return PathState::Missing;
  return S_ISDIR(info.st_mode) ? PathState::Folder : PathState::Other;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

}  // namespace

std::string SettingsFileBesideProgram(const std::string& executablePath) {
  if (executablePath.empty()) return std::string();
  size_t slash = executablePath.find_last_of('/');
  size_t dot = executablePath.find_last_of('.');
  // A dot before the last slash belongs to a folder name: "/opt/v1.2/prog" becomes
  // "/opt/v1.2/prog.ini".
  bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  if (hasExtension) return executablePath.substr(0, dot + 1) + "ini";
  return executablePath + ".ini";
}

std::string SettingsFilePath(const std::string& executablePath, const std::string& configFolder) {
  return SettingsFilePath(executablePath, configFolder, [](const std::string& folder) {
    return ::access(folder.c_str(), W_OK) == 0;
  });
}

std::string SettingsFilePath(const std::string& executablePath, const std::string& configFolder,
                             const std::function<bool(const std::string& folder)>& folderWritable) {
  std::string beside = SettingsFileBesideProgram(executablePath);
  PathState state = StateOf(beside);
  // An existing file is chosen even when it cannot be written; the folder's writability matters
  // only for a file still to be created.
  if (state == PathState::Other) return beside;
  bool besideUsable = state == PathState::Missing && folderWritable(FolderOf(beside));
  if (besideUsable || configFolder.empty()) return beside;
  if (configFolder.back() == '/') return configFolder + kConfigFileName;
  return configFolder + "/" + kConfigFileName;
}

}  // namespace orvanta
