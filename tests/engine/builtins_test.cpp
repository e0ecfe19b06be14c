/*
 * Feeds tables of names, arguments, dialects and expected results to the engine's built-in
 * functions and to its power operation. Table results end in ExpectClose, which picks a NaN test,
 * exact equality or a relative tolerance. The random generator is checked through the seed it
 * holds: each test makes its own object, so the order of draws inside a test matters and the order
 * of tests does not.
 */
#include "engine/builtins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace orvanta {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = std::numbers::pi;
constexpr double kE = std::numbers::e;
constexpr bool kCalculator = true;
constexpr bool kProgram = false;

// The engine keeps 15 significant digits; agreement to 14 leaves room for the
// last digit and still fails any wrong formula.
void ExpectClose(double actual, double expected, const std::string& what) {
  // NaN compares unequal even to itself, so the comparisons below would reject a correct NaN.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << what << " gave " << actual;
  } else if (std::isinf(expected) || expected == 0) {
    // A tolerance taken from an infinite expected value would be infinite too and would accept any
    // finite result. For zero the sign is ignored, since -0.0 == 0, so trunc(-0.9) may return
    // either zero.
    EXPECT_EQ(actual, expected) << what;
  } else {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * 1e-14) << what;
  }
}

// Rows are written as aggregates, so the field order here is the column order of the one-argument
// tables.
struct UnaryCase {
  const char* name;
  double x;
  bool lowerCaseDialect;
  double expected;
};

std::string Describe(const UnaryCase& c) {
  // std::to_string prints six decimals, so an argument such as 1e-300 shows as 0.000000 in a
  // failure message.
  return std::string(c.name) + "(" + std::to_string(c.x) + ")" +
         (c.lowerCaseDialect ? " calculator" : " program");
}

void CheckUnary(const std::vector<UnaryCase>& cases) {
  for (const auto& c : cases) {
    ExpectClose(ApplyFunction1(Str255(c.name), c.x, c.lowerCaseDialect), c.expected, Describe(c));
  }
}

// SQR and sqrt, CTG and cot, SH and sinh are synonyms. LOG(kE * kE) = 2 shows that LOG with one
// argument is the natural logarithm.
TEST(ApplyFunction1, ValuesOfEachFunctionUnderEveryNameOfBothDialects) {
  CheckUnary({
      {"SIN", kPi / 6, kProgram, 0.5},       {"sin", kPi / 6, kCalculator, 0.5},
      {"sin", kPi / 6, kProgram, 0.5},       {"COS", kPi / 3, kCalculator, 0.5},
      {"cos", 0, kProgram, 1},               {"TAN", kPi / 4, kProgram, 1},
      {"tan", -kPi / 4, kCalculator, -1},    {"EXP", 1, kProgram, kE},
      {"exp", -1, kCalculator, 1 / kE},      {"ABS", -2.5, kProgram, 2.5},
      {"abs", 3, kCalculator, 3},            {"LOG", kE * kE, kProgram, 2},
      {"log", kE, kProgram, 1},              {"ln", kE * kE, kCalculator, 2},
      {"LOG10", 1000, kProgram, 3},          {"log10", 0.01, kCalculator, -2},
      {"LOG2", 8, kProgram, 3},              {"log2", 0.25, kCalculator, -2},
      {"ATN", 1, kProgram, kPi / 4},         {"arctan", -1, kCalculator, -kPi / 4},
      {"atn", 1e300, kProgram, kPi / 2},     {"SQR", 2.25, kProgram, 1.5},
      {"sqrt", 16, kCalculator, 4},          {"sqr", 0, kProgram, 0},
      {"CTG", kPi / 4, kProgram, 1},         {"cot", kPi / 4, kCalculator, 1},
      {"ctg", -kPi / 4, kProgram, -1},       {"SH", 1, kProgram, 1.1752011936438014},
      {"sinh", -1, kCalculator, -1.1752011936438014},
      {"CH", 1, kProgram, 1.5430806348152437},
      {"cosh", -1, kCalculator, 1.5430806348152437},
      {"TH", 0.5, kProgram, 0.46211715726000974},
      {"tanh", -0.5, kCalculator, -0.46211715726000974},
  });
}

