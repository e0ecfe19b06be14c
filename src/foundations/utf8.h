#pragma once
// Windows-1251 <-> UTF-8, for the hosts' edges (screen, clipboard, file names, files
// written in UTF-8). A character Windows-1251 cannot hold, and every byte that is not
// part of a valid UTF-8 sequence, becomes "?".

#include <string>
#include <string_view>

#include "foundations/str255.h"

namespace orvanta {

std::string Win1251ToUtf8(std::string_view win1251);
std::string Win1251ToUtf8(const Str255& s);
inline std::string Win1251ToUtf8(const std::string& s) { return Win1251ToUtf8(std::string_view(s)); }
inline std::string Win1251ToUtf8(const char* s) { return Win1251ToUtf8(std::string_view(s)); }
std::string Utf8ToWin1251(std::string_view utf8);
// Cut to 255 characters after conversion.
Str255 Utf8ToStr255(std::string_view utf8);

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF). The empty text is valid.
bool IsValidUtf8(std::string_view bytes);
// Whether any byte is 128 or above. A file reader takes a text as UTF-8 when it is
// valid UTF-8 and has non-ASCII bytes.
bool HasNonAscii(std::string_view bytes);

}  // namespace orvanta
