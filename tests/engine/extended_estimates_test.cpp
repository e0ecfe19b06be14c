#include "engine/extended_estimates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/fp_environment.h"
#include "random_counts.h"

namespace orvanta {
namespace {

using testing_support::RandomCount;

// How many units of the long double's last place a lies from b.
long double UnitsApart(long double a, long double b) {
  int exponent = 0;
  std::frexp(b, &exponent);
  return std::fabs(a - b) / std::ldexp(1.0L, exponent - 64);
}

class ExtendedEstimatesTest : public ::testing::Test {
 protected:
  void SetUp() override { InitFloatingPoint(); }
};

// Each estimate stays within its bound of the library's long double function
// (itself within a unit or two of the exact value), which carried_functions.cpp
// relies on; every table entry and every quarter turn is reached.
TEST_F(ExtendedEstimatesTest, StayWithinAFewUnitsOfTheLibraryFunctions) {
  std::mt19937_64 rng(1234);
  std::uniform_real_distribution<double> angle(-1e6, 1e6);
  std::uniform_real_distribution<double> smallAngle(-10, 10);
  std::uniform_real_distribution<double> exponent(-700, 700);
  std::uniform_real_distribution<double> smallExponent(-2, 2);
  long double worstSine = 0, worstCosine = 0, worstExponential = 0;
  for (long i = 0; i < RandomCount(300000); ++i) {
    for (double x : {angle(rng), smallAngle(rng), static_cast<double>(i)}) {
      long double value;
      if (ExtendedSine(x, false, value)) worstSine = std::max(worstSine, UnitsApart(value, std::sin(static_cast<long double>(x))));
      if (ExtendedSine(x, true, value)) worstCosine = std::max(worstCosine, UnitsApart(value, std::cos(static_cast<long double>(x))));
    }
    for (double x : {exponent(rng), smallExponent(rng), -static_cast<double>(i) / 1e5}) {
      long double value;
      ASSERT_TRUE(ExtendedExponential(x, value)) << x;
      worstExponential = std::max(worstExponential, UnitsApart(value, std::exp(static_cast<long double>(x))));
    }
  }
  EXPECT_LE(worstSine, 8) << "sine";
  EXPECT_LE(worstCosine, 8) << "cosine";
  EXPECT_LE(worstExponential, 8) << "exponential";
}

TEST_F(ExtendedEstimatesTest, AnswerFalseWhereTheirBoundsDoNotHold) {
  long double value = 0;
  EXPECT_FALSE(ExtendedSine(0x1p30, false, value));
  EXPECT_FALSE(ExtendedSine(1e300, true, value));
  EXPECT_FALSE(ExtendedSine(NotANumber(), false, value));
  EXPECT_FALSE(ExtendedSine(0.0, false, value));  // a multiple of pi/2
  EXPECT_FALSE(ExtendedSine(1e-12, false, value));
  EXPECT_FALSE(ExtendedExponential(700.5, value));
  EXPECT_FALSE(ExtendedExponential(-1e9, value));
  EXPECT_FALSE(ExtendedExponential(NotANumber(), value));
  EXPECT_FALSE(ExtendedSine(M_PI / 2, true, value));  // the double nearest pi/2: a remainder of 6e-17
  EXPECT_TRUE(ExtendedSine(1.5, true, value));
  EXPECT_NEAR(0.0707372016677029, static_cast<double>(value), 1e-15);
}

}  // namespace
}  // namespace orvanta
