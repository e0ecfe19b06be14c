#include "engine/carried_functions.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/builtins.h"
#include "engine/fp_environment.h"
#include "engine/round15.h"
#include "random_counts.h"

namespace orvanta {
namespace {

using testing_support::RandomCount;

const double kInf = std::numeric_limits<double>::infinity();

// What the engine computed before the double ways: the long double function,
// narrowed, carried.
double Reference(Function1 f, double x) { return Round15(ApplyFunction1(f, x)); }

struct Named {
  Function1 function;
  const char* name;
};
const Named kFastFunctions[] = {{Function1::kSin, "SIN"},
                                {Function1::kCos, "COS"},
                                {Function1::kTan, "TAN"},
                                {Function1::kExp, "EXP"},
                                {Function1::kLn, "LOG"}};

// Compares many arguments of one function and reports the first few that differ.
class Comparison {
 public:
  explicit Comparison(const Named& f) : f_(f) {}
  void Check(double x) {
    ++checked_;
    const double expected = Reference(f_.function, x);
    const double actual = CarriedFunction1(f_.function, x);
    if (std::bit_cast<uint64_t>(expected) == std::bit_cast<uint64_t>(actual)) return;
    if (++failures_ <= 10) {
      char text[200];
      std::snprintf(text, sizeof text, "%s(%.17g = %a): long double %.17g, carried %.17g", f_.name, x, x,
                    expected, actual);
      ADD_FAILURE() << text;
    }
  }
  ~Comparison() { EXPECT_EQ(0, failures_) << f_.name << ": " << failures_ << " of " << checked_ << " differ"; }

 private:
  Named f_;
  long checked_ = 0;
  long failures_ = 0;
};

double Decimal(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

class CarriedFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override { InitFloatingPoint(); }
};

// Arguments spread evenly, over magnitudes, and the whole numbers a FOR loop
// gives, for every function with a double way.
TEST_F(CarriedFunctionsTest, RandomArgumentsCarryAsTheLongDoubleFunction) {
  for (const Named& f : kFastFunctions) {
    std::mt19937_64 rng(static_cast<uint64_t>(f.function) * 7919);
    std::uniform_real_distribution<double> uniform(-10.0, 10.0);
    std::uniform_real_distribution<double> exponent(-300.0, 300.0);
    std::uniform_real_distribution<double> smallExponent(-20.0, 3.0);
    std::uniform_int_distribution<int64_t> whole(1, 100000000);
    Comparison comparison(f);
    for (long i = 0; i < RandomCount(200000); ++i) {
      comparison.Check(uniform(rng));
      const double wide = std::pow(10.0, exponent(rng));
      comparison.Check(wide);
      comparison.Check(-wide);
      comparison.Check(std::pow(10.0, smallExponent(rng)) * (i % 2 ? 1 : -1));
      comparison.Check(static_cast<double>(whole(rng)));
      comparison.Check(static_cast<double>(i + 1));
    }
  }
}

// Arguments whose results lie next to a point where the 15th digit turns: the
// result 15 digits and a tail of 4995, 5 or 49999, mapped back through the
// inverse function; most of these go to the long double function.
TEST_F(CarriedFunctionsTest, ResultsNearRoundingPointsCarryAsTheLongDoubleFunction) {
  std::mt19937_64 rng(4995);
  std::uniform_int_distribution<uint64_t> fourteen(10000000000000ull, 99999999999999ull);
  std::uniform_int_distribution<int> decade(-12, 12);
  const char* tails[] = {"4995", "5", "49999", "50001", "4994"};
  Comparison sine(kFastFunctions[0]), cosine(kFastFunctions[1]), tangent(kFastFunctions[2]),
      exponential(kFastFunctions[3]), logarithm(kFastFunctions[4]);
  for (long i = 0; i < RandomCount(150000); ++i) {
    const std::string digits = std::to_string(fourteen(rng)) + tails[i % std::size(tails)];
    // A result in (0.1, 1): as sine and cosine give it.
    const double fraction = Decimal("0." + digits);
    const double value = Decimal(digits + "e" + std::to_string(decade(rng) - 18));
    for (double near : {std::nextafter(fraction, 0.0), fraction, std::nextafter(fraction, 1.0)}) {
      sine.Check(std::asin(near));
      sine.Check(std::asin(near) + 2 * M_PI * static_cast<double>(i % 1000));
      cosine.Check(std::acos(near));
      cosine.Check(-std::acos(near) - 2 * M_PI * static_cast<double>(i % 1000));
    }
    tangent.Check(std::atan(value));
    exponential.Check(std::log(value));
    logarithm.Check(std::exp(Decimal(digits.substr(0, 3) + "." + digits.substr(3) + "e-2")));
    logarithm.Check(value);
  }
}

TEST_F(CarriedFunctionsTest, SpecialArgumentsCarryAsTheLongDoubleFunction) {
  const double specials[] = {0.0, -0.0, kInf, -kInf, NotANumber(), DBL_MAX, -DBL_MAX, DBL_MIN,
                             5e-324, -5e-324, 1e-300, 1e22, 1e300, 0x1p1023, 709.78, 709.79,
                             -708.39, -745.13, -745.14, -1000, 1000, M_PI, M_PI / 2, M_PI / 4,
                             1.0, -1.0, 2.0, 0.5, 1e15, 1e15 + 1};
  for (const Named& f : kFastFunctions) {
    Comparison comparison(f);
    for (double x : specials) {
      for (double near : {std::nextafter(x, -kInf), x, std::nextafter(x, kInf)}) comparison.Check(near);
    }
  }
}

// The lookup by name gives what the function gives, for every one-argument
// name, including those that have no double way.
TEST_F(CarriedFunctionsTest, ByNameEveryFunctionCarriesItsLongDoubleResult) {
  const char* names[] = {"sin", "COS", "tan", "exp", "ln", "LOG", "abs", "atn", "sqr", "int", "fix",
                         "sgn", "log2", "log10", "ctg", "sh", "ch", "th", "-", "~", "nosuch"};
  const double arguments[] = {0.3, -2.5, 1e7 + 0.5, 123456.789, -0.0, 40.0};
  for (const char* name : names) {
    for (bool lowerCase : {false, true}) {
      for (double x : arguments) {
        const double expected = Round15(ApplyFunction1(Str255(name), x, lowerCase));
        const double actual = CarriedFunction1(Str255(name), x, lowerCase);
        EXPECT_EQ(std::bit_cast<uint64_t>(expected), std::bit_cast<uint64_t>(actual))
            << name << "(" << x << ") lower case " << lowerCase;
      }
    }
  }
}

}  // namespace
}  // namespace orvanta
