/*
 * Checks how command line arguments become options, and the texts shown for version, help and a
 * mistyped file name. Two tables of argument lists go through ParseOptions, one for the general
 * options and one for the indent width. A non-empty error string in the result means refusal, and
 * the parsed options are then not compared. The remaining tests look at the produced texts
 * directly, partly by exact match and partly by fragments that must appear.
 */
#include "cli/options.h"
#include "param_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

// One command line without the program name, and what it should give. When fails is true, the
// other expected values are only fillers.
struct OptionsCase {
  std::vector<std::string> arguments;
  CodePage codePage;
  std::string programFile;
  bool help;
  bool fails;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct; failures then show the arguments instead of raw bytes.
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

// The rows pin the syntax: a value may follow as the next argument or after "=", and options may
// come before or after the file. After "--" even "-h" is a file name, as is a lone "-". A missing
// or unknown value, a value for --help and a second file are refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ParseOptionsTest,
    ::testing::Values(
        OptionsCase{{}, CodePage::kWindows1251, "", false, false},
        OptionsCase{{"prog.bas"}, CodePage::kWindows1251, "prog.bas", false, false},
        OptionsCase{{"--codepage", "dos", "prog.bas"}, CodePage::kCp866, "prog.bas", false, false},
        OptionsCase{{"prog.bas", "--codepage=koi8"}, CodePage::kKoi8R, "prog.bas", false, false},
        OptionsCase{{"--codepage", "iso"}, CodePage::kIso8859_5, "", false, false},
        OptionsCase{{"--codepage", "win"}, CodePage::kWindows1251, "", false, false},
        OptionsCase{{"--help"}, CodePage::kWindows1251, "", true, false},
        OptionsCase{{"-h"}, CodePage::kWindows1251, "", true, false},
        OptionsCase{{"--", "-h"}, CodePage::kWindows1251, "-h", false, false},
        OptionsCase{{"-x"}, CodePage::kWindows1251, "", false, true},
        OptionsCase{{"--", "--help"}, CodePage::kWindows1251, "--help", false, false},
        OptionsCase{{"-"}, CodePage::kWindows1251, "-", false, false},
        OptionsCase{{"--codepage", "utf8"}, CodePage::kWindows1251, "", false, true},
        OptionsCase{{"--codepage"}, CodePage::kWindows1251, "", false, true},
        OptionsCase{{"--help=yes"}, CodePage::kWindows1251, "", false, true},
        OptionsCase{{"--colour"}, CodePage::kWindows1251, "", false, true},
        OptionsCase{{"a.bas", "b.bas"}, CodePage::kWindows1251, "", false, true}));

struct IndentCase {
  std::vector<std::string> arguments;
  int width;  // -1: not given
  bool fails;
};

void PrintTo(const IndentCase& c, std::ostream* os) {
  *os << orvanta::testing::QuotedList(c.arguments);
}

class IndentOptionTest : public ::testing::TestWithParam<IndentCase> {};

TEST_P(IndentOptionTest, TakesAWidthFrom0To8WithFormat) {
  const IndentCase& c = GetParam();
  const OptionsResult result = ParseOptions(c.arguments);
  EXPECT_EQ(!result.error.empty(), c.fails) << result.error;
  if (c.fails) return;
  EXPECT_EQ(result.options.indentWidth, c.width);
}

// The width is checked as a number and as text. 264 is 256 + 8, so it would pass for 8 if it were
// cut to eight bits before the range check. "-1" must be refused and not taken for the value that
// means not given. In the "--indent=0" row the width comes before --format, so the need for
// --format cannot be judged until all arguments are read.
INSTANTIATE_TEST_SUITE_P(
    Arguments, IndentOptionTest,
    ::testing::Values(IndentCase{{"--format", "p.bas"}, -1, false},
                      IndentCase{{"--format", "p.bas", "--indent", "4"}, 4, false},
                      IndentCase{{"--indent=0", "--format", "p.bas"}, 0, false},
                      IndentCase{{"--format", "p.bas", "--indent", "8"}, 8, false},
                      IndentCase{{"--format", "p.bas", "--indent", "09"}, -1, true},
                      IndentCase{{"--format", "p.bas", "--indent", "9"}, -1, true},
                      IndentCase{{"--format", "p.bas", "--indent", "-1"}, -1, true},
                      IndentCase{{"--format", "p.bas", "--indent", "264"}, -1, true},
                      IndentCase{{"--format", "p.bas", "--indent", "two"}, -1, true},
                      IndentCase{{"--format", "p.bas", "--indent", ""}, -1, true},
                      // Without --format there is nothing to indent.
                      IndentCase{{"--indent", "4"}, -1, true},
                      IndentCase{{"--indent", "4", "p.bas"}, -1, true}));

