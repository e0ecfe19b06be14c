/*
 * Checks how the settings in an OutputFormat shape the text of a number: first the defaults and
 * the reset to them, then the form FormatNumber picks for given values. Expected strings include
 * the leading blanks, since the width is part of the result.
 */
#include "engine/output_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/fp_environment.h"

namespace orvanta {
namespace {

// FormatPicture keeps its default here, so the scientific cases below show that mode and width
// shape the text even when the picture does not match them.
OutputFormat Format(uint8_t mode, uint8_t width, uint8_t decimals) {
  OutputFormat f;
  f.FormatMode = mode;
  f.FormatWidth = width;
  f.FormatDecimals = decimals;
  return f;
}

TEST(OutputFormat, CalculatorDefaults) {
  const OutputFormat f;
  EXPECT_EQ("######.##", f.FormatPicture.ToString());
  EXPECT_EQ(kFixedFormat, f.FormatMode);
  EXPECT_EQ(6, f.FormatWidth);
  EXPECT_EQ(2, f.FormatDecimals);
}

TEST(OutputFormat, ResetFormatRestoresEveryField) {
  // Moves all four fields off their defaults first, so that one missed by the reset shows up.
  OutputFormat f;
  f.FormatPicture = "####################^^^^";
  f.FormatMode = kScientificFormat;
  f.FormatWidth = 20;
  f.FormatDecimals = 0;
  ResetFormat(f);
  EXPECT_EQ("######.##", f.FormatPicture.ToString());
  EXPECT_EQ(kFixedFormat, f.FormatMode);
  EXPECT_EQ(6, f.FormatWidth);
  EXPECT_EQ(2, f.FormatDecimals);
  EXPECT_EQ("  3.14", FormatNumber(f, 3.14159).ToString());
}

struct FormatCase {
  OutputFormat format;
  double value;
  std::string text;
};

// With width 6 and 2 decimals, 5.0 gives "     5", while -0.004 is not whole and keeps its
// decimals as " -0.00". The width is a minimum: 123456789 is written in full. 1e40 is too large
// for the fixed form and comes out in the scientific one. That form takes its digits from the
// width, not from FormatDecimals: width 20 with 0 decimals still shows 12 digits.
TEST(FormatNumber, ChoosesTheForm) {
  const double inf = std::numeric_limits<double>::infinity();
  const OutputFormat calculator;
  const OutputFormat scientific6 = Format(kScientificFormat, 6, 2);
  const OutputFormat program = Format(kScientificFormat, 20, 0);
  const OutputFormat wide = Format(kFixedFormat, 12, 4);
  const FormatCase cases[] = {
      // Whole numbers lose their decimals in the fixed form.
      {calculator, 5.0, "     5"},
      {calculator, -40.0, "   -40"},
      {calculator, 0.0, "     0"},
      {calculator, 123456789.0, "123456789"},
      {calculator, 3.14159, "  3.14"},
      {calculator, 1234567.891, "1234567.89"},
      {calculator, -0.004, " -0.00"},
      {calculator, 0.005, "  0.01"},
      {calculator, 1e40, " 1.0E+0040"},
      {calculator, 1e-7, "  0.00"},
      {calculator, inf, "  +Inf"},
      {calculator, -inf, "  -Inf"},
      {calculator, NotANumber(), "   Nan"},
      {wide, 2.0, "           2"},
      {wide, 2.25, "      2.2500"},
      // The scientific form applies to whole numbers as well.
      {scientific6, 2.5, " 2.5E+0000"},
      {scientific6, 5.0, " 5.0E+0000"},
      {scientific6, inf, "  +Inf"},
      {program, 1.0 / 3.0, " 3.33333333333E-0001"},
      {program, -12.0, "-1.20000000000E+0001"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.text, FormatNumber(c.format, c.value).ToString())
        << c.value << " mode " << int(c.format.FormatMode) << " width " << int(c.format.FormatWidth);
  }
}

}  // namespace
}  // namespace orvanta
