#include "cli/options.h"
#include "param_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

struct OptionsCase {
  std::vector<std::string> arguments;
  CodePage codePage;
  std::string programFile;
  bool help;
  bool fails;
};

void PrintTo(const OptionsCase& c, std::ostream* os) {
  *os << orvanta::testing::QuotedList(c.arguments);
}

class ParseOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptionsTest, ReadsTheCommandLine) {
  const OptionsCase& c = GetParam();
  const OptionsResult result = ParseOptions(c.arguments);
  EXPECT_EQ(!result.error.empty(), c.fails) << result.error;
  if (c.fails) return;
  EXPECT_EQ(result.options.codePage, c.codePage);
  EXPECT_EQ(result.options.programFile, c.programFile);
  EXPECT_EQ(result.options.showHelp, c.help);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseOptionsTest,
    ::testing::Values(
        OptionsCase{{}, WIN, "", false, false},
        OptionsCase{{"prog.bas"}, WIN, "prog.bas", false, false},
        OptionsCase{{"--codepage", "dos", "prog.bas"}, DOS, "prog.bas", false, false},
        OptionsCase{{"prog.bas", "--codepage=koi8"}, KOI8, "prog.bas", false, false},
        OptionsCase{{"--codepage", "iso"}, ISO, "", false, false},
        OptionsCase{{"--codepage", "win"}, WIN, "", false, false},
        OptionsCase{{"--help"}, WIN, "", true, false},
        OptionsCase{{"--", "--help"}, WIN, "--help", false, false},
        OptionsCase{{"-"}, WIN, "-", false, false},
        OptionsCase{{"--codepage", "utf8"}, WIN, "", false, true},
        OptionsCase{{"--codepage"}, WIN, "", false, true},
        OptionsCase{{"--help=yes"}, WIN, "", false, true},
        OptionsCase{{"--colour"}, WIN, "", false, true},
        OptionsCase{{"a.bas", "b.bas"}, WIN, "", false, true}));

TEST(HelpText, NamesEveryOptionWithItsArgument) {
  const std::string help = HelpText("orvanta-cli");
  EXPECT_EQ(help.rfind("Usage: orvanta-cli [OPTION]... [FILE]\n", 0), 0u);
  EXPECT_NE(help.find("  --codepage win|dos|koi8|iso"), std::string::npos);
  EXPECT_NE(help.find("  --help "), std::string::npos);
  EXPECT_EQ(help.back(), '\n');
}

}  // namespace
}  // namespace orvanta
