/*
 * Checks how the words of a command line become StartOptions: start mode, file name, flags, code
 * page and messages about words not understood. ParseCommandLine takes either a list of words
 * without the program path or a count and argument vector with it. CommandLineWord strips the
 * marks from command words, and a file name is matched against existing files ignoring case.
 * FindInformationRequest looks at the raw words separately for a help or version request, and the
 * last test checks the texts for those requests.
 */
#include "ui/logic/start_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/logic/temp_folder.h"

namespace orvanta {
namespace {

struct StartCase {
  std::vector<std::string> arguments;
  StartMode mode;
  std::string file;
  // The defaults let a row list only what it changes, but the fields are positional: a row that
  // sets a code page has to spell out the three flags before it.
  bool run = false;
  bool editor = false;
  bool position = false;
  std::optional<CodePage> codePage = std::nullopt;
  std::vector<std::string> messages = {};
};

// googletest prints the parameter of a failing row with this; it is found through the namespace of
// StartCase.
std::ostream& operator<<(std::ostream& out, const StartCase& c) {
  out << "args:";
  for (const auto& a : c.arguments) out << " [" << a << "]";
  return out;
}

class StartWords : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartWords, ChooseModeFileAndFlags) {
  const StartCase& c = GetParam();
  StartOptions options = ParseCommandLine(c.arguments);
  EXPECT_EQ(options.startMode, c.mode);
  // The name is held in Windows-1251: in the last row the UTF-8 argument begins with П, which
  // arrives as the byte CF.
  EXPECT_EQ(options.fileParameter.ToString(), c.file);
  EXPECT_EQ(options.runFlag, c.run);
  EXPECT_EQ(options.editorFlag, c.editor);
  EXPECT_EQ(options.positionFlag, c.position);
  EXPECT_EQ(options.documentCodePage, c.codePage);
  EXPECT_EQ(options.messages, c.messages);
}

constexpr StartMode kProgram = StartMode::ProgramFile;
constexpr StartMode kList = StartMode::ProgramList;
constexpr StartMode kCalculator = StartMode::Calculator;

// Words are judged by their place. In prog.bas a b the third word is unknown, so message 3 is
// given and both the file and the program mode are lost; with ED in second place the mode stays
// ProgramFile, but the name is still dropped. Of several code pages the one latest in the search
// order wins, not the one typed last: KOIW DW gives KOI8-R, and ww isow gives Windows-1251, since
// WW is looked for last.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, StartWords,
    ::testing::Values(
        StartCase{{}, kCalculator, ""}, StartCase{{""}, kCalculator, ""},
        StartCase{{"prog.bas"}, kProgram, "prog.bas"},
        StartCase{{"Prog.Bas"}, kProgram, "Prog.Bas"},  // the name keeps its case
        StartCase{{"RUN", "prog.bas", "ED"}, kProgram, "prog.bas", true, true},
        StartCase{{"run", "prog.bas"}, kProgram, "prog.bas", true},
        StartCase{{"ED"}, kProgram, "", false, true},
        StartCase{{"editor"}, kProgram, "", false, true},
        StartCase{{"prog.txt"}, kList, "prog.txt"},
        StartCase{{"LST", "list.txt"}, kList, "list.txt"},
        StartCase{{"list.lst"}, kList, "list.lst"}, StartCase{{"LST"}, kList, ""},
        StartCase{{"prog.mat"}, kCalculator, "prog.mat"},
        StartCase{{"Work.M"}, kCalculator, "Work.M"},
        StartCase{{"M", "work.hst"}, kCalculator, "work.hst"},
        StartCase{{"mat", "work.hst"}, kCalculator, "work.hst"},
        // After RUN the second word is the file, here ED, which is then dropped.
        StartCase{{"/RUN", "-ED", "x.bas"}, kProgram, "", true, true},
        StartCase{{"RUN", "ED", "x.bas"}, kProgram, "", true, true},
        StartCase{{"RUN", "x.bas", "ED"}, kProgram, "x.bas", true, true},
        StartCase{{"--run", "x.bas", "//Indic"}, kProgram, "x.bas", true, false, true},
        StartCase{{"x.bas", "ED", "INDIC"}, kProgram, "x.bas", false, true, true},
        StartCase{{"prog.bas", "XYZ"}, kProgram, "prog.bas"},  // the second word is never examined
        StartCase{{"prog.bas", "a", "b"},
                  kCalculator,
                  "",
                  false,
                  false,
                  false,
                  std::nullopt,
                  {"unknouwn command line parameter 3"}},
        StartCase{{"x.bas", "ED", "a", "b"},
                  kProgram,
                  "",
                  false,
                  true,
                  false,
                  std::nullopt,
                  {"unknouwn command line parameter 3", "unknouwn command line parameter 4"}},
        StartCase{{"x.bas", "a", "MAT"},
                  kCalculator,
                  "",
                  false,
                  false,
                  false,
                  std::nullopt,
                  {"unknouwn command line parameter 3"}},
        StartCase{{"RUN", "x.bas", "a", "b"}, kProgram, "x.bas", true},  // RUN accepts every word
        // Code pages are looked for in the order DW, KOIW, ISOW, WW.
        StartCase{
            {"x.bas", "KOIW", "DW"}, kProgram, "x.bas", false, false, false, CodePage::kKoi8R},
        StartCase{{"x.bas", "ww", "isow"},
                  kProgram,
                  "x.bas",
                  false,
                  false,
                  false,
                  CodePage::kWindows1251},
        StartCase{{"x.bas", "-isow"}, kProgram, "x.bas", false, false, false, CodePage::kIso8859_5},
        StartCase{{"DW", "x.bas"}, kCalculator, "", false, false, false, CodePage::kCp866},
        StartCase{{"H"}, kCalculator, ""}, StartCase{{"/h"}, kCalculator, ""},
        StartCase{{"AH", "x.bas"}, kCalculator, ""},
        StartCase{{"x.bas", "AH", "ah"}, kProgram, "x.bas"},
        // One argument is one word: paths with "/" and "-" stay whole.
        StartCase{{"/home/u/my-progs/Prog.BAS"}, kProgram, "/home/u/my-progs/Prog.BAS"},
        StartCase{{"/home/dw/x.mat"}, kCalculator, "/home/dw/x.mat"},
        StartCase{{"-x"}, kProgram, "-x"},
        StartCase{{"My Program.bas"}, kProgram, "My Program.bas"},
        StartCase{{"RUN-ED"}, kProgram, "RUN-ED"},
        StartCase{{"Программа.bas"}, kProgram, "\xCF\xF0\xEE\xE3\xF0\xE0\xEC\xEC\xE0.bas"}));

