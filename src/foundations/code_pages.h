#pragma once
// Cyrillic code pages. Text is Windows-1251 in memory; files and the engine's own
// messages may come in KOI8-R, CP866 (DOS) or ISO 8859-5 and are converted through
// Windows-1251. Bytes below 128 never change.

#include <cstdint>

#include "foundations/str255.h"

namespace orvanta {

// Any other value means no conversion.
enum class CodePage : uint8_t {
  kWindows1251 = 0,
  kKoi8R = 1,
  kCp866 = 2,  // DOS
  kIso8859_5 = 3,
};

// A byte of code page cp as Windows-1251.
unsigned char ToWindows(unsigned char ch, CodePage cp);
// A Windows-1251 byte in code page cp.
unsigned char FromWindows(unsigned char ch, CodePage cp);
// FromWindows(ToWindows(ch, from), to).
unsigned char ConvertChar(unsigned char ch, CodePage from, CodePage to);
// Every byte converted with ConvertChar, carriage return and line feed kept; same length.
Str255 ConvertText(const Str255& s, CodePage from, CodePage to);

}  // namespace orvanta
