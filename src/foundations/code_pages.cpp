#include "foundations/code_pages.h"

#include <array>

namespace orvanta {

namespace {

using Table = std::array<unsigned char, 128>;  // index: byte - 128

constexpr Table Identity() {
  Table t{};
  for (int i = 0; i < 128; ++i) t[i] = static_cast<unsigned char>(128 + i);
  return t;
}

constexpr void Map(Table& t, int from, int to) { t[from - 128] = static_cast<unsigned char>(to); }

// KOI8-R keeps its letters in the order of the Latin alphabet: 0xC0..0xDF are the small
// letters ю а б ц д е ф г х и й к л м н о п я р с т у ж в ь ы з ш э щ ч ъ, and
// 0xE0..0xFF the capitals in the same order. These are the Windows-1251 small letters.
constexpr unsigned char kKoi8Letters[32] = {
    0xFE, 0xE0, 0xE1, 0xF6, 0xE4, 0xE5, 0xF4, 0xE3, 0xF5, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0xED, 0xEE,
    0xEF, 0xFF, 0xF0, 0xF1, 0xF2, 0xF3, 0xE6, 0xE2, 0xFC, 0xFB, 0xE7, 0xF8, 0xFD, 0xF9, 0xF7, 0xFA};

constexpr Table Koi8ToWindows() {
  Table t = Identity();
  for (int i = 0; i < 32; ++i) {
    Map(t, 0xC0 + i, kKoi8Letters[i]);
    Map(t, 0xE0 + i, kKoi8Letters[i] - 0x20);
  }
  return t;  // KOI8 0xB3 and 0xA3 (Ё, ё) stay as they are
}

constexpr Table Koi8FromWindows() {
  Table t = Identity();
  for (int i = 0; i < 32; ++i) {
    Map(t, kKoi8Letters[i], 0xC0 + i);
    Map(t, kKoi8Letters[i] - 0x20, 0xE0 + i);
  }
  Map(t, 0xA8, 0xB3);  // Ё
  Map(t, 0xB8, 0xA3);  // ё
  return t;
}

// CP866: А..Я at 0x80..0x9F, а..п at 0xA0..0xAF, р..я at 0xE0..0xEF; besides the
// letters Ё, ё, the dash (as the box line 0xC4) and 0xA9 (as 0xFF) travel both ways.
constexpr void DosPairs(Table& t, bool toWindows) {
  auto pair = [&](int dos, int win) {
    if (toWindows)
      Map(t, dos, win);
    else
      Map(t, win, dos);
  };
  for (int i = 0; i < 32; ++i) pair(0x80 + i, 0xC0 + i);
  for (int i = 0; i < 16; ++i) pair(0xA0 + i, 0xE0 + i);
  for (int i = 0; i < 16; ++i) pair(0xE0 + i, 0xF0 + i);
  pair(0xF0, 0xA8);
  pair(0xF1, 0xB8);
  pair(0xC4, 0x97);
  pair(0xFF, 0xA9);
}

constexpr Table DosToWindows() {
  Table t = Identity();
  DosPairs(t, true);
  return t;
}

constexpr Table DosFromWindows() {
  Table t = Identity();
  DosPairs(t, false);
  return t;
}

// ISO 8859-5: А..я at 0xB0..0xEF (Windows 0xC0..0xFF), and Windows 0xB0..0xBF sit at
// 0xF0..0xFF: the range 0xB0..0xFF turns by sixteen places.
constexpr Table IsoToWindows() {
  Table t = Identity();
  for (int iso = 0xB0; iso <= 0xFF; ++iso) Map(t, iso, iso <= 0xEF ? iso + 0x10 : iso - 0x40);
  return t;
}

constexpr Table IsoFromWindows() {
  Table t = Identity();
  for (int win = 0xB0; win <= 0xFF; ++win) Map(t, win, win >= 0xC0 ? win - 0x10 : win + 0x40);
  return t;
}

constexpr Table kToWindows[4] = {Identity(), Koi8ToWindows(), DosToWindows(), IsoToWindows()};
constexpr Table kFromWindows[4] = {Identity(), Koi8FromWindows(), DosFromWindows(), IsoFromWindows()};

}  // namespace

unsigned char ToWindows(unsigned char ch, CodePage cp) {
  if (ch < 128 || cp > CodePage::kIso8859_5) return ch;
  return kToWindows[static_cast<size_t>(cp)][ch - 128];
}

unsigned char FromWindows(unsigned char ch, CodePage cp) {
  if (ch < 128 || cp > CodePage::kIso8859_5) return ch;
  return kFromWindows[static_cast<size_t>(cp)][ch - 128];
}

unsigned char ConvertChar(unsigned char ch, CodePage from, CodePage to) {
  return FromWindows(ToWindows(ch, from), to);
}

Str255 ConvertText(const Str255& s, CodePage from, CodePage to) {
  Str255 result = s;
  for (int i = 1; i <= s.Length(); ++i) {
    const unsigned char ch = s[i];
    if (ch != '\r' && ch != '\n') result.Set(i, ConvertChar(ch, from, to));
  }
  return result;
}

}  // namespace orvanta