// INT and floor round down, FIX and trunc towards zero, so they part only on negative fractions:
// -2.5 gives -3 against -2. 1e300 exceeds the range of the built-in integer types, so that row
// fails if the value is converted to one on the way.
TEST(ApplyFunction1, TruncationAndFloor) {
  CheckUnary({
      {"INT", -2.5, kProgram, -3},   {"FIX", -2.5, kProgram, -2},
      {"INT", 2.5, kProgram, 2},     {"FIX", 2.5, kProgram, 2},
      {"INT", -3, kProgram, -3},     {"FIX", -3, kProgram, -3},
      {"floor", -0.1, kCalculator, -1}, {"trunc", -0.9, kCalculator, 0},
      {"int", 1e300, kProgram, 1e300},  {"INT", -kInf, kProgram, -kInf},
      {"FIX", kInf, kProgram, kInf},    {"INT", kNan, kProgram, kNan},
  });
}

TEST(ApplyFunction1, SignCountsNanAsNegative) {
  CheckUnary({
      {"SGN", -0.1, kProgram, -1}, {"SGN", 0, kProgram, 0},   {"SGN", -0.0, kProgram, 0},
      {"SGN", 1e-300, kProgram, 1}, {"sign", kInf, kCalculator, 1},
      {"sign", -kInf, kCalculator, -1}, {"SGN", kNan, kProgram, -1},
  });
}

// Truth is -1 and falsehood 0. The operator ~ is logical, not bitwise: ~2 is 0, where flipping
// bits would give -3. NaN counts as false, so ~NaN is -1, while negation passes NaN on.
TEST(ApplyFunction1, NegationAndNotGoTheOneArgumentWay) {
  CheckUnary({
      {"\xC4", 3, kProgram, -3},  {"\xC4", -2.5, kCalculator, 2.5}, {"-", 7, kProgram, -7},
      {"~", 0, kProgram, -1},     {"~", -1, kProgram, 0},           {"~", 2, kCalculator, 0},
      {"~", 0.5, kProgram, 0},    {"~", kNan, kProgram, -1},
  });
  EXPECT_TRUE(std::isnan(ApplyFunction1(Str255("\xC4"), kNan, kProgram)));
}

TEST(ApplyFunction1, LogarithmNamesDependOnTheDialect) {
  const double e = ApplyFunction1(Str255("EXP"), 1, kProgram);
  EXPECT_DOUBLE_EQ(ApplyFunction1(Str255("ln"), ApplyFunction1(Str255("exp"), 1, kCalculator), kCalculator), 1);
  EXPECT_DOUBLE_EQ(ApplyFunction1(Str255("LOG"), e, kProgram), 1);
  // LOG in capitals still reaches the one-argument path in calculator mode.
  EXPECT_DOUBLE_EQ(ApplyFunction1(Str255("LOG"), e, kCalculator), 1);
  // LN is no function of the program dialect.
  EXPECT_EQ(ApplyFunction1(Str255("LN"), e, kProgram), 0);
}

// Multiplying by 4 is exact in binary and adds no error. The limit is about 1.6e-15, between three
// and four steps of a double near pi.
TEST(ApplyFunction1, AtnTimesFourIsPiToFifteenDigits) {
  const double pi = ApplyFunction1(Str255("ATN"), 1, kProgram) * 4;
  EXPECT_NEAR(pi, kPi, kPi * 5e-16);
}

TEST(ApplyFunction1, OutOfDomainArgumentsGiveNanOrInfinity) {
  CheckUnary({
      {"SQR", -1, kProgram, kNan},     {"LOG", -1, kProgram, kNan},
      {"LOG", 0, kProgram, -kInf},     {"ln", 0, kCalculator, -kInf},
      {"LOG10", -5, kProgram, kNan},   {"LOG2", 0, kProgram, -kInf},
      {"CTG", 0, kProgram, kInf},      {"EXP", 1000, kProgram, kInf},
      {"EXP", -1e6, kProgram, 0},      {"SIN", kInf, kProgram, kNan},
  });
  // cos(pi/2) is not exactly 0 in binary, so the tangent is huge but finite.
  const double t = ApplyFunction1(Str255("TAN"), kPi / 2, kProgram);
  EXPECT_TRUE(std::isfinite(t));
  EXPECT_GT(std::fabs(t), 1e15);
}

