// Where errors are reported to the host: the source file and line that produced the
// failing row (not its row number), through continued lines, empty lines, FOR loops,
// INCLUDEd files and LOADed modules, at run time and while the file is read.

#include <string>
#include <vector>

#include "foundations/code_pages.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "loading_files.h"

namespace orvanta {
namespace {

// Writes small BASIC programs to disk, runs them through the interpreter and compares the errors
// recorded by the host with an expected file, line, number and column. The parameterised test
// checks one report per program; the other tests use the same fixture for several reports in one
// run, a missing program and calculator commands. Files have to be written before the run that
// needs them. Recorded errors pile up in the host, so a test with more than one run clears the
// list in between.
struct File {
  const char* name;
  const char* text;
};

struct PositionCase {
  // Also becomes the name of the generated test, so it must be unique and consist of letters,
  // digits and underscores.
  const char* title;
  std::vector<File> files;  // the first one is run
  const char* errorFile;    // the file named in the report
  int line;
  int number;
  // Counted from 1. An expression that stops too early is reported one past its end: PRINT X+ has
  // 8 characters, which gives 9.
  int column;  // 0: not known (the line could not be matched with its row)
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const PositionCase& c, std::ostream* os) { *os << c.title; }

// The fixture serves both TEST_P and TEST_F. The TEST_F tests have no parameter, so they must not
// call GetParam.
class ErrorPositionTest : public InterpreterTest,
                          public ::testing::WithParamInterface<PositionCase> {
 protected:
  void SetUp() override {
    interpreter.SetTargetCodePage(CodePage::kWindows1251);
    interpreter.SetSourceCodePage(CodePage::kWindows1251);
  }
  TempFiles files;
};

TEST_P(ErrorPositionTest, NamesTheSourceLine) {
  const PositionCase& c = GetParam();
  // All files go to disk first, because an INCLUDE or LOAD in the first one needs the others
  // during the run. The missing-file cases leave none.bas out of their list.
  for (const File& file : c.files) files.Write(file.name, file.text);
  interpreter.RunProgramFile(Str255(files.Path(c.files[0].name)));
  // ASSERT ends the test when nothing was reported, before element 0 is read. It also catches a
  // failure that is reported twice.
  ASSERT_EQ(host.reportedErrors.size(), 1u) << Output();
  const RecordingHost::ReportedError& error = host.reportedErrors[0];
  EXPECT_EQ(error.where.file.ToString(), files.Path(c.errorFile)) << Output();
  EXPECT_EQ(error.where.line, c.line) << Output();
  EXPECT_EQ(error.number, c.number) << Output();
  EXPECT_EQ(error.where.column, c.column) << Output();
  // The table text is converted from code page 866 because SetUp has set the interpreter to
  // Windows-1251.
  EXPECT_EQ(error.message,
            ConvertText(ErrorMessage(c.number), CodePage::kCp866, CodePage::kWindows1251));
}

// The rows with column 9 end in an operator that lacks its right operand. Faults met while a file
// is read or opened have column 0, and so has the continued statement: its row is joined from two
// source lines and equals neither of them.
INSTANTIATE_TEST_SUITE_P(
    Programs, ErrorPositionTest,
    ::testing::Values(
        PositionCase{"AfterContinuedAndEmptyLines",
                     {{"main.bas", "X=1\n\nY=2+_\n3\n\nPRINT X+\nEND\n"}}, "main.bas", 6, 87, 9},
        PositionCase{"ContinuedLineCountsAsItsFirst",
                     {{"main.bas", "X=1\r\nY=1+_\r\n*2\r\nEND\r\n"}}, "main.bas", 2, 87, 0},
        PositionCase{"InsideARewrittenForLoop",
                     {{"main.bas", "FOR I=1 TO 2\nPRINT I\nPRINT I+\nNEXT I\n"}}, "main.bas", 3, 87, 9},
        PositionCase{"WhileTheFileIsRead",
                     {{"main.bas", "X=1\nY=2\nPRINT \"open\nEND\n"}}, "main.bas", 3, ErrUnclosedQuotes, 0},
        PositionCase{"InAnIncludedFile",
                     {{"main.bas", "X=1\n' $INCLUDE \"inc.bas\"\nPRINT 2\n"},
                      {"inc.bas", "A=1\n\nB=2\nPRINT A+\n"}},
                     "inc.bas", 4, 87, 9},
        PositionCase{"InTheIncludingFileAfterTheInclude",
                     {{"main.bas", "X=1\n' $INCLUDE \"inc.bas\"\nPRINT X\nPRINT X+\n"},
                      {"inc.bas", "A=1\nB=2\n"}},
                     "main.bas", 4, 87, 9},
        PositionCase{"WhileAnIncludedFileIsRead",
                     {{"main.bas", "X=1\n' $INCLUDE \"inc.bas\"\n"},
                      {"inc.bas", "A=1\nB=\"x\n"}},
                     "inc.bas", 2, ErrUnclosedQuotes, 0},
        PositionCase{"AtAnIncludeOfAMissingFile",
                     {{"main.bas", "X=1\nY=2\nREM $INCLUDE \"none.bas\"\n"}}, "main.bas", 3,
                     ErrFileOpen, 0},
        PositionCase{"InAProcedureOfALoadedModule",
                     {{"main.bas", "LOAD \"lib.bas\"\nCALL SHOW\nEND\n"},
                      {"lib.bas", "SUB SHOW\nPRINT 1\nPRINT 1+\nEND SUB\n"}},
                     "lib.bas", 3, 87, 9},
        PositionCase{"AtALoadOfAMissingModule",
                     {{"main.bas", "X=1\nLOAD \"none.bas\"\nEND\n"}}, "main.bas", 2,
                     ErrFileNotFound, 0}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return info.param.title; });

TEST_F(ErrorPositionTest, EveryErrorOfARunIsReportedWithItsLine) {
  // LOAD of a missing module reports and goes on, so one run reports twice.
  files.Write("main.bas", "LOAD \"a.bas\"\n\nLOAD \"b.bas\"\nEND\n");
  interpreter.RunProgramFile(Str255(files.Path("main.bas")));
  ASSERT_EQ(host.reportedErrors.size(), 2u) << Output();
  EXPECT_EQ(host.reportedErrors[0].where.line, 1);
  EXPECT_EQ(host.reportedErrors[1].where.line, 3);
}

TEST_F(ErrorPositionTest, AMissingProgramIsNamedWithoutALine) {
  interpreter.RunProgramFile(Str255(files.Path("missing.bas")));
  ASSERT_EQ(host.reportedErrors.size(), 1u);
  EXPECT_EQ(host.reportedErrors[0].where.file.ToString(), files.Path("missing.bas"));
  // Nothing was read, so there is no line to give. The number is ErrFileOpen, as for a missing
  // INCLUDE, whereas a missing LOAD module gives ErrFileNotFound.
  EXPECT_EQ(host.reportedErrors[0].where.line, 0);
  EXPECT_EQ(host.reportedErrors[0].number, ErrFileOpen);
}

TEST_F(ErrorPositionTest, ACalculatorCommandHasNoFile) {
  files.Write("m.bas", "A=1\nB=\"x\n");
  StartCalculator();
  Command("x=1+");
  Command("load \"" + files.Path("m.bas") + "\"");
  ASSERT_EQ(host.reportedErrors.size(), 2u) << Output();
  for (const auto& error : host.reportedErrors) EXPECT_TRUE(error.where.file.Empty());
  // The command is line 1 when its column is known: here its end.
  EXPECT_EQ(host.reportedErrors[0].number, 87);
  EXPECT_EQ(host.reportedErrors[0].where.line, 1);
  EXPECT_EQ(host.reportedErrors[0].where.column, 5);
  EXPECT_EQ(host.reportedErrors[1].where.line, 0);
  EXPECT_EQ(host.reportedErrors[1].where.column, 0);
}

TEST_F(ErrorPositionTest, ACalculatorCommandsColumnAndUnknownName) {
  struct Case {
    const char* command;
    // Counts from the first typed character, earlier statements included: in x=1: w=2+*3 the "*"
    // is character 10.
    int column;
    // Filled in the rows where a name without a value is at fault; a misplaced operator leaves it
    // empty.
    const char* unknownName;
  };
  const Case cases[] = {
      {"1+*2", 3, ""},
      {"sqrt(2", 7, ""},          // the end of the command
      {"z+1", 1, "z"},
      {"x + zq*2", 5, "zq"},
      {"  y =  2 +  * 3", 13, ""},  // blanks as typed
      {"x=1: w=2+*3", 10, ""},    // the second statement
      {"print 1+*2", 9, ""},
      {"x = 1 .. 2", 7, ""},
      {"sin(x;", 6, ""},          // the ";" that ends the command is not its text
  };
  StartCalculator();
  // Gives x a value, so that x + zq*2 fails at zq and not already at x.
  Command("x=5");
  for (const Case& c : cases) {
    // Otherwise the size check below would also count the report of the previous command.
    host.reportedErrors.clear();
    // As the hosts hand a typed command over.
    interpreter.ExecuteCommandText(c.command);
    ASSERT_EQ(host.reportedErrors.size(), 1u) << c.command << Output();
    const RecordingHost::ReportedError& error = host.reportedErrors[0];
    EXPECT_EQ(error.number, 87) << c.command;
    EXPECT_EQ(error.where.column, c.column) << c.command;
    EXPECT_EQ(error.where.line, 1) << c.command;
    EXPECT_EQ(error.where.unknownName.ToString(), c.unknownName) << c.command;
  }
  // Errors of no syntax: no column.
  host.reportedErrors.clear();
  // The text is well formed; the index 5 is beyond a(2), which shows only when the statement runs.
  Command("dim a(2): a(5)=1");
  ASSERT_EQ(host.reportedErrors.size(), 1u) << Output();
  EXPECT_EQ(host.reportedErrors[0].where.column, 0);
  EXPECT_EQ(host.reportedErrors[0].where.line, 0);
}

TEST_F(ErrorPositionTest, AProgramLinesColumnAndUnknownName) {
  files.Write("p.bas", "A = 1\nB = A +  * 2\n");
  interpreter.RunProgramFile(Str255(files.Path("p.bas")));
  ASSERT_EQ(host.reportedErrors.size(), 1u) << Output();
  EXPECT_EQ(host.reportedErrors[0].where.line, 2);
  // Both blanks before the "*" count, which puts it at character 10.
  EXPECT_EQ(host.reportedErrors[0].where.column, 10);
  host.reportedErrors.clear();
  files.Write("q.bas", "a = 1\nprint  a + zz\n");
  interpreter.RunProgramFile(Str255(files.Path("q.bas")));
  ASSERT_EQ(host.reportedErrors.size(), 1u) << Output();
  EXPECT_EQ(host.reportedErrors[0].where.column, 12);
  // In program mode the name comes back in capitals although the file has zz; the calculator
  // returned zq as typed.
  EXPECT_EQ(host.reportedErrors[0].where.unknownName.ToString(), "ZZ");
}

}  // namespace
}  // namespace orvanta
