#include "foundations/code_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace orvanta {
namespace {

// А..Я then а..я in Windows-1251.
std::string WindowsAlphabet() {
  std::string s;
  for (int b = 0xC0; b <= 0xFF; ++b) s += static_cast<char>(b);
  return s;
}

// The same 64 letters in each code page, as the published charts place them.
std::string Koi8Alphabet() {
  const std::string capitals =
      "\xE1\xE2\xF7\xE7\xE4\xE5\xF6\xFA\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0"   // А Б В Г Д Е Ж З И Й К Л М Н О П
      "\xF2\xF3\xF4\xF5\xE6\xE8\xE3\xFE\xFB\xFD\xFF\xF9\xF8\xFC\xE0\xF1";  // Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я
  std::string small = capitals;
  for (char& ch : small) ch = static_cast<char>(static_cast<unsigned char>(ch) - 0x20);
  return capitals + small;
}

std::string DosAlphabet() {
  std::string s;
  for (int b = 0x80; b <= 0xAF; ++b) s += static_cast<char>(b);  // А..Я, а..п
  for (int b = 0xE0; b <= 0xEF; ++b) s += static_cast<char>(b);  // р..я
  return s;
}

std::string IsoAlphabet() {
  std::string s;
  for (int b = 0xB0; b <= 0xEF; ++b) s += static_cast<char>(b);
  return s;
}

struct Page {
  CodePage cp;
  std::string letters;
  // Bytes (besides the letters) that the additional rules map, each direction.
  std::set<int> extraToWindows;
  std::set<int> extraFromWindows;
};

std::vector<Page> Pages() {
  std::set<int> isoHigh, winHigh;
  for (int b = 0xF0; b <= 0xFF; ++b) isoHigh.insert(b);
  for (int b = 0xB0; b <= 0xBF; ++b) winHigh.insert(b);
  return {
      {CodePage::kKoi8R, Koi8Alphabet(), {}, {0xA8, 0xB8}},
      {CodePage::kCp866, DosAlphabet(), {0xF0, 0xF1, 0xC4, 0xFF}, {0xA8, 0xB8, 0x97, 0xA9}},
      {CodePage::kIso8859_5, IsoAlphabet(), isoHigh, winHigh},
  };
}

TEST(CodePages, LettersFollowThePublishedCharts) {
  const std::string windows = WindowsAlphabet();
  for (const Page& page : Pages()) {
    ASSERT_EQ(page.letters.size(), 64u);
    for (size_t i = 0; i < 64; ++i) {
      const unsigned char win = static_cast<unsigned char>(windows[i]);
      const unsigned char own = static_cast<unsigned char>(page.letters[i]);
      EXPECT_EQ(ToWindows(own, page.cp), win) << int(page.cp) << " letter " << i;
      EXPECT_EQ(FromWindows(win, page.cp), own) << int(page.cp) << " letter " << i;
    }
  }
}

TEST(CodePages, UnnamedBytesMapToThemselves) {
  const std::string windows = WindowsAlphabet();
  for (const Page& page : Pages()) {
    std::set<int> ownLetters, winLetters;
    for (char ch : page.letters) ownLetters.insert(static_cast<unsigned char>(ch));
    for (char ch : windows) winLetters.insert(static_cast<unsigned char>(ch));
    for (int b = 128; b < 256; ++b) {
      if (!ownLetters.count(b) && !page.extraToWindows.count(b)) {
        EXPECT_EQ(ToWindows(static_cast<unsigned char>(b), page.cp), b) << int(page.cp) << " byte " << b;
      }
      if (!winLetters.count(b) && !page.extraFromWindows.count(b)) {
        EXPECT_EQ(FromWindows(static_cast<unsigned char>(b), page.cp), b) << int(page.cp) << " byte " << b;
      }
    }
  }
}

TEST(CodePages, AdditionalRules) {
  struct Case {
    CodePage cp;
    unsigned char own;
    unsigned char win;
    bool toWindows;  // false: the byte stays itself on the way to Windows
  };
  const Case cases[] = {
      {CodePage::kKoi8R, 0xB3, 0xA8, false},  // Ё goes to KOI-8 only
      {CodePage::kKoi8R, 0xA3, 0xB8, false},  // ё likewise
      {CodePage::kCp866, 0xF0, 0xA8, true},     {CodePage::kCp866, 0xF1, 0xB8, true},
      {CodePage::kCp866, 0xC4, 0x97, true},     {CodePage::kCp866, 0xFF, 0xA9, true},
      {CodePage::kIso8859_5, 0xF0, 0xB0, true}, {CodePage::kIso8859_5, 0xFF, 0xBF, true},
      {CodePage::kIso8859_5, 0xF1, 0xB1, true},  // ISO ё is not Windows ё
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToWindows(c.own, c.cp), c.toWindows ? c.win : c.own) << int(c.cp) << " " << int(c.own);
    EXPECT_EQ(FromWindows(c.win, c.cp), c.own) << int(c.cp) << " " << int(c.win);
  }
  EXPECT_EQ(ConvertChar(0xA8, CodePage::kWindows1251, CodePage::kKoi8R), 0xB3);
  EXPECT_EQ(ConvertChar(0xB3, CodePage::kKoi8R, CodePage::kWindows1251), 0xB3);
  EXPECT_EQ(ConvertChar(0xC4, CodePage::kCp866, CodePage::kWindows1251), 0x97);
  EXPECT_EQ(ConvertChar(0x97, CodePage::kWindows1251, CodePage::kCp866), 0xC4);
  EXPECT_EQ(ConvertChar(0xB0, CodePage::kWindows1251, CodePage::kIso8859_5), 0xF0);
  EXPECT_EQ(ConvertChar(0xF0, CodePage::kIso8859_5, CodePage::kWindows1251), 0xB0);
  // DOS to DOS goes through Windows and is not always the identity.
  EXPECT_EQ(ConvertChar(0xC0, CodePage::kCp866, CodePage::kCp866), 0x80);
  EXPECT_EQ(ConvertChar(0x80, CodePage::kWindows1251, CodePage::kCp866), 0x80);
  // Between two code pages: KOI-8 "А" is DOS 0x80.
  EXPECT_EQ(ConvertChar(0xE1, CodePage::kKoi8R, CodePage::kCp866), 0x80);
}

