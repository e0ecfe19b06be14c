// Bad and random input through every symbolic routine: each gives a result or the
// failure answer, never a crash, an overrun or an endless loop.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "formula_values.h"
#include "symbolic/derivative_rules.h"
#include "symbolic/differentiate.h"
#include "symbolic/formula_search.h"
#include "symbolic/simplify.h"
#include "symbolic/simplify_passes.h"

namespace orvanta {
namespace {

using testing::Bindings;
using testing::TestFormulaValues;

// Most results are ignored, since returning at all is what is tested. The derivative goes on into
// Simplify even when it is the failure answer. The closing checks cover state shared between
// calls: the variable name must be x and both power modes off, whatever the input was.
void RunEverything(const Str255& f) {
  SCOPED_TRACE(f.ToString());
  IsSymbolicFormula(f);
  FindTopLevelToken(f, 1, f.Length(), "+", MatchWhich::kLast);
  FindTopLevelToken(f, 1, f.Length(), ")");
  Simplify(f);
  PrepareForDifferentiation(f);
  RemoveRedundantParentheses(f);
  NormaliseTerms(f, PowerModes{true, true});
  NormaliseTerms(f, PowerModes{true, false});
  RemoveUnitFactors(f);
  Differentiate(f, 1, f.Length());
  Str255 d = DifferentiateFormula(f, "x");
  Simplify(d);
  EXPECT_EQ(VariableRuleName(), "x");
  EXPECT_FALSE(CurrentPowerModes().wrapPowerBases || CurrentPowerModes().powersToExpLn);
}

TEST(SymbolicRobustness, LongNestedAndUnbalancedFormulas) {
  std::string sum = "x";
  while (sum.size() < 253) sum += "+x";
  // This has 401 characters, more than the 255 a Str255 can have, so conversion from an overlong
  // string is exercised as well. deepPowers has 210 and fits.
  std::string nested = std::string(200, '(') + "x" + std::string(200, ')');
  std::string deepPowers = std::string(100, '(') + "sin(x)^2" + std::string(100, ')') + "^x";
  const std::string inputs[] = {
      sum,
      std::string(255, 'x'),
      std::string(255, '('),
      std::string(255, ')'),
      std::string(255, '-'),
      std::string(200, '(') + "x",
      "x" + std::string(200, ')'),
      nested,
      deepPowers,
      "((x+1)",
      "(x+1))*x",
      ")x(",
      "x^",
      "^x",
      "*",
      "sin",
      "sin(",
      "x^^2",
      "x**-*2",
      "2 3 x",
      "x^y^z^w^v^u^t",
      "1e",
      "1.2.3*x",
  };
  for (const std::string& in : inputs) RunEverything(Str255(in));
}

TEST(SymbolicRobustness, NestedParenthesesAreUnwrapped) {
  // 120 + 3 + 120 gives 243 characters, so the text fits whole and its parentheses balance.
  Str255 nested(std::string(120, '(') + "x*y" + std::string(120, ')'));
  EXPECT_EQ(Simplify(nested), "x*y");
  EXPECT_EQ(Simplify(DifferentiateFormula(nested, "x")), "y");
}

// Answers whether the derivative was refused; otherwise checks it at two points.
bool RefusedOrCorrect(const std::string& f) {
  Str255 d = DifferentiateFormula(f, "x");
  if (d == kCannotDifferentiate) return true;
  Str255 printed = Simplify(d);
  for (double x : {0.5, 1.5}) {
    auto got = TestFormulaValues().Value(printed, {{"x", x}});
    auto up = TestFormulaValues().Value(f, {{"x", x + 1e-5}});
    auto down = TestFormulaValues().Value(f, {{"x", x - 1e-5}});
    // An ASSERT would not compile in a function that returns bool, so the failure is recorded here
    // and the condition below guards the dereferences.
    EXPECT_TRUE(got && up && down) << printed.ToString();
    if (got && up && down) {
      EXPECT_NEAR(*got, (*up - *down) / 2e-5, 1e-5) << printed.ToString();
    }
  }
  // False means only that a derivative was given. A wrong one has already been reported by the
  // checks above.
  return false;
}

TEST(SymbolicRobustness, DerivativesThatOutgrowTheTextAreRefusedOrCorrect) {
  // Quotient and product rules repeat their operands, so derivatives grow faster
  // than formulas. Six quotients fit only once their pieces are tidied.
  std::string quotients = "x";
  // Builds (x)/(x+2), then ((x)/(x+2))/(x+3), and so on up to the divisor x+7. This one must not
  // be refused.
  for (int i = 0; i < 6; ++i) quotients = "(" + quotients + ")/(x+" + std::to_string(i + 2) + ")";
  EXPECT_FALSE(RefusedOrCorrect(quotients));
  // Each round adds 7 characters to the first 6, so the loop ends at 202 after 28 rounds. The
  // formula fits, but its derivative must be refused: a correct answer would return false and fail
  // the test.
  std::string products = "sin(x)";
  while (products.size() < 200) products = "sin(" + products + ")*x";
  ASSERT_LE(products.size(), 255u);
  EXPECT_TRUE(RefusedOrCorrect(products));
}

TEST(SymbolicRobustness, RandomFormulaLikeText) {
  const std::string alphabet = "xyX12.0e()+-*/^ \\sincoexplntaqrbmdMOD[]";
  std::mt19937 rng(12345);
  for (int round = 0; round < 4000; ++round) {
    // Lengths run from 0 to 59, so empty text occurs. One round in 50 adds 200, which reaches up
    // to 259 and so past the limit of 255.
    int length = static_cast<int>(rng() % 60) + (round % 50 == 0 ? 200 : 0);
    std::string s;
    for (int i = 0; i < length; ++i) s += alphabet[rng() % alphabet.size()];
    RunEverything(Str255(s));
  }
}

// Random well-formed formulas: the simplified text keeps the value and the
// printed derivative agrees with central differences.
class FormulaGenerator {
 public:
  explicit FormulaGenerator(unsigned seed) : rng_(seed) {}