// Formulas built directly on exponentials fail here. e^710 is about 2.2e308, above the largest
// double, though half of it still fits. At 1000 TH would divide infinity by infinity, and at 1e-10
// the subtraction in SH would leave only about six correct digits.
TEST(ApplyFunction1, HyperbolicFunctionsAtLargeAndTinyArguments) {
  CheckUnary({
      {"SH", 1000, kProgram, kInf},  {"SH", -1000, kProgram, -kInf},
      {"CH", 1000, kProgram, kInf},  {"CH", -1000, kProgram, kInf},
      {"TH", 1000, kProgram, 1},     {"TH", -1000, kProgram, -1},
      {"TH", 1e6, kProgram, 1},      {"SH", 1e-10, kProgram, 1e-10},
      {"TH", 1e-10, kProgram, 1e-10}, {"CH", 1e-10, kProgram, 1},
      {"SH", 710, kProgram, 1.1169973830808557e308},
  });
}

// A name that is not found gives 0, not an error. The whole name must match, so SINE is not SIN,
// and so must the argument count: MAX takes two arguments and RND none.
TEST(ApplyFunction1, NamesWithoutAFunctionGiveZero) {
  CheckUnary({
      {"FOO", 5, kProgram, 0},  {"", 5, kCalculator, 0},   {"SINE", 1, kProgram, 0},
      {"MAX", 5, kProgram, 0},  {"RND", 5, kProgram, 0},   {"ARCTANH", 0.5, kCalculator, 0},
      {"\xD1\xC8\xCD", 1, kCalculator, 0},
  });
}

// Power has neither name nor dialect, so its rows fill those two fields with dummies that are not
// read.
struct BinaryCase {
  const char* name;
  double a;
  double b;
  bool lowerCaseDialect;
  double expected;
};

// Argument order matters with NaN: MAX falls back to its first argument and MIN to its second, so
// MAX(5, NaN) is 5 but MIN(5, NaN) is NaN. The second argument of log is the base; base 1 has
// logarithm 0, so log(5, 1) is infinite.
TEST(ApplyFunction2, MaxMinAndTheTwoArgumentLogarithm) {
  const BinaryCase cases[] = {
      {"MAX", 1, 2, kProgram, 2},         {"MAX", 2, 1, kProgram, 2},
      {"max", -3, -7, kCalculator, -3},   {"max", 5, 5, kProgram, 5},
      {"MIN", 1, 2, kProgram, 1},         {"MIN", 2, 1, kProgram, 1},
      {"min", -kInf, 0, kCalculator, -kInf},
      {"MAX", kNan, 5, kProgram, kNan},   {"MAX", 5, kNan, kProgram, 5},
      {"MIN", kNan, 5, kProgram, 5},      {"MIN", 5, kNan, kProgram, kNan},
      {"log", 8, 2, kCalculator, 3},      {"LOG", 1000, 10, kCalculator, 3},
      {"log", 2, 8, kCalculator, 1.0 / 3}, {"log", 5, 1, kCalculator, kInf},
      {"log", -8, 2, kCalculator, kNan},
      {"LOG", 8, 2, kProgram, 0},         {"_LOC", 8, 2, kProgram, 0},
      {"_loc", 8, 2, kProgram, 0},        {"SIN", 1, 2, kProgram, 0},
  };
  for (const auto& c : cases) {
    ExpectClose(ApplyFunction2(Str255(c.name), c.a, c.b, c.lowerCaseDialect), c.expected,
                std::string(c.name) + "(" + std::to_string(c.a) + "," + std::to_string(c.b) + ")");
  }
}

