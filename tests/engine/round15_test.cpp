#include "engine/round15.h"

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

#include "engine/fp_environment.h"
#include "engine/number_text.h"
#include "random_counts.h"

namespace orvanta {
namespace {

using testing_support::RandomCount;

const double kInf = std::numeric_limits<double>::infinity();

double ThroughText(double x) { return TextToNumber(NumberToText(x)); }

// Same double as the text round trip, bit for bit; any NAN for a NAN.
bool SameAsText(double x, double& expected, double& actual) {
  expected = ThroughText(x);
  actual = Round15(x);
  if (std::isnan(expected)) return std::isnan(actual);
  return std::bit_cast<uint64_t>(expected) == std::bit_cast<uint64_t>(actual);
}

std::string Describe(double x, double expected, double actual) {
  char text[160];
  std::snprintf(text, sizeof text, "x = %.17g (%a): text path %.17g (%a), Round15 %.17g (%a)", x,
                x, expected, expected, actual, actual);
  return text;
}

// Compares many values and reports the first few that differ, with a count.
class Comparison {
 public:
  void Check(double x) {
    ++checked_;
    double expected, actual;
    if (SameAsText(x, expected, actual)) return;
    if (++failures_ <= kShown) ADD_FAILURE() << Describe(x, expected, actual);
  }
  void CheckBothSigns(double x) {
    Check(x);
    Check(-x);
  }
  void ExpectNoFailures(const char* family) const {
    EXPECT_EQ(0, failures_) << family << ": " << failures_ << " of " << checked_ << " differ";
  }
  long checked() const { return checked_; }