  // Each level lowers depth by one and an atom ends the branch at 0, so the recursion is bounded.
  // Operands are often joined without parentheses, so the text can group differently from the
  // calls: "x+y" times "2" becomes "x+y*2". That is harmless, because the tests use the value of
  // the text.
  std::string Formula(int depth) {
    if (depth <= 0 || Pick(4) == 0) return Atom();
    switch (Pick(13)) {
      // The divisor is not always 3. An outer product can append "*0", and since "*" binds tighter
      // than MOD the divisor then becomes 0 and the formula has no value.
      case 11: return "(" + Formula(depth - 1) + ") MOD 3";
      case 12: return Formula(depth - 1) + "*(" + Formula(depth - 1) + ")\\2";
      case 0: return Formula(depth - 1) + "+" + Formula(depth - 1);
      case 1: return Formula(depth - 1) + "-" + Formula(depth - 1);
      case 2: return Formula(depth - 1) + "*" + Formula(depth - 1);
      case 3: return Formula(depth - 1) + "/(" + Formula(depth - 1) + ")";
      case 4: return "(" + Formula(depth - 1) + ")^" + Exponent();
      case 5: return Atom() + "^" + Exponent();
      case 6: return "-" + Formula(depth - 1);
      case 7: return Formula(depth - 1) + "*-" + Formula(depth - 1);
      case 8: return "(" + Formula(depth - 1) + ")";
      case 9: return "((" + Formula(depth - 1) + "))";
      // Reached only for 10, the one number from 0 to 12 without a case.
      default: {
        static const char* const kFunctions[] = {"sin", "cos", "exp", "arctan", "tanh",
                                                 "sinh", "sqrt", "ln"};
        std::string name = kFunctions[Pick(8)];
        std::string arg = Formula(depth - 1);
        // Keeps the arguments of sqrt and ln at 1 or above; the next line holds those of exp and
        // sinh between -1 and 1, so nested calls do not explode.
        if (name == "sqrt" || name == "ln") arg = "1+(" + arg + ")^2";
        if (name == "exp" || name == "sinh") arg = "sin(" + arg + ")";
        return name + "(" + arg + ")";
      }
    }
  }

