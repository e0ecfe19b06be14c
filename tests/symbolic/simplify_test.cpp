/*
 * Checks the simplifier by exact text and by value. Tables of inputs fix the printed form,
 * including forms that must stay as they are, and a second group evaluates formula and result
 * through TestFormulaValues() and compares the numbers. The term and power rewriting used before
 * differentiation is checked by text, together with the power modes it must leave switched off. A
 * changed printing rule may need new table entries, but the value checks must still hold.
 */
#include "symbolic/simplify.h"

#include <gtest/gtest.h>

#include <cmath>

#include "formula_values.h"
#include "symbolic/simplify_passes.h"

namespace orvanta {
namespace {

using testing::Bindings;
using testing::TestFormulaValues;

struct TextCase {
  const char* input;
  const char* expected;
};

TEST(Simplify, PrintedForms) {
  // Some rows fix limits of the rewriting. The zero rules leave x*0, x+0 and 0*x alone, yet
  // shorten ab+0, 2*x*0 and 0*x+y. Constants are not computed, so 2*3 and x^(2-1) stay. MOD keeps
  // the case it was typed in.
  const TextCase cases[] = {
      {"((x+y))", "x+y"},
      {"a*(b*c)", "a*b*c"},
      {"a*(b+c)", "a*(b+c)"},
      {"a/(b*c)", "a/(b*c)"},
      {"a-(b+c)", "a-(b+c)"},
      {"a-(b*c)", "a-b*c"},
      {"(a+b)+c", "a+b+c"},
      {"sin((x))", "sin(x)"},
      {"x*1", "x"},
      {"1*x", "x"},
      {"x^1", "x"},
      {"x/1", "x"},
      {"2*x^(2-1)*1", "2*x^(2-1)"},
      {"a--b", "a+b"},
      {"-(-x)", "x"},
      {"a*-b", "-a*b"},
      {"0+x", "x"},
      {"ab+0", "ab"},
      {"2*x*0", "0"},
      {"x*0", "x*0"},
      {"x+0", "x+0"},
      {"0*x+y", "y"},
      {"(0*x+y)*z", "y*z"},
      {"0*x", "0*x"},
      {"x^(0*y)", "x^0"},
      {"-1*sin(x)", "-sin(x)"},
      {"x^-1*y", "x^-1*y"},
      {"2*3", "2*3"},
      {"x^(2-1)", "x^(2-1)"},
      {" +x", "x"},
      {"x mod 2", "x mod 2"},
      {"x  MOD  (2)", "x MOD 2"},
      {"[x]**2", "x^2"},
      {"", ""},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Simplify(c.input), c.expected) << c.input;
}

// Forms where the priorities of the evaluator keep parentheses or signs that a
// careless rewrite would lose: "^" binds tighter than "*", a unary minus tighter
// than "^", "\" and MOD lie between "*" and "+".
TEST(Simplify, KeepsWhatTheEvaluatorNeeds) {
  // Worked with numbers: for x = 3, -(x^2) is -9 but -x^2 is 9, and 2^(x^2) is 512 but 2^x^2 is
  // 64. (7\2)*2 is 6, while 7\2*2 is 7\4, which is 1. In 2e-1*x the 1 belongs to the number, so
  // dropping "1*" as a unit factor would break it. Likewise the 0 in x/0+1 is a divisor, not a
  // summand.
  const TextCase cases[] = {
      {"-(x^2)", "-(x^2)"},
      {"2*(a*b)^2", "2*(a*b)^2"},
      {"2^(x^2)", "2^(x^2)"},
      {"(a\\b)*c", "(a\\b)*c"},
      {"c*(a mod b)", "c*(a mod b)"},
      {"a^2*-b", "-(a^2)*b"},
      {"0-x^2", "-(x^2)"},
      {"a*-x^2", "a*-x^2"},
      {"0^x*2", "0^x*2"},
      {"x/0+1", "x/0+1"},
      {"2e-1*x", "2e-1*x"},
      {"1e+1*x", "1e+1*x"},
  };
  for (const TextCase& c : cases) EXPECT_EQ(Simplify(c.input), c.expected) << c.input;
}

TEST(Simplify, ReturnsRefusedFormulasUnchanged) {
  // Even the leading blank and plus of " +x,y" stay, although " +x" alone becomes "x": a refused
  // text is handed back before any tidying shows.
  for (const char* f : {"x=1", "max(x,1)", " +x,y", "\"s\"+x"}) EXPECT_EQ(Simplify(f), f) << f;
}

TEST(Simplify, LeavesA255CharacterFormulaButItsLeadingSign) {
  // The loop adds 125 times "+1" to the 3 characters of "(x)", which gives 253. With the trailing
  // "*" and a leading sign or blank the text has 255. Only that first character may go; "(x)"
  // keeps its parentheses.
  std::string body = "(x)";
  while (body.size() < 253) body += "+1";
  ASSERT_EQ(body.size(), 253u);
  Str255 plus = Str255("+") + Str255(body + "*") ;
  ASSERT_EQ(plus.Length(), 255);
  EXPECT_EQ(Simplify(plus), CopyFrom(plus, 2));
  Str255 blank = Str255(" ") + Str255(body + "*");
  EXPECT_EQ(Simplify(blank), CopyFrom(blank, 2));
}

TEST(NormaliseTerms, PowerModes) {
  // The first flag puts a compound base in parentheses, the second turns powers with a non-numeric
  // exponent into exp and ln. So x^2 stays under both, while 2^x does not.
  const PowerModes both{true, true};
  const PowerModes wrapOnly{true, false};
  EXPECT_EQ(NormaliseTerms("2^x", both), "exp(ln(2)*x)");
  EXPECT_EQ(NormaliseTerms("x^2", both), "x^2");
  EXPECT_EQ(NormaliseTerms("x^-2", wrapOnly), "x^(-2)");
  EXPECT_EQ(NormaliseTerms("sin(x)^2", wrapOnly), "(sin(x))^2");
  // Only the base of the power is wrapped or rewritten, never the rest of the term.
  EXPECT_EQ(NormaliseTerms("2*sin(x)^2", wrapOnly), "2*(sin(x))^2");
  EXPECT_EQ(NormaliseTerms("3*x^y", both), "3*exp(ln(x)*y)");
  // The exponent ends at the "*". Taking y along would give exp(ln(2)*x*y), which is 2^(x*y).
  EXPECT_EQ(NormaliseTerms("2^x*y", both), "exp(ln(2)*x)*y");
  EXPECT_EQ(NormaliseTerms("2^-x", both), "exp(ln(2)*-x)");
  EXPECT_EQ(NormaliseTerms("x^2^3", wrapOnly), "(x^2)^3");
  // The minus belongs to the base because it binds tighter than "^", so the parentheses state the
  // grouping the evaluator already uses.
  EXPECT_EQ(NormaliseTerms("-x^2", wrapOnly), "(-x)^2");
  EXPECT_EQ(NormaliseTerms("a*-x^3", wrapOnly), "a*(-x)^3");
}

TEST(PrepareForDifferentiation, RewritesPowersAndLeavesModesOff) {
  EXPECT_EQ(PrepareForDifferentiation("2^x"), "exp(ln(2)*x)");
  EXPECT_EQ(PrepareForDifferentiation("x^x"), "exp(ln(x)*x)");
  EXPECT_EQ(PrepareForDifferentiation("x^-2"), "x^(-2)");
  EXPECT_EQ(PrepareForDifferentiation("2*sin(x)^2"), "2*(sin(x))^2");
  EXPECT_EQ(PrepareForDifferentiation("x^2"), "x^2");
  // The modes are state that outlives the call. If they stayed on, a later Simplify would wrap
  // bases too, as the last check of this test would show.
  PowerModes after = CurrentPowerModes();
  EXPECT_FALSE(after.wrapPowerBases);
  EXPECT_FALSE(after.powersToExpLn);
  // Simplify outside the preparation runs with both modes off.
  EXPECT_EQ(Simplify("sin(x)^2"), "sin(x)^2");
}

// The simplified text has the value of the formula wherever both are defined.
void ExpectSameValues(const Str255& formula) {
  Str255 simplified = Simplify(formula);
  // Counts the points really compared, so that a formula skipped at all 15 points fails instead of
  // passing unnoticed.
  int compared = 0;
  for (double x : {-2.3, -0.7, 0.4, 1.3, 2.9}) {
    for (double y : {-1.1, 0.6, 2.2}) {
      // b is negative and x and y take both signs, so a lost or misplaced minus changes the value.
      Bindings b{{"x", x}, {"y", y}, {"a", 1.7}, {"b", -0.9}, {"c", 3.1}};
      auto v = TestFormulaValues().Value(formula, b);
      auto w = TestFormulaValues().Value(simplified, b);
      // One-sided on purpose: the result may have a value where the formula has none, for instance
      // after a factor was dropped, but it must not lose one.
      ASSERT_TRUE(w.has_value() || !v.has_value())
          << formula.ToString() << " -> " << simplified.ToString();
      if (!v || !w || !std::isfinite(*v) || !std::isfinite(*w)) continue;
      ++compared;
      // The tolerance is absolute up to a magnitude of 1 and relative above it: a value of 500
      // allows a difference of 5e-7.
      EXPECT_NEAR(*v, *w, 1e-9 * std::max(1.0, std::fabs(*v)))
          << formula.ToString() << " -> " << simplified.ToString() << " at x=" << x
          << " y=" << y;
    }
  }
  EXPECT_GT(compared, 0) << formula.ToString() << " -> " << simplified.ToString();
}

TEST(Simplify, KeepsTheValue) {
  const char* formulas[] = {
      "x+(y-x)",        "x-(y-x)",         "x-(y+x)*2",     "-(x+y)",         "-(x*y)",
      "-(x^2)",         "-(x^2*y)",        "(-x)^2",        "(-x)^3",         "-x^2",
      "a*-x^2",         "x*-y*-a",         "a^2*-b",        "0-x^2",          "0-x^2*y",
      "(x*y)^2",        "2*(x*y)^2",       "x^(y^2)",       "(x^2)^y",        "x^y^2",
      "2^-x^2",         "x^-(y*2)",        "x^-(-y)",       "-(-x^2)",        "--x^2",
      "x--y^2",         "x*(y/a)",         "x/(y/a)",       "x/(y*a)",        "(x/y)/a",
      "x-(-y)",         "x+-y",            "x*(-1)",        "-1*x^2",         "-1*x^2*y",
      "(x\\y)*a",       "x\\(y*a)",        "x*(y\\a)",      "x\\-y",          "x MOD -y*3",
      "c MOD a*-b",     "-x MOD c",        "x*0+y",          "0*x+y",          "x/2+y",
      "0^x*y+1",        "x^0*y",           "x^1*y^1",       "1*x/1",          "x-1*y",
      "sin(x)^2*-y",    "-sin(x)^2",       "-sin(x^2)",     "exp(-(x^2))",    "ln(x^2)*(y)",
      "((x+y)*(x-y))",  "(((x)))+(((y)))", "x*((y+1))^2",   "sqrt((x*x))",    "2e-1*x+1e+1*y",
      "x^-1*y",         "x^(-1)*y",        "(x+y)^-1",      "a-(b-(c-x))",    "a/(b/(c/x))",
  };
  for (const char* f : formulas) ExpectSameValues(f);
}

}  // namespace
}  // namespace orvanta
