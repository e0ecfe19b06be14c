/*
 * Names the console's history file and leaves the choice of its folder to StateFilePath, for both
 * overloads.
 */
#include "cli/history_file.h"

#include "foundations/state_files.h"

namespace orvanta {

namespace {
constexpr std::string_view kConsoleHistoryName = "history";
}

std::string HistoryFilePath(const char* stateHome, const char* home) {
  return StateFilePath(kConsoleHistoryName, stateHome, home);
}

std::string HistoryFilePath() { return StateFilePath(kConsoleHistoryName); }

}  // namespace orvanta