 private:
  static constexpr long kShown = 10;
  long checked_ = 0;
  long failures_ = 0;
};

// The double nearest to a decimal text.
double Decimal(const std::string& text) {
  double value = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// x and the doubles one and two steps away on either side.
std::vector<double> WithNeighbours(double x) {
  const double below = std::nextafter(x, -kInf);
  const double above = std::nextafter(x, kInf);
  return {std::nextafter(below, -kInf), below, x, above, std::nextafter(above, kInf)};
}

class Round15Test : public ::testing::Test {
 protected:
  void SetUp() override { InitFloatingPoint(); }
};

// ------------------------------------------------------------ fixed cases

TEST_F(Round15Test, KnownValues) {
  struct Case {
    double x;
    double expected;
  };
  const Case cases[] = {
      {1.0 / 3.0, 0.333333333333333},
      {2.0 / 3.0, 0.666666666666667},
      {0.1, 0.1},
      {123456789012345.5, 123456789012346.0},
      {123456789012345678.0, 123456789012346000.0},
      {1e15 + 1, 1e15},
      {9.999999999999995e22, 1e23},
      {2.664622544877155, 2.66462254487716},  // the 18-digit expansion ends in 500
      {DBL_MAX, kInf},
      {-DBL_MAX, -kInf},
      {5e-324, 5e-324},
  };
  for (const auto& c : cases) {
    double expected, actual;
    EXPECT_TRUE(SameAsText(c.x, expected, actual)) << Describe(c.x, expected, actual);
    EXPECT_EQ(std::bit_cast<uint64_t>(c.expected), std::bit_cast<uint64_t>(actual))
        << Describe(c.x, c.expected, actual);
  }
}

TEST_F(Round15Test, SpecialValues) {
  // Zero is written without a sign: -0 comes back as 0.
  EXPECT_EQ(0u, std::bit_cast<uint64_t>(Round15(0.0)));
  EXPECT_EQ(0u, std::bit_cast<uint64_t>(Round15(-0.0)));
  EXPECT_EQ(kInf, Round15(kInf));
  EXPECT_EQ(-kInf, Round15(-kInf));
  // Every NAN, whatever its sign and payload, reads back as the processor's own.
  const double nans[] = {NotANumber(), std::numeric_limits<double>::quiet_NaN(),
                         -std::numeric_limits<double>::quiet_NaN(),
                         std::bit_cast<double>(uint64_t{0x7FF0000000000001})};
  for (double nan : nans) {
    EXPECT_TRUE(std::isnan(Round15(nan)));
    EXPECT_EQ(std::bit_cast<uint64_t>(NotANumber()), std::bit_cast<uint64_t>(Round15(nan)));
  }
}

TEST_F(Round15Test, BoundaryValuesMatchTheTextPath) {
  Comparison comparison;
  const double singles[] = {0.0,
                            1.0,
                            0.1,
                            1.0 / 3.0,
                            2.0 / 3.0,
                            1e15 - 1,
                            1e15,
                            1e15 + 1,
                            1e15 - 0.5,
                            1e15 + 2,
                            1e16,
                            123456789012345.5,
                            999999999999999.5,
                            0.5e-323,
                            std::nextafter(0.0, 1.0) * 3,
                            DBL_MIN,
                            std::nextafter(DBL_MIN, 0.0),
                            std::nextafter(DBL_MIN, 1.0),
                            DBL_MAX,
                            std::nextafter(DBL_MAX, 0.0),
                            Decimal("1.79769313486231e308"),
                            Decimal("1.797693134862315e308"),
                            kInf,
                            NotANumber(),
                            std::ldexp(1.0, 53),
                            std::ldexp(1.0, 53) + 2,
                            std::ldexp(1.0, 63),
                            std::ldexp(1.0, 64),
                            std::ldexp(1.0, 122),
                            std::ldexp(1.0, -30)};
  for (double x : singles) {
    for (double near : WithNeighbours(x)) comparison.CheckBothSigns(near);
  }
  // Each power of ten with the doubles around it, among them the largest one
  // below it; and the values that round up to it from 15 nines.
  for (int k = -30; k <= 30; ++k) {
    const std::string exponent = "e" + std::to_string(k);
    for (const char* digits : {"1", "9.99999999999999", "9.999999999999995", "9.9999999999999949",
                               "9.99999999999999499", "9.999999999999999"}) {
      for (double near : WithNeighbours(Decimal(digits + exponent))) comparison.CheckBothSigns(near);
    }
  }
  // Largest and smallest powers of ten, where the text path overflows and
  // reaches the subnormals.
  for (int k : {-324, -323, -320, -310, -308, -307, 300, 307, 308}) {
    for (const char* digits : {"1", "9.999999999999995", "4.9406564584124654", "1.7976931348623157"}) {
      const double x = Decimal(digits + ("e" + std::to_string(k)));
      for (double near : WithNeighbours(x)) comparison.CheckBothSigns(near);
    }
  }
  // Every power of two, where the decimal exponent is guessed from the binary
  // one, with its neighbours.
  for (int k = -1074; k <= 1023; ++k) {
    for (double near : WithNeighbours(std::ldexp(1.0, k))) comparison.CheckBothSigns(near);
  }
  // Decimal halves at the 15th and 16th digit: exact in binary where the
  // fraction allows it, otherwise the doubles next to the decimal.
  const char* halves[] = {"12345678901234.5",  "12345678901234.25", "1234567890123.125",
                          "99999999999999.75", "1234567890123.455", "1.000000000000005",
                          "1.0000000000000005", "2.5e-5",           "1.234567890123455e20",
                          "1.2345678901234565e-7", "4.999999999999995", "5.000000000000005e30",
                          "8.6978007238244750", "6.0886222931304550"};
  for (const char* text : halves) {
    for (double near : WithNeighbours(Decimal(text))) comparison.CheckBothSigns(near);
  }
  comparison.ExpectNoFailures("boundary values");
  EXPECT_GT(comparison.checked(), 20000);
}

// ------------------------------------------------------------ random values

// Every bit pattern equally likely: mostly very large and very small values.
TEST_F(Round15Test, RandomBitPatterns) {
  std::mt19937_64 rng(20261220);
  Comparison comparison;
  for (long i = 0; i < RandomCount(1000000); ++i) comparison.Check(std::bit_cast<double>(rng()));
  comparison.ExpectNoFailures("bit patterns");
}

// Every binary exponent equally likely, normal and subnormal, random mantissa.
TEST_F(Round15Test, RandomBinaryExponents) {
  std::mt19937_64 rng(7);
  std::uniform_int_distribution<uint64_t> biased(0, 2046);
  Comparison comparison;
  for (long i = 0; i < RandomCount(1000000); ++i) {
    const uint64_t bits = (rng() & 0x800FFFFFFFFFFFFFull) | (biased(rng) << 52);
    comparison.Check(std::bit_cast<double>(bits));
  }
  comparison.ExpectNoFailures("binary exponents");
}

// The magnitudes a computation usually produces, 1e-12 to 1e40: most of them
// go the binary way.
TEST_F(Round15Test, RandomCommonMagnitudes) {
  std::mt19937_64 rng(99);
  std::uniform_int_distribution<uint64_t> biased(1023 - 40, 1023 + 133);
  Comparison comparison;
  for (long i = 0; i < RandomCount(2000000); ++i) {
    const uint64_t bits = (rng() & 0x800FFFFFFFFFFFFFull) | (biased(rng) << 52);
    comparison.Check(std::bit_cast<double>(bits));
  }
  comparison.ExpectNoFailures("common magnitudes");
}

// Doubles nearest to decimals of 15 and 16 digits, and to 15 digits followed
// by the tails where the rounding of the text turns (5, 4995, 49949...),
// at every decimal exponent.
TEST_F(Round15Test, RandomDecimals) {
  std::mt19937_64 rng(4242);
  std::uniform_int_distribution<uint64_t> fifteen(100000000000000ull, 999999999999999ull);
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> anyExponent(-324, 308);
  std::uniform_int_distribution<int> commonExponent(-12, 40);
  const char* tails[] = {"", "5", "4995", "49949", "49951", "9995", "50001", "4999999"};
  std::uniform_int_distribution<size_t> tail(0, std::size(tails) - 1);
  Comparison comparison;
  for (long i = 0; i < RandomCount(2000000); ++i) {
    std::string text = std::to_string(fifteen(rng));
    if (i % 3 == 0) {
      text += static_cast<char>('0' + digit(rng));  // 16 digits
    } else if (i % 3 == 1) {
      text += tails[tail(rng)];
    }
    const int exponent = (i % 4 == 0 ? anyExponent(rng) : commonExponent(rng)) -
                         static_cast<int>(text.size()) + 1;
    text += "e" + std::to_string(exponent);
    comparison.CheckBothSigns(Decimal(text));
  }
  comparison.ExpectNoFailures("decimals");
}


// ------------------------------------------------------------ the two ways

// Round15 decides most values by a scaled double product and leaves the rest to
// the decimal expansion; both must give the same bits everywhere the scaled way
// is taken: 2^-26 up to 10^15, log-uniform and uniform, and the doubles around
// every place where the 15th digit turns (a fraction of 0.4995 at that digit).
// The product's error is found with and without a fused multiply-add, whichever
// this processor takes: both ways are checked.
TEST_F(Round15Test, ScaledProductMatchesTheExpansion) {
  std::mt19937_64 rng(31337);
  std::uniform_real_distribution<double> exponent(-26 * 0.30103, 15.0);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::uniform_int_distribution<uint64_t> fourteen(10000000000000ull, 99999999999999ull);
  std::uniform_int_distribution<int> decade(-8, 0);
  long checked = 0, failures = 0;
  auto check = [&](double x) {
    ++checked;
    const double reference = Round15ByExpansion(x);
    for (double fast : {Round15(x), Round15Unfused(x)}) {
      if (std::bit_cast<uint64_t>(fast) != std::bit_cast<uint64_t>(reference) && ++failures <= 10) {
        ADD_FAILURE() << Describe(x, reference, fast);
      }
    }
  };
  for (long i = 0; i < RandomCount(1000000); ++i) {
    const double x = std::pow(10.0, exponent(rng));
    check(x);
    check(-x);
    check(unit(rng));
    // 15 digits and the tail 4995 (exactly the turning point in decimal, never
    // in binary), then the doubles nearest to it on both sides.
    const std::string text = std::to_string(fourteen(rng)) + "4995e" + std::to_string(decade(rng) - 4);
    for (double near : WithNeighbours(Decimal(text))) check(near);
  }
  EXPECT_EQ(0, failures) << failures << " of " << checked << " differ";
}

// Round15OfNeighbourhood answers only what x and both of its neighbours carry
// to, and answers it for most values.
TEST_F(Round15Test, NeighbourhoodCarriesAsEachNeighbour) {
  std::mt19937_64 rng(2718);
  std::uniform_real_distribution<double> exponent(-30.0, 30.0);
  std::uniform_int_distribution<uint64_t> biased(0, 2046);
  long decided = 0, tried = 0, failures = 0;
  auto check = [&](double x) {
    ++tried;
    double carried = 0;
    if (!Round15OfNeighbourhood(x, carried)) return;
    ++decided;
    for (double near : {std::nextafter(x, -kInf), x, std::nextafter(x, kInf)}) {
      if (std::bit_cast<uint64_t>(Round15(near)) != std::bit_cast<uint64_t>(carried) && ++failures <= 10) {
        ADD_FAILURE() << "around " << Describe(x, Round15(near), carried);
      }
    }
  };
  for (long i = 0; i < RandomCount(500000); ++i) {
    check(std::pow(10.0, exponent(rng)));
    check(-std::pow(10.0, exponent(rng)));
    check(std::bit_cast<double>((rng() & 0x800FFFFFFFFFFFFFull) | (biased(rng) << 52)));
  }
  for (double x : {1.0, 0.1, 1e14, 1e14 + 1, 1e15 - 1, 1e15, 0x1p-26, DBL_MIN, DBL_MAX, 5e-324}) {
    for (double near : WithNeighbours(x)) check(near);
  }
  EXPECT_EQ(0, failures);
  // One value in about five has a rounding point between its neighbours.
  EXPECT_GT(decided, tried * 7 / 10);
  double carried = 1;
  for (double x : {0.0, -0.0, kInf, -kInf, NotANumber()}) {
    EXPECT_FALSE(Round15OfNeighbourhood(x, carried)) << x;
  }
  // The neighbours of 0.1234567890123445 carry to ...344 and ...345.
  EXPECT_FALSE(Round15OfNeighbourhood(Decimal("0.12345678901234449999"), carried));
}

}  // namespace
}  // namespace orvanta
