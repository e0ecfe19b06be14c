/*
 * Converts text between Windows-1251 and UTF-8 and tests bytes for well-formed UTF-8. On the way
 * out a high byte indexes kWin1251High and AppendUtf8 encodes the character found. On the way back
 * DecodeOne yields a character and Win1251Byte looks it up in kReverse, the same table sorted by
 * character. Conversion and validation share DecodeOne, so they agree on what counts as well
 * formed.
 */
#include "foundations/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orvanta {

namespace {

// The characters of Windows-1251 bytes 0x80..0xFF. 0x98 is unassigned in the chart and
// is carried as U+0098 so that it survives a round trip.
constexpr char16_t kWin1251High[128] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0: А..
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // ..Я
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0: а..
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // ..я
};

struct Reverse {
  char16_t code;
  unsigned char byte;
};

// kWin1251High sorted by character, for the way back.
constexpr std::array<Reverse, 128> MakeReverse() {
  std::array<Reverse, 128> r{};
  for (int i = 0; i < 128; ++i) r[i] = {kWin1251High[i], static_cast<unsigned char>(128 + i)};
  for (int i = 1; i < 128; ++i)  // insertion sort, at compile time
    for (int j = i; j > 0 && r[j].code < r[j - 1].code; --j) {
      Reverse t = r[j];
      r[j] = r[j - 1];
      r[j - 1] = t;
    }
  return r;
}

// Derived from kWin1251High, so the two directions cannot disagree. The order by code must hold,
// because Win1251Byte searches it by halving.
constexpr std::array<Reverse, 128> kReverse = MakeReverse();

// Writes at most three bytes, which covers every char16_t in the table; a code above 0xFFFF would
// come out wrong. For example 0x0410 becomes 0xD0 0x90.
void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

unsigned char Win1251Byte(uint32_t code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  auto it = std::lower_bound(kReverse.begin(), kReverse.end(), code,
                             [](const Reverse& r, uint32_t c) { return r.code < c; });
  // The search stops at the first entry not below code, so a character missing from the table
  // lands on a larger neighbour or the end; the equality test turns both into '?'.
  return it != kReverse.end() && it->code == code ? it->byte : '?';
}

// Decodes the well-formed sequence at bytes[i]; answers its length (0 when none
// starts there) and the character in code.
size_t DecodeOne(std::string_view bytes, size_t i, uint32_t& code) {
  const auto at = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
  const unsigned char lead = at(i);
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  size_t length;
  uint32_t min;
  // 0xC0 and 0xC1 could only start overlong forms, and leads above 0xF4 would pass U+10FFFF, so
  // they fall through to 0 together with stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    min = 0x10000;
  } else {
    return 0;
  }
  // Must come before the loop, which reads length - 1 bytes past the lead. The callers keep i
  // below the size, so the subtraction cannot wrap.
  if (bytes.size() - i < length) return 0;
  for (size_t k = 1; k < length; ++k) {
    const unsigned char next = at(i + k);
    if ((next & 0xC0) != 0x80) return 0;
    code = (code << 6) | (next & 0x3F);
  }
  // The lead ranges alone let some bad forms through: 0xE0 0x80 0x80 decodes to 0, below min, and
  // 0xED 0xA0 0x80 to the surrogate 0xD800.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string Win1251ToUtf8(std::string_view win1251) {
  std::string out;
  out.reserve(win1251.size() * 2);
  for (char ch : win1251) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    AppendUtf8(out, byte < 0x80 ? byte : kWin1251High[byte - 0x80]);
  }
  return out;
}

std::string Win1251ToUtf8(const Str255& s) { return Win1251ToUtf8(s.View()); }

std::string Utf8ToWin1251(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    uint32_t code = 0;
    const size_t length = DecodeOne(utf8, i, code);
    if (length == 0) {
      out += '?';  // a byte outside any well-formed sequence
      ++i;
    } else {
      out += static_cast<char>(Win1251Byte(code));
      i += length;
    }
  }
  return out;
}

// The cut may split a character, but at least 255 characters come before the split one, so its '?'
// never reaches the result.
Str255 Utf8ToStr255(std::string_view utf8) {
  // Enough input for 255 characters: each takes at most 4 bytes.
  return Str255(Utf8ToWin1251(utf8.substr(0, std::min<size_t>(utf8.size(), 4 * Str255::kCapacity))));
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();) {
    uint32_t code = 0;
    const size_t length = DecodeOne(bytes, i, code);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

bool HasNonAscii(std::string_view bytes) {
  return std::any_of(bytes.begin(), bytes.end(), [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
}

}  // namespace orvanta
