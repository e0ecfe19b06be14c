#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "engine/fp_environment.h"

namespace orvanta {
namespace {

const double kInf = std::numeric_limits<double>::infinity();

std::string Blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// Same value, telling -0 from 0 and accepting NAN for NAN.
void ExpectSameValue(double expected, double actual, const std::string& context) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << context;
    return;
  }
  EXPECT_EQ(expected, actual) << context;
  EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << context;
}

// ------------------------------------------------------------ environment

TEST(FloatingPointEnvironment, MasksExceptionsAndKeepsExtendedPrecision) {
  InitFloatingPoint();
  EXPECT_EQ(FE_TONEAREST, std::fegetround());

  volatile double zero = 0.0;
  volatile double big = DBL_MAX;
  EXPECT_EQ(kInf, 1.0 / zero);
  EXPECT_EQ(-kInf, -1.0 / zero);
  EXPECT_TRUE(std::isnan(zero / zero));
  EXPECT_EQ(kInf, big * 2.0);
  EXPECT_TRUE(std::isnan(std::sqrt(zero - 1.0)));

  volatile double tiny = 5e-324;  // denormals are neither flushed nor read as zero
  EXPECT_NE(0.0, tiny * 1.0);
  EXPECT_EQ(5e-324, (tiny * 4.0) / 4.0);

  // long double arithmetic keeps its 64-bit mantissa.
  volatile long double one = 1.0L;
  volatile long double small = std::ldexp(1.0L, -63);
  EXPECT_NE(one, one + small);
}

TEST(FloatingPointEnvironment, SpecialConstants) {
  InitFloatingPoint();
  EXPECT_EQ(kInf, kPlusInfinity);
  EXPECT_EQ(-kInf, kMinusInfinity);
  EXPECT_TRUE(std::isnan(NotANumber()));
}

// ------------------------------------------------------------ engine form

struct EngineCase {
  double value;
  const char* text;  // NumberToText(value)
  double readBack;   // TextToNumber(text)
};

TEST(NumberToText, EngineFormAndReadingBack) {
  const EngineCase cases[] = {
      {1.0 / 3.0, " 3.33333333333333E-0001", 0.333333333333333},
      {5.0, " 5.00000000000000E+0000", 5.0},
      {-0.0025, "-2.50000000000000E-0003", -0.0025},
      {0.0, " 0.00000000000000E+0000", 0.0},
      {-0.0, " 0.00000000000000E+0000", 0.0},
      {0.1, " 1.00000000000000E-0001", 0.1},
      {1e-300, " 1.00000000000000E-0300", 1e-300},
      {1.7e308, " 1.70000000000000E+0308", 1.7e308},
      {-1.7e308, "-1.70000000000000E+0308", -1.7e308},
      {5e-324, " 4.94065645841247E-0324", 5e-324},
      {3 * 5e-324, " 1.48219693752374E-0323", 3 * 5e-324},
      {123456789012345678.0, " 1.23456789012346E+0017", 123456789012346000.0},
      {32767.0, " 3.27670000000000E+0004", 32767.0},
      {kInf, "                   +Inf", kInf},
      {-kInf, "                   -Inf", -kInf},
      {std::numeric_limits<double>::quiet_NaN(), "                    Nan",
       std::numeric_limits<double>::quiet_NaN()},
  };
  for (const auto& c : cases) {
    const Str255 text = NumberToText(c.value);
    EXPECT_EQ(std::string(c.text), text.ToString()) << c.value;
    ExpectSameValue(c.readBack, TextToNumber(text), c.text);
  }
  // The processor's own NAN has its sign bit set; it is still written "Nan".
  EXPECT_EQ(Blanks(20) + "Nan", NumberToText(NotANumber()).ToString());
}

TEST(NumberToText, RoundsTheEighteenDigitExpansionHalfUp) {
  // These values lie just below a 16-digit decimal ending in 5, but their
  // 18-digit expansion ends in "500": the engine form rounds them up, where
  // rounding the binary value would go down.
  struct Case {
    double value;
    const char* text;
    const char* binaryRounding;
  };
  const Case cases[] = {
      {2.664622544877155, " 2.66462254487716E+0000", "2.66462254487715e+00"},
      {8.697800723824475, " 8.69780072382448E+0000", "8.69780072382447e+00"},
      {-6.088622293130455, "-6.08862229313046E+0000", "-6.08862229313045e+00"},
  };
  for (const auto& c : cases) {
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14e", c.value);
    ASSERT_EQ(std::string(c.binaryRounding), printed) << "not a tie of the expansion";
    EXPECT_EQ(std::string(c.text), NumberToText(c.value).ToString());
  }
}