// Some rows differ from std::pow, which gives infinity for (-2)^infinity and 1 for (-1)^infinity
// where NaN is expected here, so a plain call to it cannot replace Power. 1e300 is a whole, even
// number, hence the positive infinity for (-2)^1e300.
TEST(Power, GivesTheRealValueWithTheSignOfANegativeBase) {
  const BinaryCase cases[] = {
      // exponents 0 and 1 are exact, whatever the base
      {"", 2, 0, false, 1},          {"", 0, 0, false, 1},          {"", kNan, 0, false, 1},
      {"", kInf, 0, false, 1},       {"", -2, 1, false, -2},        {"", kNan, 1, false, kNan},
      {"", -kInf, 1, false, -kInf},
      // positive bases
      {"", 2, 3, false, 8},          {"", 2, -2, false, 0.25},      {"", 9, 0.5, false, 3},
      {"", 10, 400, false, kInf},    {"", 10, -400, false, 0},      {"", 2, kNan, false, kNan},
      {"", 2, kInf, false, kInf},    {"", 0.5, kInf, false, 0},     {"", 2, -kInf, false, 0},
      {"", kInf, 2, false, kInf},    {"", kInf, -1, false, 0},      {"", kNan, 2, false, kNan},
      // negative bases, whole exponents: the sign follows the parity
      {"", -2, 3, false, -8},        {"", -1, 3, false, -1},        {"", -2, 2, false, 4},
      {"", -2, -1, false, -0.5},     {"", -2, -2, false, 0.25},     {"", -3, 5, false, -243},
      {"", -10, 400, false, kInf},   {"", -10, 401, false, -kInf},  {"", -10, -401, false, 0},
      {"", -kInf, 3, false, -kInf},  {"", -kInf, 2, false, kInf},   {"", -2, 1e300, false, kInf},
      // negative bases, other exponents: no real value
      {"", -8, 0.5, false, kNan},    {"", -8, 1.0 / 3, false, kNan}, {"", -4, -0.5, false, kNan},
      {"", -2, kNan, false, kNan},   {"", -2, kInf, false, kNan},   {"", -1, kInf, false, kNan},
      {"", -0.5, kInf, false, 0},    {"", -kInf, 0.5, false, kNan},
      // zero
      {"", 0, 2, false, 0},          {"", 0, -1, false, kInf},      {"", 0, 0.5, false, 0},
      {"", 0, kInf, false, 0},       {"", 0, -kInf, false, kInf},
  };
  for (const auto& c : cases) {
    ExpectClose(Power(c.a, c.b), c.expected,
                std::to_string(c.a) + "^" + std::to_string(c.b));
  }
}

// The seed starts at 0; a draw sets it to seed * 134775813 + 1 and returns it divided by 2^32. So
// the seeds run 0, 1, 134775814. Dividing by a power of two is exact here, which permits
// EXPECT_EQ.
TEST(RandomGenerator, FirstValuesAfterStartAreAlwaysTheSame) {
  RandomGenerator fresh;
  EXPECT_EQ(ApplyFunction0(Str255("RND"), fresh), 1.0 / 4294967296.0);
  EXPECT_EQ(ApplyFunction0(Str255("rnd"), fresh), 134775814.0 / 4294967296.0);
  RandomGenerator again;
  EXPECT_EQ(again.Next(), 1.0 / 4294967296.0);
  EXPECT_EQ(again.seed, 1u);
}

TEST(RandomGenerator, StateWrapsModuloTwoToThe32) {
  RandomGenerator g;
  g.seed = 0xFFFFFFFFu;
  // (2^32 - 1) * 134775813 + 1 = 1 - 134775813 (mod 2^32)
  EXPECT_EQ(g.Next(), 4160191484.0 / 4294967296.0);
  EXPECT_EQ(g.seed, 4160191484u);
  double value = g.Next();
  EXPECT_GE(value, 0.0);
  // The upper bound is exclusive: even the largest seed gives (2^32 - 1) / 2^32, which a double
  // holds as a value below 1.
  EXPECT_LT(value, 1.0);
}

TEST(RandomGenerator, OtherNamesDoNotDraw) {
  RandomGenerator g;
  EXPECT_EQ(ApplyFunction0(Str255("SIN"), g), 0);
  EXPECT_EQ(ApplyFunction0(Str255("RNDX"), g), 0);
  EXPECT_EQ(g.seed, 0u);
}

// The multiplier is odd, so different seeds have different successors and seed 0 alone leads to
// 1/2^32. The check therefore proves that Randomize moved the seed away from 0.
TEST(RandomGenerator, RandomizeLeavesTheStartUpSequence) {
  RandomGenerator g;
  g.Randomize();
  // Only a clock reading with all low 32 bits zero could give the start-up value.
  EXPECT_NE(g.Next(), 1.0 / 4294967296.0);
}

}  // namespace
}  // namespace orvanta