// Marks come off only when a command word is left: /RUN becomes RUN, but tmp is no such word and
// /tmp stays a path. Case is left as typed.
TEST(StartOptions, CommandWordsLoseTheirLeadingMarksOnly) {
  EXPECT_EQ(CommandLineWord("/RUN"), "RUN");
  EXPECT_EQ(CommandLineWord("--Editor"), "Editor");
  EXPECT_EQ(CommandLineWord("-/-dw"), "dw");
  EXPECT_EQ(CommandLineWord("/tmp"), "/tmp");
  EXPECT_EQ(CommandLineWord("-"), "-");
  EXPECT_EQ(CommandLineWord("x.bas"), "x.bas");
}

TEST(StartOptions, ArgumentVectorSkipsTheProgramPath) {
  const char* argv[] = {"/usr/bin/orvanta", "LST", "list.txt", nullptr};
  // The count 3 includes the program path but not the closing null pointer, so two words are left
  // to parse.
  StartOptions options = ParseCommandLine(3, argv);
  EXPECT_EQ(options.startMode, StartMode::ProgramList);
  EXPECT_EQ(options.fileParameter, "list.txt");
}

TEST(StartOptions, FileNameMatchesAnExistingFileIgnoringCase) {
  ui_test::TempFolder folder;
  folder.Write("Prog.BAS", "print 1\n");
  folder.Write("exact.bas", "print 2\n");
  // The name on disk replaces the typed one when only the case differs. New.bas matches no file
  // and is passed on as typed.
  EXPECT_EQ(ParseCommandLine({folder / "prog.bas"}).fileParameter.ToString(), folder / "Prog.BAS");
  EXPECT_EQ(ParseCommandLine({"RUN", folder / "EXACT.BAS"}).fileParameter.ToString(), folder / "exact.bas");
  EXPECT_EQ(ParseCommandLine({folder / "exact.bas"}).fileParameter.ToString(), folder / "exact.bas");
  EXPECT_EQ(ParseCommandLine({folder / "New.bas"}).fileParameter.ToString(), folder / "New.bas");
}

