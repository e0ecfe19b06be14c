/*
 * Checks the string helpers on Str255 through tables of inputs and expected results, each walked
 * by one loop that prints the failing input. The case mapping is also tested over all 256 byte
 * values, so that the upper and lower directions are held against each other. Positions and item
 * numbers count from 1, and a request that finds nothing gives 0 or an empty string. The list and
 * search helpers share one idea: a comma or match inside parentheses does not count.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/string_primitives.h"

namespace orvanta {
namespace {

TEST(StringPrimitives, UpperCase866MapsLatinAndDosCyrillic) {
  const struct {
    int from;
    int to;
  } cases[] = {{'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {160, 128}, {175, 143}, {224, 144},
               {239, 159}, {128, 128}, {159, 159}, {176, 176}, {223, 223}, {240, 240},
               {255, 255}, {'0', '0'}, {0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(UpperCase866(static_cast<unsigned char>(c.from)), c.to) << c.from;
  int changed = 0;
  for (int ch = 0; ch < 256; ++ch) {
    const auto c = static_cast<unsigned char>(ch);
    changed += UpperCase866(c) != c;
    // Lower case is the inverse mapping.
    EXPECT_EQ(UpperCase866(LowerCase866(c)), UpperCase866(c)) << ch;
    // Only bytes that upper-casing changes can make the round trip: 'A' stays 'A' going up but
    // would come back as 'a'.
    if (UpperCase866(c) != c) {
      EXPECT_EQ(LowerCase866(UpperCase866(c)), c) << ch;
    }
  }
  // 26 Latin letters plus 16 from each of the two Cyrillic runs; an extra or missing mapping
  // anywhere shifts this sum.
  EXPECT_EQ(changed, 26 + 16 + 16);
}

TEST(StringPrimitives, CaseOfTexts) {
  EXPECT_EQ(UpperCase866(Str255("abc\xA0\xE0Z1")), "ABC\x80\x90Z1");
  EXPECT_EQ(LowerCase866(Str255("ABC\x80\x90z1")), "abc\xA0\xE0z1");
  EXPECT_TRUE(EqualsIgnoreCase866(Str255("Print"), Str255("pRINT")));
  EXPECT_FALSE(EqualsIgnoreCase866(Str255("Print"), Str255("Prin")));
  EXPECT_FALSE(EqualsIgnoreCase866(Str255("ab"), Str255("ac")));
}

TEST(StringPrimitives, SafeCopy) {
  const Str255 hello("hello");
  // A start outside 1..length gives an empty result and is not moved to the nearest character, so
  // (-1, 3) does not yield "h". A count that runs past the end is cut: (5, 3) gives "o".
  const struct {
    int start;
    int count;
    const char* expected;
  } cases[] = {{0, 2, ""}, {6, 1, ""}, {-1, 3, ""}, {1, 0, ""}, {2, -1, ""},
               {5, 3, "o"}, {2, 3, "ell"}, {1, 300, "hello"}};
  for (const auto& c : cases)
    EXPECT_EQ(SafeCopy(hello, c.start, c.count).ToString(), c.expected) << c.start << "," << c.count;
}

TEST(StringPrimitives, NthListItem) {
  // Blanks around an item are kept, and an empty item still takes a number: in "a,,b" item 2 is
  // empty and item 3 is "b".
  const struct {
    const char* text;
    int n;
    const char* expected;
  } cases[] = {
      {"a,b,c", 1, "a"},       {"a,b,c", 2, "b"},       {"a,b,c", 3, "c"},
      {"a,b,c", 4, ""},        {"f(a,b),c", 1, "f(a,b)"}, {"f(a,b),c", 2, "c"},
      {"a,,b", 2, ""},         {"a,,b", 3, "b"},        {"x,", 2, ""},
      {"", 1, ""},             {"a", 0, ""},            {"a,b", -1, ""},
      {" a , b ", 2, " b "},   {"g((1,2),3),4", 2, "4"},
      // a stray ")" leaves the rest of the list one level too deep
      {"a),b,c", 2, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NthListItem(Str255(c.text), c.n).ToString(), c.expected) << c.text << " #" << c.n;
}

TEST(StringPrimitives, ListItemCount) {
  // A trailing comma adds an empty item, so "a,b," counts 3, yet an empty or blank first item
  // makes the whole count 0. An unclosed "(" hides the commas after it.
  const struct {
    const char* text;
    int count;
  } cases[] = {{"", 0},          {"a", 1},      {"1", 1},        {"a,b", 2},  {"a,b,", 3},
               {",a", 0},        {"  ,x", 0},   {"+,-", 0},      {"(a,b),c", 2},
               {"f(x,y)", 1},    {"\xE0,b", 0}, {"x(1,2", 1},    {"-1,2,3", 3}};
  for (const auto& c : cases) EXPECT_EQ(ListItemCount(Str255(c.text)), c.count) << c.text;
}

TEST(StringPrimitives, PosOutsideParens) {
  // In "a(1=2)=3" the match at 4 is skipped and 7 returned. An opening parenthesis can itself be
  // found, while a stray ")" hides what follows it.
  const struct {
    const char* needle;
    const char* text;
    int position;
  } cases[] = {{"=", "a(1=2)=3", 7}, {"=", "a=b", 2},   {"=", "(a=b)", 0},  {"", "a", 0},
               {"ab", "x(ab)ab", 6}, {"=", "", 0},      {"abc", "ab", 0},   {"(", "a(b", 2},
               {"=", "a)=b", 0},     {"x", "x", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(PosOutsideParens(Str255(c.needle), Str255(c.text)), c.position)
        << c.needle << " in " << c.text;
}

TEST(StringPrimitives, ReplaceAll) {
  // Inserted text is not searched again, otherwise "a" to "aa" would never end; "abab" gives "bb".
  // An empty search text leaves the input as it is.
  const struct {
    const char* text;
    const char* find;
    const char* replacement;
    const char* expected;
  } cases[] = {{"a\"b\"c", "\"", "", "abc"}, {"aaa", "a", "aa", "aaaaaa"},
               {"abab", "ab", "b", "bb"},      {"aaaa", "aa", "a", "aa"},
               {"", "a", "b", ""},             {"abc", "", "x", "abc"},
               {"abc", "x", "y", "abc"},       {"abc", "abc", "", ""}};
  for (const auto& c : cases)
    EXPECT_EQ(ReplaceAll(Str255(c.text), Str255(c.find), Str255(c.replacement)).ToString(),
              c.expected)
        << c.text;
  // A result that grows past 255 characters is cut.
  EXPECT_EQ(ReplaceAll(Str255(std::string(200, 'a')), Str255("a"), Str255("bb")).ToString(),
            std::string(255, 'b'));
}

}  // namespace
}  // namespace orvanta
