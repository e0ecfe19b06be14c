/*
 * Converts, trims, counts and upper-cases short texts. The functions keep no state and lean on
 * Str255 for their edge cases: reading outside the text gives 0, and lengths are clamped.
 */
#include "foundations/short_strings.h"

#include <string>

namespace orvanta {

namespace {

int HexDigit(unsigned char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return -1;
}

}  // namespace

bool StrToLong(const Str255& s, int32_t& value) {
  int first = 1;
  int last = s.Length();
  while (first <= last && s[first] <= 32) ++first;
  while (last >= first && s[last] <= 32) --last;
  // Nothing but codes 0..32, or an empty text.
  if (first > last) return false;

  int i = first;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') {
    negative = s[i] == '-';
    ++i;
  }
  bool hex = false;
  // After a lone sign i is past last; s[i] then reads as 0, no branch matches, and the check below
  // rejects the text.
  if (s[i] == '$' || s[i] == 'x' || s[i] == 'X') {
    hex = true;
    ++i;
  } else if (s[i] == '0' && i + 1 <= last && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // A prefix needs at least one digit, so "$" and "0x" fail.
  if (i > last) return false;

  // Decimal values must lie in the signed range; a hexadecimal number may use all 32
  // bits ("$FFFFFFFF" is -1).
  const uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
  uint64_t magnitude = 0;
  for (; i <= last; ++i) {
    int digit = hex ? HexDigit(s[i]) : (s[i] >= '0' && s[i] <= '9' ? s[i] - '0' : -1);
    if (digit < 0) return false;
    magnitude = magnitude * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Testing after each digit keeps magnitude under 2^32 before the next multiplication, so 64
    // bits cannot overflow however long the text is.
    if (magnitude > limit) return false;
  }
  uint32_t bits = static_cast<uint32_t>(magnitude);
  // Negating as unsigned is defined even for the smallest value: "-2147483648" gives bits
  // 0x80000000, which negate to themselves.
  if (negative) bits = 0u - bits;
  value = static_cast<int32_t>(bits);
  return true;
}

Str255 LongToStr(int32_t n) { return Str255(std::to_string(n)); }

Str255 CharStr(unsigned char ch, int n) {
  Str255 s;
  s.SetLength(n, ch);
  return s;
}

Str255 TrimSpaces(const Str255& s) { return TrimChar(s, ' '); }

Str255 TrimChar(const Str255& s, unsigned char ch) {
  int last = s.Length();
  while (last >= 1 && s[last] == ch) --last;
  int first = 1;
  while (first <= last && s[first] == ch) ++first;
  // If every character is ch, last ends at 0 and first stays 1, so the count is 0 and the result
  // is empty.
  return Copy(s, first, last - first + 1);
}

int CountChar(unsigned char ch, const Str255& s) {
  int n = 0;
  for (int i = 1; i <= s.Length(); ++i)
    if (s[i] == ch) ++n;
  return n;
}

Str255 UpperAscii(const Str255& s) {
  Str255 result = s;
  for (int i = 1; i <= s.Length(); ++i)
    if (s[i] >= 'a' && s[i] <= 'z') result.Set(i, static_cast<unsigned char>(s[i] - 'a' + 'A'));
  return result;
}

bool HasLatinLetter(const Str255& s) {
  for (int i = 1; i <= s.Length(); ++i) {
    unsigned char ch = s[i];
    if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return true;
  }
  return false;
}

}  // namespace orvanta
