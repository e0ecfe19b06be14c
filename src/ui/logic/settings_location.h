#pragma once
// Where the desktop program keeps its settings file.

#include <functional>
#include <string>

namespace orvanta {

// The executable's path with its extension replaced by "ini" (".ini" appended when it
// has none): the settings file beside the program.
std::string SettingsFileBesideProgram(const std::string& executablePath);

// The settings file beside the program when that file exists there, or when the
// program's folder is writable (and that name is not a folder); otherwise
// "<configFolder>/orvanta.ini" (configFolder is the user's configuration folder; when
// it is empty the file beside the program is the answer anyway). Paths are this
// system's (UTF-8).
std::string SettingsFilePath(const std::string& executablePath, const std::string& configFolder);

// The same, with the caller's answer to whether a folder may be written into.
std::string SettingsFilePath(const std::string& executablePath, const std::string& configFolder,
                             const std::function<bool(const std::string& folder)>& folderWritable);

}  // namespace orvanta