TEST(CodePages, UnknownCodePagesAndLowBytesDoNotConvert) {
  for (int b = 0; b < 256; ++b) {
    const unsigned char ch = static_cast<unsigned char>(b);
    EXPECT_EQ(ToWindows(ch, static_cast<CodePage>(4)), ch);
    EXPECT_EQ(FromWindows(ch, static_cast<CodePage>(200)), ch);
    EXPECT_EQ(ToWindows(ch, CodePage::kWindows1251), ch);
    EXPECT_EQ(FromWindows(ch, CodePage::kWindows1251), ch);
    if (b >= 128) continue;
    for (CodePage cp : {CodePage::kKoi8R, CodePage::kCp866, CodePage::kIso8859_5}) {
      EXPECT_EQ(ToWindows(ch, cp), ch);
      EXPECT_EQ(FromWindows(ch, cp), ch);
    }
  }
}

TEST(ConvertText, KeepsLengthLineEndsAndAscii) {
  std::string ascii;
  for (int b = 0; b < 128; ++b) ascii += static_cast<char>(b);
  const CodePage pages[] = {CodePage::kWindows1251, CodePage::kKoi8R, CodePage::kCp866,
                            CodePage::kIso8859_5};
  for (CodePage from : pages)
    for (CodePage to : pages) EXPECT_EQ(ConvertText(Str255(ascii), from, to), Str255(ascii));

  // "Привет, мир" in Windows-1251 through KOI-8 and back.
  const Str255 hello("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0\r\n");
  const Str255 koi = ConvertText(hello, CodePage::kWindows1251, CodePage::kKoi8R);
  EXPECT_EQ(koi, Str255("\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2\r\n"));
  EXPECT_EQ(ConvertText(koi, CodePage::kKoi8R, CodePage::kWindows1251), hello);
  EXPECT_EQ(ConvertText(ConvertText(hello, CodePage::kWindows1251, CodePage::kCp866),
                        CodePage::kCp866, CodePage::kWindows1251),
            hello);
  EXPECT_EQ(ConvertText(ConvertText(hello, CodePage::kWindows1251, CodePage::kIso8859_5),
                        CodePage::kIso8859_5, CodePage::kWindows1251),
            hello);
  EXPECT_EQ(ConvertText(Str255(""), CodePage::kCp866, CodePage::kWindows1251), "");

  // A message stored in DOS: "Ошибка" shows as Windows-1251.
  EXPECT_EQ(
      ConvertText(Str255("\x8E\xE8\xA8\xA1\xAA\xA0"), CodePage::kCp866, CodePage::kWindows1251),
      "\xCE\xF8\xE8\xE1\xEA\xE0");
}

}  // namespace
}  // namespace orvanta
