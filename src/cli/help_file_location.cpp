/*
 * Finds the language help file by trying a list of places in order and taking the first regular
 * file. The overload without arguments supplies the folder of the running executable and the
 * installed data folder.
 */
#include "cli/help_file_location.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace orvanta {

std::string LanguageHelpFile(const std::string& programFolder, const std::string& dataFolder) {
  namespace fs = std::filesystem;
  const fs::path installed = fs::path(dataFolder) / kLanguageHelpFile;
  std::vector<fs::path> candidates;
  if (!programFolder.empty()) {
    // The folder beside the executable comes first, so a build tree finds its own copy before an
    // installed one.
    candidates.push_back(fs::path(programFolder) / kLanguageHelpFile);
    candidates.push_back(fs::path(programFolder) / ".." / "share" / "orvanta" / kLanguageHelpFile);
  }
  candidates.push_back(installed);
  for (const fs::path& candidate : candidates) {
    std::error_code error;
    // Passing error keeps a failed check from throwing: it counts as not found. Normalising turns
    // "/opt/bin/../share" into "/opt/share".
    if (fs::is_regular_file(candidate, error)) return candidate.lexically_normal().string();
  }
  return installed.string();
}

std::string LanguageHelpFile() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // If the link cannot be read, the empty folder leaves the installed place alone.
  return LanguageHelpFile(error ? std::string() : self.parent_path().string(),
                          ORVANTA_INSTALL_DATA_DIR);
}

}  // namespace orvanta
