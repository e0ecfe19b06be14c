/*
 * Works on short strings byte by byte: letter case goes through two 256-entry tables built at
 * compile time, while the list functions and PosOutsideParens walk a text from position 1 and
 * carry a parenthesis depth along. Comparison and IsLetterOrDigit read the same upper-case table,
 * so they agree on what counts as a capital. Positions count from 1 and 0 means not found, but the
 * bytes behind Data() count from 0, hence the - 1 where the two meet.
 */
#include "engine/string_primitives.h"

#include <array>

namespace orvanta {

namespace {

// Starts from the identity, so bytes outside the three ranges map to themselves. The small
// Cyrillic letters lie in two blocks and need two offsets, which join them into one run of
// capitals: 175 - 32 = 143, 224 - 80 = 144.
constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int i = 'a'; i <= 'z'; ++i) t[i] = static_cast<unsigned char>(i - 'a' + 'A');
  for (int i = 160; i <= 175; ++i) t[i] = static_cast<unsigned char>(i - 32);
  for (int i = 224; i <= 239; ++i) t[i] = static_cast<unsigned char>(i - 80);
  return t;
}

constexpr std::array<unsigned char, 256> MakeLowerTable() {
  std::array<unsigned char, 256> t{};
  for (int i = 0; i < 256; ++i) t[i] = static_cast<unsigned char>(i);
  for (int i = 'A'; i <= 'Z'; ++i) t[i] = static_cast<unsigned char>(i - 'A' + 'a');
  for (int i = 128; i <= 143; ++i) t[i] = static_cast<unsigned char>(i + 32);
  for (int i = 144; i <= 159; ++i) t[i] = static_cast<unsigned char>(i + 80);
  return t;
}

constexpr std::array<unsigned char, 256> kUpper = MakeUpperTable();
constexpr std::array<unsigned char, 256> kLower = MakeLowerTable();

Str255 MapBytes(const Str255& text, const std::array<unsigned char, 256>& table) {
  Str255 result = text;
  for (int i = 1; i <= result.Length(); ++i) result.Set(i, table[result[i]]);
  return result;
}

// Parenthesis depth after one more character.
inline void TrackDepth(unsigned char ch, int& depth) {
  if (ch == '(') ++depth;
  else if (ch == ')') --depth;
}

// Testing the upper-case form lets one range cover both Latin cases. Cyrillic capitals land at 128
// and above, so they do not count as letters here.
bool IsLetterOrDigit(unsigned char ch) {
  const unsigned char up = kUpper[ch];
  return (up >= 'A' && up <= 'Z') || (ch >= '0' && ch <= '9');
}

}  // namespace

unsigned char UpperCase866(unsigned char ch) { return kUpper[ch]; }
unsigned char LowerCase866(unsigned char ch) { return kLower[ch]; }
Str255 UpperCase866(const Str255& text) { return MapBytes(text, kUpper); }
Str255 LowerCase866(const Str255& text) { return MapBytes(text, kLower); }

bool EqualsIgnoreCase866(const Str255& a, const Str255& b) {
  if (a.Length() != b.Length()) return false;
  for (int i = 1; i <= a.Length(); ++i)
    if (kUpper[a[i]] != kUpper[b[i]]) return false;
  return true;
}

Str255 SafeCopy(const Str255& text, int start, int count) {
  if (start < 1 || start > text.Length() || count <= 0) return Str255();
  return Copy(text, start, count);
}

// For "a,f(b,c),d" and n = 2, start becomes 3 after the first comma; the comma at 6 is skipped at
// depth 1, and the one at 9 ends the item "f(b,c)".
Str255 NthListItem(const Str255& text, int n) {
  if (n < 1) return Str255();
  int item = 1;
  int depth = 0;
  int start = 1;
  for (int i = 1; i <= text.Length(); ++i) {
    const unsigned char ch = text[i];
    if (ch == ',' && depth == 0) {
      if (item == n) return Copy(text, start, i - start);
      ++item;
      start = i + 1;
    } else {
      TrackDepth(ch, depth);
    }
  }
  // The last item ends with the text, not with a comma, so the loop leaves it to this line.
  return item == n ? CopyFrom(text, start) : Str255();
}

int ListItemCount(const Str255& text) {
  int depth = 0;
  int commas = 0;
  bool wordBeforeFirstComma = false;
  for (int i = 1; i <= text.Length(); ++i) {
    const unsigned char ch = text[i];
    if (ch == ',' && depth == 0) {
      ++commas;
    } else {
      TrackDepth(ch, depth);
      // Characters inside parentheses count too, but nothing after the first top-level comma does:
      // ",a" gives 0, "a,,b" gives 3.
      if (commas == 0 && IsLetterOrDigit(ch)) wordBeforeFirstComma = true;
    }
  }
  return wordBeforeFirstComma ? commas + 1 : 0;
}

int PosOutsideParens(const Str255& needle, const Str255& text) {
  const int n = needle.Length();
  if (n == 0) return 0;
  int depth = 0;
  for (int i = 1; i + n - 1 <= text.Length(); ++i) {
    // Tested before this character changes the depth, so a needle starting with "(" can match at
    // depth 0. After a surplus ")" the depth is negative and nothing matches until a later "("
    // brings it back to 0.
    if (depth == 0 && std::memcmp(text.Data() + i - 1, needle.Data(), static_cast<size_t>(n)) == 0)
      return i;
    TrackDepth(text[i], depth);
  }
  return 0;
}

Str255 ReplaceAll(const Str255& text, const Str255& find, const Str255& replacement) {
  if (text.Empty() || find.Empty()) return text;
  int at = Pos(find, text);
  if (at == 0) return text;
  Str255 result;
  int from = 1;
  while (at != 0) {
    result += std::string_view(text.Data() + from - 1, static_cast<size_t>(at - from));
    result += replacement;
    // Continues behind the match in the source text, so matches do not overlap: replacing "aa" by
    // "b" in "aaa" gives "ba".
    from = at + find.Length();
    at = Pos(find, text, from);
  }
  result += std::string_view(text.Data() + from - 1, static_cast<size_t>(text.Length() - from + 1));
  return result;
}

}  // namespace orvanta
