/*
 * Checks symbolic differentiation in two ways: by the exact text it gives, and by the value of
 * that text against a numeric derivative. DifferentiateFormula produces a heavily bracketed raw
 * text, which Simplify then tidies. The numeric checks evaluate the formula and its derivative
 * with the same bindings, skip points without a reliable slope and require at least one point to
 * count. The variable rule and the power modes are shared state, so their values after a call are
 * tested as well.
 */
#include "symbolic/differentiate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula_values.h"
#include "symbolic/derivative_rules.h"
#include "symbolic/simplify.h"

namespace orvanta {
namespace {

using testing::Bindings;
using testing::FormulaValues;
using testing::LocalValues;
using testing::TestFormulaValues;

// What the DIFF statement prints: the derivative, tidied once more.
Str255 PrintedDerivative(const Str255& formula, const Str255& variable = "x") {
  return Simplify(DifferentiateFormula(formula, variable));
}

TEST(DifferentiateFormula, RawTemplates) {
  // The parts stay in brackets of their own so that they cannot regroup with their surroundings:
  // in the last case (1-1)-1 is -1, while 1-(1-1) would be 1.
  EXPECT_EQ(DifferentiateFormula("x^2", "x"), "(2)*(x)^(2-1)*(1)");
  EXPECT_EQ(DifferentiateFormula("sin(x)", "x"), "cos((x))*(1)");
  EXPECT_EQ(DifferentiateFormula("x*y", "x"), "(1)*(y)+(0)*(x)");
  EXPECT_EQ(DifferentiateFormula("x-x-x", "x"), "((1)-(1))-(1)");
}

struct PrintedCase {
  const char* formula;
  const char* variable;
  const char* printed;
};

TEST(DifferentiateFormula, PrintedDerivatives) {
  // Tidying drops factors of 1, products with 0 and needless brackets but does no arithmetic: 2-1
  // and 3*2 stay as written. Names are case-sensitive, so X is a constant for x.
  const PrintedCase cases[] = {
      {"x^2", "x", "2*x^(2-1)"},
      {"sin(x)", "x", "cos(x)"},
      {"x*y", "x", "y"},
      {"x-x-x", "x", "1-1-1"},
      {"cos(x)", "x", "-sin(x)"},
      {"x*sin(x)", "x", "sin(x)+cos(x)*x"},
      {"sin(x)^2", "x", "2*sin(x)^(2-1)*cos(x)"},
      {"x^-2", "x", "-2*x^(-2-1)"},
      {"5", "x", "0"},
      {"y", "x", "0"},
      {"x", "x", "1"},
      {"X", "x", "0"},
      // A 0 that opens the text or a group is a zero factor like any other.
      {"x*t", "t", "x"},
      {"2*x", "x", "2"},
      {"(3*x+1)*2", "x", "3*2"},
      {"abs(x)", "x", "sign(x)"},
      {"floor(x)", "x", "0"},
      {"x\\2", "x", "0"},
      {"x MOD 3+x", "x", "1"},
  };
  for (const PrintedCase& c : cases)
    EXPECT_EQ(PrintedDerivative(c.formula, c.variable), c.printed) << c.formula;
}

TEST(DifferentiateFormula, RefusesWhatItCannotDifferentiate) {
  // A name before a bracket is read as a function, even the a in a(x+1), and an unknown function
  // of x is refused. SIN is unknown because case counts.
  const char* refused[] = {"x<1", "x,y", "\"s\"", "x AND 1", "x or 1", "f(x)", "a(x+1)*2",
                           "SIN(x)"};
  for (const char* f : refused) EXPECT_EQ(DifferentiateFormula(f, "x"), kCannotDifferentiate) << f;
  EXPECT_EQ(DifferentiateFormula("x^2", "2"), kCannotDifferentiate);
  EXPECT_EQ(DifferentiateFormula("x^2", ""), kCannotDifferentiate);
  EXPECT_EQ(DifferentiateFormula("x^2", "x y"), kCannotDifferentiate);
  // A call of an unknown function that does not depend on the variable is constant.
  EXPECT_EQ(PrintedDerivative("f(y)*x"), "f(y)");
  // The printed form of a refusal is the refusal itself.
  EXPECT_EQ(Simplify(kCannotDifferentiate), kCannotDifferentiate);
}

TEST(DifferentiateFormula, RestoresTheVariableRule) {
  EXPECT_EQ(PrintedDerivative("t^2*x", "t"), "2*t^(2-1)*x");
  // If the rule stayed at t, later calls of Differentiate, which take no variable, would work with
  // the wrong one.
  EXPECT_EQ(VariableRuleName(), "x");
  EXPECT_EQ(PrintedDerivative("t*x", "t"), "x");
  EXPECT_EQ(VariableRuleName(), "x");
  // A refusal has to restore the rule too.
  DifferentiateFormula("x,y", "t");
  EXPECT_EQ(VariableRuleName(), "x");
  EXPECT_FALSE(CurrentPowerModes().wrapPowerBases);
  EXPECT_FALSE(CurrentPowerModes().powersToExpLn);
}

TEST(Differentiate, RangesAndGroups) {
  Str255 s("(x*x)+y");
  // Positions count from 1 and both ends are included: 1 to 5 is the group (x*x), and 7 is y. The
  // variable is x, the rule in force between calls.
  EXPECT_EQ(Differentiate(s, 1, 5), "(1)*(x)+(1)*(x)");
  EXPECT_EQ(Differentiate(s, 7, 7), "0");
  EXPECT_EQ(Differentiate(s, 6, 5), "0");  // an empty range
  EXPECT_EQ(Differentiate("((x)", 1, 4), "1");  // the group that never closes
  // A leading minus has an empty left side, which differentiates to 0.
  EXPECT_EQ(Differentiate("-x", 1, 2), "(0)-(1)");
}

// Central difference of the formula at x, or nothing where the formula is not
// smooth enough there to tell.
std::optional<double> NumericDerivative(const Str255& f, const char* var, double x,
                                        const Bindings& others, FormulaValues& values) {
  auto at = [&](double v) {
    Bindings b = others;
    b.emplace_back(var, v);
    auto r = values.Value(f, b);
    bool irregular = values.SawIrregularPoint();
    return (r && std::isfinite(*r) && !irregular) ? r : std::nullopt;
  };
  double h = 1e-4 * std::max(1.0, std::fabs(x));
  auto a = at(x + h), b = at(x - h), c = at(x + h / 2), d = at(x - h / 2), m = at(x);
  if (!a || !b || !c || !d || !m) return std::nullopt;
  // For x^3 at 1, h = 1e-4 gives coarse = 3 + 1e-8 and fine = 3 + 2.5e-9; the weights 4 and -1
  // cancel the error in h squared and leave 3. Where the two differ too much, the point is given
  // up, as neither can serve as a reference.
  double coarse = (*a - *b) / (2 * h), fine = (*c - *d) / h;
  if (std::fabs(coarse - fine) > 1e-5 * std::max(1.0, std::fabs(fine))) return std::nullopt;
  return (4 * fine - coarse) / 3;
}

// Checks the printed and the raw derivative against central differences; answers
// the number of points compared.
int CheckDerivative(const Str255& formula, const char* var, const Bindings& others,
                    std::initializer_list<double> points,
                    FormulaValues& values = TestFormulaValues()) {
  Str255 raw = DifferentiateFormula(formula, var);
  Str255 printed = Simplify(raw);
  // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
  // hence the explicit return. Its 0 also fails the caller's check for compared points.
  EXPECT_NE(raw, kCannotDifferentiate) << formula.ToString();
  if (raw == kCannotDifferentiate) return 0;
  int compared = 0;
  for (double x : points) {
    auto expected = NumericDerivative(formula, var, x, others, values);
    if (!expected) continue;
    Bindings b = others;
    b.emplace_back(var, x);
    // Checking both texts separates an error made by Simplify from one in the derivative itself.
    for (const Str255& d : {printed, raw}) {
      auto got = values.Value(d, b);
      EXPECT_TRUE(got.has_value()) << formula.ToString() << " -> " << d.ToString();
      if (!got || values.SawIrregularPoint() || !std::isfinite(*got)) continue;
      EXPECT_NEAR(*got, *expected, 1e-6 * std::max(1.0, std::fabs(*expected)))
          << formula.ToString() << " -> " << d.ToString() << " at " << var << "=" << x;
    }
    // Counts a point that has a reference value, even if a derivative text was irregular there.
    ++compared;
  }
  return compared;
}

TEST(DifferentiateFormula, MatchesCentralDifferences) {
  // Many entries depend on correct grouping, which the values reveal. The slope of x-(x-x^2) is
  // 2*x, or 1.8 at 0.9; with the brackets lost it would be -1.8.
  const char* formulas[] = {
      "x^2",          "x^3+2*x",        "x^-2",            "x^2.5",          "x^0.5*3",
      "2^x",          "x^x",            "x^sin(x)",        "sin(x)^2",       "2*sin(x)^2",
      "3*x*cos(x)^3", "x/(1+x^2)",      "ln(x)/x",         "exp(-x^2)",      "exp(x)*sin(x)",
      "sin(cos(x))",  "sqrt(1+x^2)",    "tan(x)",          "cot(x)",         "arctan(x^2)",
      "sinh(x)",      "cosh(2*x)",      "tanh(x)/x",       "log10(x)",       "log2(x*x)",
      "1/x",          "1/x/x",          "x/2/x^2",         "x-x-x",          "x-(x-x^2)",
      "-x^2",         "-(x^2)",         "-x^3",            "-(x^3)",         "(-x)^3*2",
      "a*-x^2",       "x^2*-x",         "x^2^3",           "(x^2)^3",        "x^(2^3)",
      "2^x^2",        "2^(x^2)",        "x*y+y^x",         "y/x",            "(x+1)^2*(x-1)",
      "x^(1/2)",      "(1+x)^-3",       "sqrt(x)*ln(x)",   "exp(ln(x)*2)",   "x*x*x*x",
      "abs(x-1)",     "sin(x)^2+cos(x)^2", "1/(1+exp(-x))", "x^2/(x^2+1)^2", "ln(sin(x)^2+1)",
      "0-x^2",        "x*0+x^2",        "x^1+x^0",         "x**2",           "[x]^2",
  };
  for (const char* f : formulas) {
    int compared = CheckDerivative(f, "x", {{"y", 1.3}, {"a", 0.7}},
                                   {-1.7, -0.4, 0.3, 0.9, 1.6, 2.7});
    // One usable point is enough, since ln(x)/x, for example, has no real value at -1.7 and -0.4.
    EXPECT_GT(compared, 0) << f;
  }
}

TEST(DifferentiateFormula, MatchesCentralDifferencesForOtherVariables) {
  EXPECT_GT(CheckDerivative("t^2*x+sin(t*x)", "t", {{"x", 1.4}}, {0.5, 1.5}), 0);
  EXPECT_GT(CheckDerivative("X*x+X^X", "X", {{"x", 0.8}}, {0.5, 1.5}), 0);
}

// arcsin has a rule but is no function of the calculator itself; this check needs
// an evaluator that knows it.
TEST(DifferentiateFormula, MatchesCentralDifferencesForArcsin) {
  EXPECT_FALSE(TestFormulaValues().Value("arcsin(0.5)", {}).has_value());
  // Half of each point lies between -1 and 1, where arcsin is defined.
  EXPECT_GT(CheckDerivative("arcsin(x/2)", "x", {}, {-1.0, 0.3, 1.2}, LocalValues()), 0);
}

}  // namespace
}  // namespace orvanta
