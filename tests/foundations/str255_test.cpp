/*
 * Checks the basic string type: at most 255 bytes, positions counted from 1, out-of-range
 * positions and lengths clamped instead of failing, and an order by unsigned byte value.
 */
#include "foundations/str255.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

TEST(Str255, CutsSilentlyAt255) {
  Str255 s(std::string(300, 'a'));
  EXPECT_EQ(s.Length(), 255);
  s += "more";
  EXPECT_EQ(s.Length(), 255);
  Str255 t = Str255(std::string(254, 'b')) + "xyz";
  EXPECT_EQ(t.Length(), 255);
  // Only one character still fits after 254, so "x" is kept and "yz" is lost.
  EXPECT_EQ(t[255], 'x');
}

TEST(Str255, PositionsFromOneAndZeroOutside) {
  Str255 s("abc");
  EXPECT_EQ(s[1], 'a');
  EXPECT_EQ(s[3], 'c');
  EXPECT_EQ(s[0], 0);
  EXPECT_EQ(s[4], 0);
  EXPECT_EQ(Str255().Last(), 0);
}

TEST(Str255, PascalPrimitivesClampTheirRanges) {
  Str255 s("Hello world");
  EXPECT_EQ(Copy(s, 7, 5), "world");
  EXPECT_EQ(Copy(s, 7, 100), "world");
  // Three characters from position 0 cover 0, 1 and 2; position 0 does not exist, so two are left.
  EXPECT_EQ(Copy(s, 0, 3), "He");
  EXPECT_EQ(Copy(s, 12, 1), "");
  EXPECT_EQ(Pos(Str255("o"), s), 5);
  // The search starts at 6, but the answer still counts from the start of the text.
  EXPECT_EQ(Pos(Str255("o"), s, 6), 8);
  EXPECT_EQ(Pos(Str255("z"), s), 0);
  Str255 d = s;
  Delete(d, 6, 100);
  EXPECT_EQ(d, "Hello");
  // Position 6 is one past the five characters, so the comma is appended.
  Insert(Str255(","), d, 6);
  EXPECT_EQ(d, "Hello,");
  Insert(Str255(">"), d, 1);
  EXPECT_EQ(d, ">Hello,");
}

TEST(Str255, OrderIsBytewiseUnsignedWithPrefixFirst) {
  EXPECT_EQ(Compare(Str255("ab"), Str255("abc")), -1);
  EXPECT_EQ(Compare(Str255("abc"), Str255("abc")), 0);
  EXPECT_EQ(Compare(Str255("\xC0"), Str255("z")), 1);  // Cyrillic sorts after ASCII
}

}  // namespace
}  // namespace orvanta
