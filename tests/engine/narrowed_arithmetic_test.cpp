#include "engine/narrowed_arithmetic.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <string>

#include "engine/fp_environment.h"
#include "random_counts.h"

namespace orvanta {
namespace {

using testing_support::RandomCount;

// The operations as the text path computes them.
double LongDoubleSum(double x, double y) { return static_cast<double>(static_cast<long double>(x) + y); }
double LongDoubleDifference(double x, double y) { return static_cast<double>(static_cast<long double>(x) - y); }
double LongDoubleProduct(double x, double y) { return static_cast<double>(static_cast<long double>(x) * y); }
double LongDoubleQuotient(double x, double y) { return static_cast<double>(static_cast<long double>(x) / y); }

struct Operation {
  const char* name;
  double (*narrowed)(double, double);
  double (*reference)(double, double);
};

void PrintTo(const Operation& op, std::ostream* out) { *out << op.name; }

const Operation kOperations[] = {
    {"+", NarrowedSum, LongDoubleSum},
    {"-", NarrowedDifference, LongDoubleDifference},
    {"*", NarrowedProduct, LongDoubleProduct},
    {"/", NarrowedQuotient, LongDoubleQuotient},
};

// Bit for bit the same double (any NAN for a NAN), over many operand pairs; the
// first few that differ are reported.
class Comparison {
 public:
  explicit Comparison(const Operation& op) : op_(op) {}
  void Check(double x, double y) {
    ++checked_;
    const double expected = op_.reference(x, y), actual = op_.narrowed(x, y);
    const bool same = std::isnan(expected) ? std::isnan(actual)
                                           : std::bit_cast<uint64_t>(expected) == std::bit_cast<uint64_t>(actual);
    if (same) return;
    if (++failures_ <= 5) {
      char text[200];
      std::snprintf(text, sizeof text, "%a %s %a: long double %a, narrowed %a", x, op_.name, y, expected, actual);
      ADD_FAILURE() << text;
    }
  }
  ~Comparison() { EXPECT_EQ(0, failures_) << op_.name << ": " << failures_ << " of " << checked_ << " differ"; }

 private:
  const Operation& op_;
  long checked_ = 0;
  long failures_ = 0;
};

// A double with the given count of significant bits (random ones) and binary
// exponent, either sign.
double WithBits(std::mt19937_64& rng, int bits, int exponent) {
  const uint64_t mantissa = (rng() >> (64 - bits)) | (uint64_t{1} << (bits - 1));
  const double value = std::ldexp(static_cast<double>(mantissa), exponent - bits + 1);
  return (rng() & 1) ? -value : value;
}

class NarrowedArithmeticTest : public ::testing::TestWithParam<Operation> {
 protected:
  void SetUp() override { InitFloatingPoint(); }
};

// Every bit pattern: infinities, NANs, subnormals, the ends of the range.
TEST_P(NarrowedArithmeticTest, RandomBitPatterns) {
  std::mt19937_64 rng(1);
  Comparison comparison(GetParam());
  for (long i = 0; i < RandomCount(1000000); ++i) {
    comparison.Check(std::bit_cast<double>(rng()), std::bit_cast<double>(rng()));
  }
}

// The magnitudes calculations meet, full mantissas.
TEST_P(NarrowedArithmeticTest, RandomCommonMagnitudes) {
  std::mt19937_64 rng(2);
  std::uniform_int_distribution<int> exponent(-60, 60);
  Comparison comparison(GetParam());
  for (long i = 0; i < RandomCount(1000000); ++i) {
    comparison.Check(WithBits(rng, 53, exponent(rng)), WithBits(rng, 53, exponent(rng)));
  }
}

// Short mantissas whose exact results need 54 to 70 bits: the long double result
// often lies on, or next to, a point halfway between two doubles, where rounding
// twice differs from rounding once.
TEST_P(NarrowedArithmeticTest, ResultsNearHalfwayPoints) {
  std::mt19937_64 rng(3);
  std::uniform_int_distribution<int> bits(20, 40);
  std::uniform_int_distribution<int> exponent(-8, 8);
  Comparison comparison(GetParam());
  for (long i = 0; i < RandomCount(1000000); ++i) {
    comparison.Check(WithBits(rng, bits(rng), exponent(rng)), WithBits(rng, bits(rng), exponent(rng)));
  }
}

// x and a y placed at, or within a few long double units of, half of x's unit
// and of the unit below a power of two: the sums round twice differently right
// there.
TEST(NarrowedSumTest, HalfwayPointsOfTheSum) {
  InitFloatingPoint();
  std::mt19937_64 rng(4);
  Comparison sum(kOperations[0]);
  Comparison difference(kOperations[1]);
  for (long i = 0; i < RandomCount(100000); ++i) {
    const double x = WithBits(rng, (i & 1) ? 53 : 1, static_cast<int>(rng() % 40) - 20);
    const double unit = std::fabs(x) - std::bit_cast<double>(std::bit_cast<uint64_t>(std::fabs(x)) - 1);
    for (int share : {-64, -8, -2, -1, 0, 1, 2, 8}) {
      for (double half : {unit / 2, unit / 4, unit}) {
        const double y = half + std::ldexp(unit, -12) * share + std::ldexp(unit, -30) * static_cast<double>(rng() % 3);
        sum.Check(x, y);
        sum.Check(x, -y);
        difference.Check(x, y);
      }
    }
  }
}

std::string OperationName(const ::testing::TestParamInfo<Operation>& info) {
  static const char* const kNames[] = {"Sum", "Difference", "Product", "Quotient"};
  return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Operations, NarrowedArithmeticTest, ::testing::ValuesIn(kOperations), OperationName);

}  // namespace
}  // namespace orvanta
