#pragma once
// The key=value lines of the settings file and the menu caption file.

#include "foundations/str255.h"

namespace orvanta {

// False for a line that is empty, begins with "[" or ";", has no "=" or begins with
// "="; otherwise key is the text before the first "=" (untrimmed) and value the rest.
bool SplitKeyValueLine(const Str255& line, Str255& key, Str255& value);

}  // namespace orvanta
