/*
 * Checks the conversions between Windows-1251 bytes and UTF-8, along with the tests for valid
 * UTF-8 and for bytes above ASCII. Tables of literal byte strings pin down single characters, and
 * a run over the whole byte range shows that going to UTF-8 and back loses nothing. The way from
 * UTF-8 can lose text: what has no Windows-1251 byte, or is malformed, turns into question marks.
 * Results that go into a Str255 are also held to its limit of 255 characters.
 */
#include "foundations/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

TEST(Utf8, WindowsChartBothWays) {
  struct Case {
    const char* win;
    const char* utf8;
  };
  const Case cases[] = {
      {"\xC0\xDF\xE0\xFF", "\xD0\x90\xD0\xAF\xD0\xB0\xD1\x8F"},  // А Я а я
      {"\xA8\xB8", "\xD0\x81\xD1\x91"},                          // Ё ё
      {"\xB9", "\xE2\x84\x96"},                                  // №
      {"\x88", "\xE2\x82\xAC"},                                  // €
      {"\x97\x96", "\xE2\x80\x94\xE2\x80\x93"},                  // — –
      {"\xAB\xBB", "\xC2\xAB\xC2\xBB"},                          // « »
      {"\xA0", "\xC2\xA0"},                                      // no-break space
      {"\xA5\xB4", "\xD2\x90\xD2\x91"},                          // Ґ ґ
      {"\x80\x8F\x9F", "\xD0\x82\xD0\x8F\xD1\x9F"},              // Ђ Џ џ
      {"\xB0\xB1\xB5", "\xC2\xB0\xC2\xB1\xC2\xB5"},              // ° ± µ
      {"\x99", "\xE2\x84\xA2"},                                  // ™
      {"ab\r\n", "ab\r\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Win1251ToUtf8(std::string(c.win)), c.utf8) << c.win;
    EXPECT_EQ(Utf8ToWin1251(c.utf8), c.win) << c.win;
  }
}

TEST(Utf8, EveryWindowsByteSurvivesARoundTrip) {
  std::string all;
  // Byte 0 is part of the range, so the string is built by appending rather than from a C literal,
  // which would end there. Byte 0x98, which Windows-1251 leaves unassigned, must also get a valid
  // encoding of its own, or the way back would differ.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = Win1251ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(utf8));
  EXPECT_EQ(Utf8ToWin1251(utf8), all);
}

TEST(Utf8, UnknownCharactersAndBadBytesBecomeQuestionMarks) {
  struct Case {
    std::string utf8;
    std::string win;
  };
  const Case cases[] = {
      {"\xE6\x97\xA5x", "?x"},            // a character Windows-1251 has not
      {"\xF0\x9F\x98\x80", "?"},          // one character outside the basic plane
      {"\xC3\xA9", "?"},                  // é
      {"\xFF", "?"},
      {"a\x80z", "a?z"},                  // a lone continuation byte
      {"\xE2\x82", "??"},                 // cut short
      {"\xE2\x82" "A", "??A"},
      {"\xC0\xAF", "??"},                 // overlong "/"
      {"\xED\xA0\x80", "???"},            // a surrogate
      {"\xF4\x90\x80\x80", "????"},       // past U+10FFFF
      {"\xD0", "?"},
      {std::string("a\0b", 3), std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToWin1251(c.utf8), c.win) << c.utf8;
}

TEST(Utf8, Str255Edges) {
  std::string longCyrillic;
  for (int i = 0; i < 300; ++i) longCyrillic += "\xD0\x96";  // Ж
  Str255 s = Utf8ToStr255(longCyrillic);
  // The limit counts converted characters, not UTF-8 bytes. The 300 letters take 600 bytes;
  // cutting those at 255 before converting would leave 127 letters and half of another.
  EXPECT_EQ(s.Length(), 255);
  EXPECT_EQ(s, Str255(std::string(255, '\xC6')));
  EXPECT_EQ(Win1251ToUtf8(s).size(), 510u);
  EXPECT_EQ(Utf8ToStr255("\xD0\x9F\xD0\xB8"), "\xCF\xE8");  // Пи
  // Any length passes through std::string.
  EXPECT_EQ(Utf8ToWin1251(longCyrillic).size(), 300u);
}

TEST(Utf8, ValidityAndNonAscii) {
  struct Case {
    std::string bytes;
    bool valid;
    bool nonAscii;
  };
  const Case cases[] = {
      {"", true, false},
      {"plain text\r\n", true, false},
      {"\xD0\x9F\xD1\x80\xD0\xB8", true, true},
      {"\xF0\x9F\x98\x80", true, true},
      {"\xEF\xBB\xBFx", true, true},  // a byte-order mark is valid UTF-8
      {"\xCF\xF0\xE8", false, true},  // Windows-1251 "При"
      {"\x8E\xE8\xA8", false, true},  // CP866
      {"\xC0\x80", false, true},
      {"\xE2\x82", false, true},
      {"\xED\xBF\xBF", false, true},
      {"\xF5\x80\x80\x80", false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
    EXPECT_EQ(HasNonAscii(c.bytes), c.nonAscii) << c.bytes;
  }
}

}  // namespace
}  // namespace orvanta