// ------------------------------------------------------------ scientific form

struct ScientificCase {
  double value;
  int width;
  std::string text;
};

TEST(ScientificText, DigitsWidthAndRounding) {
  const ScientificCase cases[] = {
      // Width below 10 still gives 2 significant digits, and the text is not cut.
      {2.5, 6, " 2.5E+0000"},
      {2.5, 0, " 2.5E+0000"},
      {-1234.5, 5, "-1.2E+0003"},
      // Half up at the last digit shown, with a carry into the exponent.
      {0.125, 10, " 1.3E-0001"},
      {0.135, 10, " 1.4E-0001"},
      {9.999, 9, " 1.0E+0001"},
      {9.96, 10, " 1.0E+0001"},
      {1e-5, 12, " 1.000E-0005"},
      // Program format: width 20, 12 digits.
      {1.0 / 3.0, 20, " 3.33333333333E-0001"},
      // 18 digits at most; the rest of a wider field is blanks in front.
      {-1.0 / 3.0, 26, "-3.33333333333333315E-0001"},
      {5e-324, 26, " 4.94065645841246544E-0324"},
      {1e36, 30, Blanks(4) + " 1.00000000000000004E+0036"},
      {1.0 / 3.0, 255, Blanks(229) + " 3.33333333333333315E-0001"},
      {1.0, 300, Blanks(229) + " 1.00000000000000000E+0000"},
      // Special values right-justified, never cut.
      {kInf, 6, "  +Inf"},
      {-kInf, 2, "-Inf"},
      {std::numeric_limits<double>::quiet_NaN(), 255, Blanks(252) + "Nan"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, ScientificText(c.value, c.width).ToString()) << c.value << " width " << c.width;
  }
}

TEST(ScientificText, SpecialWordsReadBackAtEveryWidth) {
  const double values[] = {kInf, -kInf, NotANumber()};
  for (double v : values) {
    for (int width : {0, 3, 4, 10, 23, 255}) {
      const Str255 text = ScientificText(v, width);
      EXPECT_TRUE(IsNumberText(text)) << text.ToString();
      ExpectSameValue(v, TextToNumber(text), text.ToString());
    }
  }
}

// ------------------------------------------------------------ fixed form

struct FixedCase {
  double value;
  int width;
  int decimals;
  std::string text;
};

