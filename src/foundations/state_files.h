#pragma once
// Files the programs keep from one session to the next (command histories, the
// desktop's last session): the folder orvanta in the user's state folder
// ($XDG_STATE_HOME, by default ~/.local/state), as shells and other interpreters keep
// theirs.

#include <string>
#include <string_view>

namespace orvanta {

// Commands a history file keeps at most: the latest ones.
inline constexpr int kKeptHistoryEntries = 1000;

// The path of the file of that name in the state folder, the folder made when missing;
// empty when there is no usable folder (no home, a folder that cannot be made): then
// nothing is kept.
std::string StateFilePath(std::string_view name);

// The same for the given values of XDG_STATE_HOME and HOME (null: not set).
std::string StateFilePath(std::string_view name, const char* stateHome, const char* home);

}  // namespace orvanta
