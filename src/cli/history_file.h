#pragma once
// Where the terminal keeps its command history from one session to the next: the
// file history in the state folder (foundations/state_files.h), beside the desktop's.

#include <string>

#include "foundations/state_files.h"

namespace orvanta {

// The at most this many latest commands are kept (the desktop keeps as many).
inline constexpr int kHistoryEntries = kKeptHistoryEntries;

// The path of the history file, its folder made when missing; empty when there is
// no usable folder (no home, a folder that cannot be made): then no history is kept.
std::string HistoryFilePath();

// The same for the given values of XDG_STATE_HOME and HOME (null: not set).
std::string HistoryFilePath(const char* stateHome, const char* home);

}  // namespace orvanta
