#pragma once
// Where the terminal keeps its command history from one session to the next: the
// file orvanta/history in the user's state folder ($XDG_STATE_HOME, by default
// ~/.local/state), as shells and other interpreters keep theirs.

#include <string>

namespace orvanta {

// The at most this many latest commands are kept.
inline constexpr int kHistoryEntries = 1000;

// The path of the history file, its folder made when missing; empty when there is
// no usable folder (no home, a folder that cannot be made): then no history is kept.
std::string HistoryFilePath();

// The same for the given values of XDG_STATE_HOME and HOME (null: not set).
std::string HistoryFilePath(const char* stateHome, const char* home);

}  // namespace orvanta