 private:
  int Pick(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
  std::string Atom() {
    static const char* const kAtoms[] = {"x", "x", "x", "y", "2", "3", "0.5", "1", "0"};
    return kAtoms[Pick(9)];
  }
  std::string Exponent() {
    static const char* const kExponents[] = {"2", "3", "-1", "-2", "1", "0", "0.5", "y", "(1/2)"};
    return kExponents[Pick(9)];
  }
  std::mt19937 rng_;
};

TEST(SymbolicRobustness, RandomFormulasKeepTheirValueAndDerivative) {
  FormulaGenerator gen(2024);
  int simplifyCompared = 0, derivativeCompared = 0;
  for (int round = 0; round < 1500; ++round) {
    Str255 f(gen.Formula(3));
    // Skips long formulas, which also ensures that none was cut at 255 characters.
    if (f.Length() >= 200) continue;
    SCOPED_TRACE(f.ToString());
    Str255 simplified = Simplify(f);
    Str255 raw = DifferentiateFormula(f, "x");
    Str255 printed = Simplify(raw);
    for (double x : {0.35, 0.8, 1.45}) {
      // x is kept out so that at() can bind a shifted one. The local reader takes the first
      // binding of a name, so a second x would have no effect there.
      Bindings others{{"y", 0.9}};
      Bindings b = others;
      b.emplace_back("x", x);
      auto v = TestFormulaValues().Value(f, b);
      // Both flags describe the latest Value call, so they must be read before the simplified text
      // is evaluated.
      bool irregular = TestFormulaValues().SawIrregularPoint();
      bool undefined = TestFormulaValues().SawUnboundedQuotient();
      if (!v) continue;  // MOD by an operand that truncates to 0
      auto w = TestFormulaValues().Value(simplified, b);
      ASSERT_TRUE(w.has_value()) << simplified.ToString();
      undefined = undefined || TestFormulaValues().SawUnboundedQuotient();
      if (!undefined && std::isfinite(*v) && std::isfinite(*w) && std::fabs(*v) < 1e8) {
        EXPECT_NEAR(*v, *w, 1e-9 * std::max(1.0, std::fabs(*v))) << simplified.ToString();
        ++simplifyCompared;
      }
      // Huge values (0\0 is -9223372036854775808) swallow the variable's effect.
      if (raw == kCannotDifferentiate || irregular || !(std::fabs(*v) < 1e8)) continue;
      double h = 1e-4;
      // Gives nothing at an irregular point, so a difference quotient never mixes in samples where
      // the calculator ignores the sign of a base.
      auto at = [&](double t) {
        Bindings c = others;
        c.emplace_back("x", t);
        auto r = TestFormulaValues().Value(f, c);
        return (r && std::isfinite(*r) && !TestFormulaValues().SawIrregularPoint())
                   ? r
                   : std::nullopt;
      };
      auto a = at(x + h), bb = at(x - h), c = at(x + h / 2), d = at(x - h / 2);
      if (!a || !bb || !c || !d) continue;
      double coarse = (*a - *bb) / (2 * h), fine = (*c - *d) / h;
      // Two step widths that disagree reveal a jump or kink. A step of 1 from "\" between the
      // inner samples gives 5000 for coarse and 10000 for fine, and the point is skipped.
      if (std::fabs(coarse - fine) > 1e-6 * std::max(1.0, std::fabs(fine)) ||
          std::fabs(fine) > 1e6)
        continue;
      // Richardson extrapolation cancels the h^2 error. For x^3, coarse is 3x^2 + h^2 and fine is
      // 3x^2 + h^2/4, so this gives exactly 3x^2.
      double expected = (4 * fine - coarse) / 3;
      auto got = TestFormulaValues().Value(printed, b);
      ASSERT_TRUE(got.has_value()) << printed.ToString();
      if (TestFormulaValues().SawIrregularPoint() || !std::isfinite(*got)) continue;
      EXPECT_NEAR(*got, expected, 1e-5 * std::max(1.0, std::fabs(expected)))
          << "derivative " << printed.ToString();
      ++derivativeCompared;
    }
  }
  // Up to 4500 points are possible (1500 rounds, three each). The lower bounds make the test fail
  // if the skips above swallow too many of them.
  EXPECT_GT(simplifyCompared, 1500);
  EXPECT_GT(derivativeCompared, 1000);
}

}  // namespace
}  // namespace orvanta
