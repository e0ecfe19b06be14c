#pragma once
// Small operations on Str255: integer conversion, repetition, trimming, counting,
// ASCII upper-casing. All are pure; results are cut at 255 characters.

#include <cstdint>

#include "foundations/str255.h"

namespace orvanta {

// Codes 0..32 are ignored at both ends; the rest must be one integer: an optional
// sign, then decimal digits or a hexadecimal number after "$", "x" or "0x". The value
// must fit 32 bits. On failure answers false and leaves value untouched.
bool StrToLong(const Str255& s, int32_t& value);
// Decimal digits, "-" in front of negatives.
Str255 LongToStr(int32_t n);
// n copies of ch (n <= 0 gives the empty text, n > 255 gives 255 copies).
Str255 CharStr(unsigned char ch, int n);
// Removes spaces (code 32 only) from the end, then from the start.
Str255 TrimSpaces(const Str255& s);
// Removes every ch from the end, then from the start.
Str255 TrimChar(const Str255& s, unsigned char ch);
// Number of positions holding ch.
int CountChar(unsigned char ch, const Str255& s);
// "a".."z" become "A".."Z"; every other byte, Cyrillic included, stays.
Str255 UpperAscii(const Str255& s);
// Whether s holds any of "A".."Z", "a".."z".
bool HasLatinLetter(const Str255& s);

}  // namespace orvanta