TEST(IndentOption, TheRefusalSaysWhatWidthsThereAre) {
  const OptionsResult result = ParseOptions({"--format", "p.bas", "--indent", "12"});
  EXPECT_EQ(result.error, "the indent width must be a whole number from 0 to 8: '12'");
}

TEST(VersionText, IsOneLineWithNameAndVersion) {
  EXPECT_TRUE(ParseOptions({"--version"}).options.showVersion);
  const std::string version = VersionText("orvanta-cli");
  EXPECT_EQ(version.rfind("orvanta-cli ", 0), 0u) << version;
  // This fragment has to change together with the program's version number.
  EXPECT_NE(version.find("0.5"), std::string::npos) << version;
  // The first line break is also the last character, so the text is exactly one line.
  EXPECT_EQ(version.find('\n'), version.size() - 1) << version;
}

TEST(HelpText, FitsIn80ColumnsAndPointsToTheLanguageHelp) {
  const std::string help = HelpText("orvanta-cli", "/usr/share/orvanta/Kestrim.txt");
  size_t start = 0;
  // Only lines closed by a line break are measured; the next test checks that the help ends with
  // one, so no tail escapes.
  for (size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start)) {
    const std::string line = help.substr(start, end - start);
    size_t columns = 0;
    // Continuation bytes have the form 10xxxxxx and are not counted. A Cyrillic letter stored as
    // D0 AF adds one column: D0 & C0 is C0, AF & C0 is 80.
    for (const unsigned char ch : line) columns += (ch & 0xC0) != 0x80;  // UTF-8 characters
    EXPECT_LE(columns, kHelpWidth) << line;
    start = end + 1;
  }
  // The line breaks on both sides require the path to stand whole on a line of its own.
  EXPECT_NE(help.find("\n/usr/share/orvanta/Kestrim.txt\n"), std::string::npos) << help;
  EXPECT_NE(help.find("  -h, --help "), std::string::npos);
  EXPECT_NE(help.find("  --version "), std::string::npos);
  EXPECT_NE(help.find("  --indent N "), std::string::npos);
}

TEST(HelpText, NamesEveryOptionWithItsArgument) {
  const std::string help = HelpText("orvanta-cli", "/usr/share/orvanta/Kestrim.txt");
  EXPECT_EQ(help.rfind("Usage: orvanta-cli [OPTION]... [FILE]\n", 0), 0u);
  EXPECT_NE(help.find("  --codepage win|dos|koi8|iso"), std::string::npos);
  EXPECT_NE(help.find("--help "), std::string::npos);
  EXPECT_EQ(help.back(), '\n');
}

// A FILE that is no file but reads as a calculator command gets a hint about -e; a
// name that looks like a file's, or one that exists, gets none.
TEST(CommandNotFileHint, OnlyForMissingFilesThatReadAsCommands) {
  // Whether the file exists is passed in as a flag, so the rows need no files on disk. "it's+1"
  // contains a single quote, which would end the quoted argument in the suggested shell command.
  const struct {
    const char* file;
    bool exists;
    bool hinted;
  } cases[] = {{"2+3", false, true},       {"sin(1)", false, true}, {"x=5", false, true},
               {"42", false, true},        {"2+3", true, false},    {"prog.bas", false, false},
               {"my-prog", false, false},  {"-", false, false},     {"", false, false},
               {"it's+1", false, false}};
  for (const auto& c : cases) {
    const std::string hint = CommandNotFileHint("orvanta-cli", c.file, c.exists);
    if (!c.hinted) {
      EXPECT_EQ(hint, "") << c.file;
      continue;
    }
    EXPECT_EQ(hint, std::string("there is no file '") + c.file +
                        "'; to execute it as a calculator command: orvanta-cli -e '" + c.file +
                        "'\n");
  }
}

}  // namespace
}  // namespace orvanta