TEST(FixedText, RoundingSignAndJustification) {
  const FixedCase cases[] = {
      {-0.004, 6, 2, " -0.00"},
      {-0.005, 0, 2, "-0.01"},
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {0.7, 0, 0, "1"},
      {0.5, 0, 0, "1"},
      {0.49, 0, 0, "0"},
      {999.5, 0, 0, "1000"},
      {-12.5, 8, 0, "     -13"},
      {9.9951, 0, 2, "10.00"},
      {0.125, 0, 2, "0.13"},
      {3.14159, 6, 2, "  3.14"},
      {1234567.891, 6, 2, "1234567.89"},
      {123.456, 2, 1, "123.5"},  // longer than the width: not cut
      {0.0, 6, 2, "  0.00"},
      {-0.0, 0, 0, "0"},
      // The digit right after the last one written decides, even when it is
      // the value's first digit.
      {1e-5, 0, 4, "0.0000"},
      {5e-5, 0, 4, "0.0001"},
      // Digits come from the 18-digit expansion, rounded half up there.
      {1.005, 0, 2, "1.00"},
      {2.664622544877155, 0, 14, "2.66462254487716"},
      {1.5, 255, 2, Blanks(251) + "1.50"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, FixedText(c.value, c.width, c.decimals).ToString())
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

TEST(FixedText, MagnitudesNearTenToThe36) {
  const double justBelow = std::nextafter(1e36, 0.0);
  const double belowByFifteenDigits = 9.99999999999999e35;
  EXPECT_EQ("999999999999999000000000000000000000", FixedText(belowByFifteenDigits, 0, 0).ToString());
  EXPECT_EQ("-999999999999999000000000000000000000.00",
            FixedText(-belowByFifteenDigits, 0, 2).ToString());
  EXPECT_EQ("100000000000000000000000000000000000.0", FixedText(1e35, 0, 1).ToString());
  // From 1e36 on, and from where the carried digits round up to it: the scientific
  // form of the same width.
  EXPECT_EQ(" 1.0E+0036", FixedText(1e36, 0, 0).ToString());
  EXPECT_EQ(ScientificText(justBelow, 23), FixedText(justBelow, 23, 0));
  EXPECT_EQ(ScientificText(-1e36, 30), FixedText(-1e36, 30, 2));
  EXPECT_EQ(ScientificText(1e300, 23), FixedText(1e300, 23, 5));
  EXPECT_EQ("  +Inf", FixedText(kInf, 6, 2).ToString());
  EXPECT_EQ("-Inf", FixedText(-kInf, 0, 0).ToString());
  EXPECT_EQ("   Nan", FixedText(NotANumber(), 6, 2).ToString());
}

// A value is carried with 15 significant digits; the fixed form writes them and
// zeros after them, never the further digits of the double.
TEST(FixedText, WritesAtMostTheFifteenCarriedDigits) {
  const FixedCase cases[] = {
      {6.02e23, 0, 0, "602000000000000000000000"},
      {-6.02e23, 0, 0, "-602000000000000000000000"},
      {121932631112635269.0, 0, 0, "121932631112635000"},
      {-121932631112635269.0, 0, 2, "-121932631112635000.00"},
      {1e15, 0, 0, "1000000000000000"},
      {-1e15, 0, 0, "-1000000000000000"},
      {123456789012345.0, 0, 0, "123456789012345"},      // exact with 15 digits
      {123456789012345.0, 0, 2, "123456789012345.00"},
      {1234567890123456.0, 0, 0, "1234567890123460"},     // the 16th digit rounds
      {-9999999999999999.0, 0, 0, "-10000000000000000"},
      {1e16 + 2, 0, 0, "10000000000000000"},
      {1.5e20, 0, 0, "150000000000000000000"},
      {1e22, 0, 0, "10000000000000000000000"},
      {1e23, 0, 0, "100000000000000000000000"},
      {-1e23, 8, 0, "-100000000000000000000000"},
      {3.33333333333333e25, 0, 0, "33333333333333300000000000"},
      {1e30, 0, 0, "1000000000000000000000000000000"},
      {-1.23456789012345e30, 0, 1, "-1234567890123450000000000000000.0"},
      {0.1, 0, 20, "0.10000000000000000000"},
      {12345.6789, 0, 2, "12345.68"},                     // fewer places: as before
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, FixedText(c.value, c.width, c.decimals).ToString())
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

// Whole numbers below 10^18 are their own 18-digit expansion (written without
// the binary-to-decimal conversion): the texts of every digit count, at every
// width of the scientific form and in the fixed form, against the digits of the
// whole number rounded half up by hand.
std::string RoundedHalfUp(std::string digits, int keep) {
  // digits has 18 characters; the ones after keep become zeros.
  const bool up = digits[static_cast<size_t>(keep)] >= '5';
  for (size_t i = static_cast<size_t>(keep); i < digits.size(); ++i) digits[i] = '0';
  for (int i = keep - 1; up && i >= 0; --i) {
    if (digits[static_cast<size_t>(i)] != '9') {
      ++digits[static_cast<size_t>(i)];
      return digits;
    }
    digits[static_cast<size_t>(i)] = '0';
  }
  return up ? "1" + digits : digits;  // a carry out of the first digit: one more
}

TEST(NumberTexts, WholeNumbersOfEveryDigitCount) {
  std::mt19937_64 rng(18);
  int checked = 0;
  for (int count = 1; count <= 18; ++count) {
    for (int k = 0; k < 300; ++k) {
      uint64_t low = 1;
      for (int i = 1; i < count; ++i) low *= 10;
      uint64_t whole = low + rng() % (low * 9);
      if (k == 0) whole = low;          // 10^(count - 1)
      if (k == 1) whole = low * 10 - 1;  // all nines
      if (count == 1 && k == 2) whole = 0;
      const double value = static_cast<double>(whole);
      if (static_cast<uint64_t>(value) != whole) continue;  // not a double
      const std::string written = std::to_string(whole);
      const std::string expansion = written + std::string(18 - written.size(), '0');
      const int exponent = whole == 0 ? 0 : static_cast<int>(written.size()) - 1;
      for (double x : {value, -value}) {
        const std::string sign = x < 0 ? "-" : " ";
        for (int significant = 2; significant <= 18; ++significant) {
          std::string digits = RoundedHalfUp(expansion, significant);
          const int shown = exponent + (digits.size() > 18 ? 1 : 0);
          char exponentText[8];
          std::snprintf(exponentText, sizeof exponentText, "E+%04d", shown);
          const std::string expected =
              sign + digits.substr(0, 1) + "." + digits.substr(1, static_cast<size_t>(significant - 1)) + exponentText;
          ASSERT_EQ(expected, ScientificText(x, significant + 8).ToString()) << whole;
        }
        const std::string carried = RoundedHalfUp(expansion, 15);
        const std::string integer = carried.substr(0, carried.size() - 18 + written.size());
        const std::string fixedSign = x < 0 ? "-" : "";
        ASSERT_EQ(fixedSign + integer, FixedText(x, 0, 0).ToString()) << whole;
        ASSERT_EQ(fixedSign + integer + ".00", FixedText(x, 0, 2).ToString()) << whole;
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 18 * 2 * 250);
}

TEST(FixedText, UpTo216Decimals) {
  const std::string third = "0.333333333333333" + std::string(201, '0');
  EXPECT_EQ(third, FixedText(1.0 / 3.0, 0, 216).ToString());
  EXPECT_EQ(third, FixedText(1.0 / 3.0, 0, 300).ToString());  // taken as 216

  const std::string lastPlace = "0." + std::string(215, '0') + "1";
  EXPECT_EQ(lastPlace, FixedText(1e-216, 0, 216).ToString());
  EXPECT_EQ(lastPlace, FixedText(5e-217, 0, 216).ToString());
  EXPECT_EQ("0." + std::string(216, '0'), FixedText(4e-217, 0, 216).ToString());
  EXPECT_EQ("0." + std::string(216, '0'), FixedText(5e-324, 0, 216).ToString());

  // The longest text: sign, 36 integer digits, point, 216 decimals.
  const Str255 longest = FixedText(-9.99999999999999e35, 0, 216);
  EXPECT_EQ(254, longest.Length());
  EXPECT_EQ("-999999999999999000000000000000000000." + std::string(216, '0'), longest.ToString());
}

// ------------------------------------------------------------ reading

struct ReadCase {
  const char* text;
  double value;
  bool isNumber;
};

TEST(TextToNumber, ReadsNumbersWordsAndPartialTexts) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const ReadCase cases[] = {
      {" 1.5e3 ", 1500.0, true},
      {"-2.5E-3", -0.0025, true},
      {"+7", 7.0, true},
      {"007.250", 7.25, true},
      {".5", 0.5, true},
      {"5.", 5.0, true},
      {"1.E2", 100.0, true},
      {"-.5e+1", -5.0, true},
      {"1e+0000", 1.0, true},
      {".", 0.0, true},
      {"E5", 0.0, true},
      {"e5", 0.0, true},
      {"inf", kInf, true},
      {" +Inf", kInf, true},
      {"-INF ", -kInf, true},
      {"nan", nan, true},
      {"                    Nan", nan, true},
      {"1e400", kInf, true},
      {"-1e400", -kInf, true},
      {"0.001e309", 1e306, true},
      {"1e-400", 0.0, true},
      {"-1e-400", -0.0, true},
      {"1e99999999999999999999", kInf, true},
      {"4.94065645841247E-0324", 5e-324, true},
      // Not read to the end: the number part's digits read so far, as a whole number.
      {"12.5X", 125.0, false},
      {"-3X", 3.0, false},
      {"ABC", 0.0, false},
      {"1D3", 1.0, false},
      {"1e", 1.0, false},
      {"1e+", 1.0, false},
      {"2.5e7Q", 25.0, false},
      {"1.2.3", 12.0, false},
      {"12 34", 12.0, false},
      {"-NAN", 0.0, false},
      {"INFINITY", 0.0, false},
      {"1,5", 1.0, false},
      {"", 0.0, false},
      {"   ", 0.0, false},
  };
  for (const auto& c : cases) {
    ExpectSameValue(c.value, TextToNumber(c.text), c.text);
    EXPECT_EQ(c.isNumber, IsNumberText(c.text)) << '"' << c.text << '"';
  }
}

TEST(TextToNumber, LongTexts) {
  // 255 digits: read exactly as the nearest double.
  const std::string digits(255, '9');
  EXPECT_EQ(1e255, TextToNumber(digits));
  const std::string small = "." + std::string(253, '0') + "1";
  EXPECT_TRUE(IsNumberText(small));
  EXPECT_EQ(1e-254, TextToNumber(small));
  // Beyond the range only through the exponent, with leading zeros counted.
  EXPECT_EQ(0.0, TextToNumber("0." + std::string(200, '0') + "1e-200"));
  EXPECT_EQ(kInf, TextToNumber("0.001e312"));
  EXPECT_EQ(-kInf, TextToNumber("-" + std::string(100, '0') + "1" + std::string(100, '0') + "e209"));
  // A long partial text still gives its digits read so far.
  const std::string partial = std::string(250, '1') + "x";
  EXPECT_FALSE(IsNumberText(partial));
  EXPECT_DOUBLE_EQ(std::strtod(std::string(250, '1').c_str(), nullptr), TextToNumber(partial));
}

TEST(NumberPrefixLength, LongestStartThatReads) {
  const struct {
    const char* text;
    int length;
  } cases[] = {
      {"12.5E+3X", 7}, {"1e+", 1}, {"1e+x", 1}, {".5", 2}, {"abc", 0},
      {"1.2.3", 3},    {"-", 1},   {"2D3", 1},  {"", 0},   {"3e-12*x", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(c.length, NumberPrefixLength(c.text)) << c.text;
}

// ------------------------------------------------------------ random inputs

// Bytes drawn mostly from what number texts are made of, so that the
// random texts reach deep into the grammar.
std::string RandomText(std::mt19937_64& rng) {
  static const char kAlphabet[] = "0123456789.+-eEdD iInNaAfF";
  std::uniform_int_distribution<int> length(0, 30);
  std::uniform_int_distribution<int> pick(0, sizeof kAlphabet - 2);
  std::uniform_int_distribution<int> anyByte(0, 255);
  std::bernoulli_distribution wild(0.1);
  std::string s;
  const int n = length(rng);
  for (int i = 0; i < n; ++i) s += static_cast<char>(wild(rng) ? anyByte(rng) : kAlphabet[pick(rng)]);
  return s;
}

TEST(TextToNumber, RandomTextsAgreeWithTheGrammar) {
  std::mt19937_64 rng(20240611);
  for (int i = 0; i < 200000; ++i) {
    const std::string s = RandomText(rng);
    const double value = TextToNumber(s);
    const bool number = IsNumberText(s);
    std::string trimmed = s;
    trimmed.erase(0, trimmed.find_first_not_of(' '));
    trimmed.erase(trimmed.find_last_not_of(' ') + 1);
    if (!number) {
      // Digits only, taken as a whole number.
      ASSERT_TRUE(value >= 0 && value == std::floor(value)) << '"' << s << '"' << " gave " << value;
      continue;
    }
    ASSERT_EQ(static_cast<int>(trimmed.size()), NumberPrefixLength(trimmed)) << s;
    // With digits before the exponent the C library reads the same value.
    const size_t mantissa = trimmed.find_first_of("eE");
    const std::string head = trimmed.substr(0, mantissa);
    if (head.find_first_of("0123456789") == std::string::npos) continue;
    char* end = nullptr;
    const double expected = std::strtod(trimmed.c_str(), &end);
    ASSERT_EQ(trimmed.c_str() + trimmed.size(), end) << s;
    ASSERT_EQ(expected, value) << '"' << s << '"';
  }
}

TEST(NumberToText, RandomDoublesRoundTripTo15Digits) {
  std::mt19937_64 rng(7);
  int ties = 0;
  for (int i = 0; i < 200000; ++i) {
    double x;
    const uint64_t bits = rng();
    std::memcpy(&x, &bits, sizeof x);
    if (!std::isfinite(x)) continue;
    const Str255 text = NumberToText(x);
    ASSERT_EQ(kEngineFormWidth, text.Length());
    const double y = TextToNumber(text);
    ASSERT_EQ(text, NumberToText(y)) << "the engine form is stable";

    // y is x rounded to 15 significant digits. The C library rounds the
    // binary value; it can differ only where the 18-digit expansion ends in
    // "500" at the cut, and then the engine form is the one further from zero.
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.14e", x);
    const double nearest = std::strtod(printed, nullptr);
    if (y == nearest) continue;
    char expansion[64];
    std::snprintf(expansion, sizeof expansion, "%.17e", std::fabs(x));
    ASSERT_EQ("500", std::string(expansion + 16, 3)) << x << " -> " << text.ToString();
    ASSERT_GT(std::fabs(y), std::fabs(nearest)) << x;
    ++ties;
  }
  EXPECT_LT(ties, 2000);  // ties are rare; many of them would mean a wrong cut
}

}  // namespace
}  // namespace orvanta
