/*
 * Pins which texts count as symbolic formulas and where FindTopLevelToken reports a token.
 * Positions count from 1 and both ends of a token belong to it, so the text around a match can be
 * copied with tokenStart - 1 and tokenEnd + 1. The search cases vary depth, order, spelling and
 * range.
 */
#include "symbolic/formula_search.h"

#include <gtest/gtest.h>

#include "engine/operator_codes.h"

namespace orvanta {
namespace {

TEST(IsSymbolicFormula, RefusesSeparatorsComparisonsStringsAndLogic) {
  const char* refused[] = {"x,y", "x=1", "a$", "x AND y", "x<>y", "x>=1", "\"s\"",
                           "x;y", "x:y", "x'c", "a!", "x|y", "x and y", "not x", "x Or 1"};
  for (const char* f : refused) EXPECT_FALSE(IsSymbolicFormula(f)) << f;
  // An operator can also stand in the text as its code, and the code is judged like the word: AND
  // is refused here, while MOD passes below both ways.
  EXPECT_FALSE(IsSymbolicFormula(Str255("x") + Str255::Of(kAndCode) + "y"));
  EXPECT_FALSE(IsSymbolicFormula(Str255::Of(kUnaryMinusCode) + "x"));
}

TEST(IsSymbolicFormula, AcceptsArithmeticIntegerDivisionAndMod) {
  // "android+x" passes although it starts with "and": a logic word inside a longer name does not
  // count.
  const char* accepted[] = {"", "x\\2", "x MOD 2", "x mod 2", "sin(x)^2", "android+x", "x**2"};
  for (const char* f : accepted) EXPECT_TRUE(IsSymbolicFormula(f)) << f;
  EXPECT_TRUE(IsSymbolicFormula(Str255("x") + Str255::Of(kModCode) + "2"));
}

// When found is false, tokenEnd is one past the searched range: "x1+X" has 4 characters and gives
// 5. tokenStart is compared only for matches, so its 0 in the other rows is a filler. In "x1+X+x"
// the wanted x is the one at 6, because names match whole and by case.
struct SearchCase {
  const char* formula;
  const char* wanted;
  MatchWhich which;
  bool found;
  int tokenStart;
  int tokenEnd;
};

TEST(FindTopLevelToken, FindsTokensAtDepthZeroOnly) {
  const SearchCase cases[] = {
      {"a-b-c", "-", MatchWhich::kFirst, true, 2, 2},
      {"a-b-c", "-", MatchWhich::kLast, true, 4, 4},
      {"(a-b)*c", "-", MatchWhich::kFirst, false, 0, 8},
      {"(a-b)*c", "*", MatchWhich::kFirst, true, 6, 6},
      {"sin(x)^2", "sin", MatchWhich::kFirst, true, 1, 3},
      {"x1+X+x", "x", MatchWhich::kFirst, true, 6, 6},
      {"x1+X", "x", MatchWhich::kFirst, false, 0, 5},
      {"a + b", "+", MatchWhich::kFirst, true, 2, 3},  // the blank in front belongs to the span
      {"x**2", "^", MatchWhich::kFirst, true, 2, 3},
      {"(a))-b", "-", MatchWhich::kFirst, false, 0, 7},  // depth below 0: nothing at depth 0
      {"((a-b", "-", MatchWhich::kFirst, false, 0, 6},
  };
  for (const SearchCase& c : cases) {
    Str255 f(c.formula);
    TokenMatch m = FindTopLevelToken(f, 1, f.Length(), c.wanted, c.which);
    EXPECT_EQ(m.found, c.found) << c.formula << " / " << c.wanted;
    if (c.found) {
      EXPECT_EQ(m.tokenStart, c.tokenStart) << c.formula;
    }
    EXPECT_EQ(m.tokenEnd, c.tokenEnd) << c.formula;
  }
}

TEST(FindTopLevelToken, OperandsAroundTheMatch) {
  Str255 f("sin(x)^2");
  TokenMatch m = FindTopLevelToken(f, 1, f.Length(), "sin");
  ASSERT_TRUE(m.found);
  // The match starts at 1, so this copies zero characters and must give an empty text.
  EXPECT_EQ(Copy(f, 1, m.tokenStart - 1), "");
  EXPECT_EQ(CopyFrom(f, m.tokenEnd + 1), "(x)^2");
}

TEST(FindTopLevelToken, SearchesOnlyTheRangeAndFindsClosingParenthesis) {
  Str255 f("(a+(b))*c+d");
  // The search starts behind the opening parenthesis at 1. The pair at 4 and 6 cancels out, so the
  // ")" at 7 is the first one met at depth 0.
  TokenMatch close = FindTopLevelToken(f, 2, f.Length(), ")");
  ASSERT_TRUE(close.found);
  EXPECT_EQ(close.tokenEnd, 7);
  // A token that runs past the end of the range stops the search.
  Str255 g("a+bc");
  EXPECT_FALSE(FindTopLevelToken(g, 1, 3, "bc").found);
  EXPECT_FALSE(FindTopLevelToken(g, 3, 4, "+").found);
  // A range beyond the text is clipped to the text.
  EXPECT_TRUE(FindTopLevelToken(g, 1, 200, "+").found);
}

}  // namespace
}  // namespace orvanta
