/*
 * Checks the small text helpers: integer parsing and printing, repeating, trimming and counting a
 * character, and ASCII letter handling. Most tests run a table of texts against expected results.
 * The helpers work on bytes, so code 0 and the Windows-1251 letters above 127 appear among the
 * inputs. StrToLong and LongToStr are also run against each other as a round trip.
 */
#include "foundations/short_strings.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace orvanta {
namespace {

TEST(StrToLong, AcceptsOneIntegerBetweenBlanks) {
  struct Case {
    const char* text;
    int32_t value;
  };
  // "$", "x" and "0x" in either case start a hexadecimal number, and a sign may come before the
  // prefix. Eight hex digits fill all 32 bits, so "$FFFFFFFF" is -1, whereas a decimal number must
  // fit the signed range.
  const Case cases[] = {
      {" 12 ", 12},          {"\t-7\r\n", -7},         {"+5", 5},
      {"0", 0},              {"007", 7},               {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN}, {"$FF", 255},        {"$ff", 255},
      {"xA", 10},            {"X1f", 31},              {"0x10", 16},
      {"0XfF", 255},         {"-$10", -16},            {"$7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},     {"$80000000", INT32_MIN},
  };
  for (const Case& c : cases) {
    int32_t value = 12345;
    EXPECT_TRUE(StrToLong(Str255(c.text), value)) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
  // Code 0 counts as a blank at the ends too.
  int32_t value = 0;
  // The explicit length keeps the zero bytes; a plain C string would end at the first one.
  EXPECT_TRUE(StrToLong(Str255(std::string("\0 42\0", 5)), value));
  EXPECT_EQ(value, 42);
}

TEST(StrToLong, FailsAndLeavesTheVariableAlone) {
  // These cover blanks inside the number, a prefix or sign without digits, a second sign, a sign
  // after the prefix, and values too large for 32 bits.
  const char* const bad[] = {"",     "   ",    "1 2",   "2147483648", "-2147483649", "$100000000",
                             "$",    "x",      "0x",    "+",          "-",           "12a",
                             "1.5",  "1e3",    "$G",    "--1",        "+-1",         "0x-1",
                             "$ 1",  "\xC0",   "99999999999999999999"};
  for (const char* text : bad) {
    // The caller's default must survive a failed parse, so the variable starts with a value that
    // none of the texts could give.
    int32_t value = 777;
    EXPECT_FALSE(StrToLong(Str255(text), value)) << text;
    EXPECT_EQ(value, 777) << text;
  }
}

TEST(LongToStr, DecimalWithoutPadding) {
  EXPECT_EQ(LongToStr(0), "0");
  EXPECT_EQ(LongToStr(-45), "-45");
  EXPECT_EQ(LongToStr(INT32_MAX), "2147483647");
  EXPECT_EQ(LongToStr(INT32_MIN), "-2147483648");
  for (int32_t n : {1, -1, 99, 1000000, -32768}) {
    int32_t back = 0;
    ASSERT_TRUE(StrToLong(LongToStr(n), back));
    EXPECT_EQ(back, n);
  }
}

TEST(CharStr, RepeatsWithinCapacity) {
  EXPECT_EQ(CharStr('*', 0), "");
  EXPECT_EQ(CharStr('*', -3), "");
  EXPECT_EQ(CharStr('-', 3), "---");
  // A code above 127 would be negative as a signed char; filling and counting must both treat it
  // as the same byte.
  Str255 full = CharStr(0xC0, 255);
  EXPECT_EQ(full.Length(), 255);
  EXPECT_EQ(CountChar(0xC0, full), 255);
  EXPECT_EQ(CharStr('a', 300).Length(), 255);
}

TEST(Trimming, RemovesOnlyTheNamedCharacter) {
  struct Case {
    const char* text;
    const char* spaces;
    const char* stars;
  };
  // Only the two ends are trimmed: "**a*b**" loses its outer stars and keeps the inner one.
  const Case cases[] = {
      {"  ab c  ", "ab c", "  ab c  "},
      {"\t x \t", "\t x \t", "\t x \t"},  // tabs are not spaces
      {"**a*b**", "**a*b**", "a*b"},
      {"   ", "", "   "},
      {"***", "***", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimSpaces(Str255(c.text)), c.spaces) << c.text;
    EXPECT_EQ(TrimChar(Str255(c.text), '*'), c.stars) << c.text;
  }
}

TEST(CountChar, CountsEveryPosition) {
  EXPECT_EQ(CountChar('a', Str255("banana")), 3);
  EXPECT_EQ(CountChar('z', Str255("banana")), 0);
  EXPECT_EQ(CountChar('a', Str255("")), 0);
  // Zero bytes are counted like others, so the text's own length ends the scan, not a terminator.
  EXPECT_EQ(CountChar(0, Str255(std::string("a\0b\0", 4))), 2);
}

TEST(UpperAscii, ChangesOnlyLatinSmallLetters) {
  // The characters "`" and "{" stand directly before "a" and after "z", so a range that is off by
  // one would change them.
  EXPECT_EQ(UpperAscii(Str255("abz AZ 09_{}`")), "ABZ AZ 09_{}`");
  // Windows-1251 "пи" and "Ё"/"ё" stay as they are.
  EXPECT_EQ(UpperAscii(Str255("x\xEF\xE8\xA8\xB8y")), "X\xEF\xE8\xA8\xB8Y");
}

TEST(HasLatinLetter, LooksForAsciiLettersOnly) {
  // The literal is split because "2" is a hex digit and would otherwise be read as part of the
  // \xC8 escape.
  EXPECT_FALSE(HasLatinLetter(Str255("\xCF\xC8" "2")));  // "ПИ2"
  EXPECT_FALSE(HasLatinLetter(Str255("123 @[`{")));       // neighbours of the letter ranges
  EXPECT_FALSE(HasLatinLetter(Str255("")));
  EXPECT_TRUE(HasLatinLetter(Str255("1a")));
  EXPECT_TRUE(HasLatinLetter(Str255("\xCF" "Z")));
}

}  // namespace
}  // namespace orvanta
