#pragma once
// Lines longer than a Str255. The engine keeps a line's first 255 characters; a
// line whose cut would lose more than blanks or the text of a comment is refused
// (error 201) instead, so that no part of a statement disappears unseen.

#include <string_view>

namespace orvanta {

// Whether keeping only the first 255 characters of text (Windows-1251) drops
// anything but blanks or comment text. A comment begins at a "'" or a word REM
// outside a string; a comment that is an INCLUDE directive counts as a statement.
bool LineCutLosesText(std::string_view text);

}  // namespace orvanta