TEST(StartOptions, CalculatorReplaysTheNamedCommandList) {
  // The path goes unchanged, between double quotes, into the text of an open command.
  EXPECT_EQ(CalculatorOpenCommand("prog.mat"), "open \"prog.mat\"");
  EXPECT_EQ(CalculatorOpenCommand("/home/u/Work.hst"), "open \"/home/u/Work.hst\"");
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

struct InformationCase {
  std::vector<std::string> arguments;
  InformationRequest request;
};

// Only the three options as written ask for a text; the command words keep their
// meaning ("/h" and "-H" are the word H, "-help" a file name).
TEST(StartOptions, HelpAndVersionAreAskedForAnywhereAsWritten) {
  // With --version before --help the version is given: the first request wins. Command words
  // before a request do not hide it, and a lone -- asks for nothing.
  const InformationCase cases[] = {
      {{"--help"}, InformationRequest::kHelp},
      {{"-h"}, InformationRequest::kHelp},
      {{"--version"}, InformationRequest::kVersion},
      {{"RUN", "x.bas", "--help"}, InformationRequest::kHelp},
      {{"--version", "--help"}, InformationRequest::kVersion},
      {{"/h"}, InformationRequest::kNone},
      {{"-H"}, InformationRequest::kNone},
      {{"--HELP"}, InformationRequest::kNone},
      {{"-help"}, InformationRequest::kNone},
      {{"--", "x.bas"}, InformationRequest::kNone},
      {{}, InformationRequest::kNone},
  };
  for (const InformationCase& c : cases) {
    EXPECT_EQ(FindInformationRequest(c.arguments), c.request) << ::testing::PrintToString(c.arguments);
  }
  // The same -H that asks for no text is still a command word once its mark is off, and it opens
  // the calculator.
  EXPECT_EQ(ParseCommandLine({"-H"}).startMode, StartMode::Calculator);
}

TEST(StartOptions, HelpNamesEveryWordAndTheHelpFile) {
  const std::string help = DesktopHelpText("/opt/o/share/orvanta/Kestrim.txt");
  // rfind with position 0 can match only at the very start, so this is a starts-with test.
  EXPECT_EQ(help.rfind("Usage: orvanta ", 0), 0u) << help;
  for (const char* word : {"RUN", "LST", "MAT", "ED, EDITOR", "INDIC", "DW", "KOIW", "ISOW", "WW",
                           "AH", "-h, --help", "--version",
                           "\"unknouwn command line parameter N\""}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
  // The line ends on both sides make sure that the path has a line to itself, unbroken.
  EXPECT_NE(help.find("\n/opt/o/share/orvanta/Kestrim.txt\n"), std::string::npos) << help;
  size_t start = 0;
  // The body moves start past the line end before the loop searches again. The length leaves out
  // the line end: for a first line ab, end is 2, the length is 2 and the next search starts at 3.
  for (size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', start)) {
    EXPECT_LE(end - start, 80u) << help.substr(start, end - start);
    start = end + 1;
  }
  EXPECT_EQ(DesktopVersionText().rfind("orvanta (Orvanta) 0.5", 0), 0u);
}

}  // namespace
}  // namespace orvanta
