// Source lines into stored rows: one statement per row, the rewrites of FOR/NEXT,
// one-line IF and DEF, comments, "?" and DEFDBL, and the refusals.

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "engine/lexer.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/line_joiner.h"
#include "interpreter/loading_files.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

using RowList = std::vector<std::string>;

// Each helper feeds one source line to PreprocessProgramLine and returns just the rows that line
// added, so a case table can compare them directly. ProgramRows also checks the error flag, and
// CalculatorRows leaves errors to its callers.
class PreprocessTest : public InterpreterTest {
 protected:
  // The rows one program line adds, as the file loader hands it over.
  RowList ProgramRows(const std::string& line) {
    StartProgramMode();
    // The line passes through CanonicalLine first, a step that CalculatorRows leaves out.
    const bool ok = interpreter.PreprocessProgramLine(CanonicalLine(Utf8ToStr255(line)));
    // The return value and the error flag must agree for refused lines as well, since the refusal
    // test uses this helper too.
    EXPECT_EQ(ok, !interpreter.HasError()) << line;
    RowList rows = this->Rows();
    // Needs at least one row: the starting row must still be there even when the line was refused.
    rows.erase(rows.begin());  // "DEFDBL A-Z"
    return rows;
  }
  RowList CalculatorRows(const std::string& line) {
    StartCalculator();
    // Counted before the line runs, because the calculator's list may already hold rows; new ones
    // are expected after these.
    const int before = interpreter.LineCount();
    interpreter.PreprocessProgramLine(Utf8ToStr255(line));
    RowList rows = this->Rows();
    rows.erase(rows.begin(), rows.begin() + before);
    return rows;
  }
};

// A comment's REM row lands just before the last row of its line: "FOR I=1 TO 3 ' count" gives
// I=1, the REM, then WHILE. NEXT I, J closes the inner loop first, with I=I+1 and WEND, then J=J+1
// and WEND.
TEST_F(PreprocessTest, ProgramLinesBecomeStatementRows) {
  // Literals such as "A=A\xBA" "2" are split because a hex escape takes in all hex digits after
  // it; joined, \xBA2 would be read as a single escape.
  const struct {
    const char* line;
    // Expected rows in order; an empty list means the line is accepted but stores nothing.
    RowList rows;
  } cases[] = {
      {"IF A>1 THEN B=1 ELSE B=2", {"IF A>1", "B=1", "ELSE", "B=2", "END IF"}},
      {"IF A>1 THEN", {"IF A>1"}},
      {"if a>1 then print a", {"IF A>1", "PRINT A", "END IF"}},
      {"IF A THEN IF B THEN C=1", {"IF A", "IF B", "C=1", "END IF", "END IF"}},
      {"IF A>1 THEN 'why", {"REM why", "IF A>1"}},
      {"X = 1 ' set", {"REM  set", "X=1"}},
      {"X=1 REM note  here", {"REM  note  here", "X=1"}},
      {"REM Mixed Case", {"REM  Mixed Case"}},
      {"DEFDBL A-Z", {}},
      {"DEFDBL A-Z: X=1", {"X=1"}},
      {"?X", {"PRINT X"}},
      {"? \"Hello, World\"; x", {"PRINT \"Hello, World\";X"}},
      {"x = 1.0 + .5e1 + 2.50", {"X=1.0+0.5e1+2.50"}},
      {"PRINT 1; 2", {"PRINT 1;2"}},
      {"a = 1 : b = a mod 2", {"A=1", "B=A\xBA" "2"}},
      {"FOR I = 1 TO 10: PRINT I: NEXT I", {"I=1", "WHILE(I\xF3" "10)", "PRINT I", "I=I+1", "WEND"}},
      {"FOR I = 1 TO N*2", {"I=1", "WHILE(I\xF3" "N*2)"}},
      {"FOR TOTAL=(1)TO(5)", {"TOTAL=(1)", "WHILE(TOTAL\xF3" "(5))"}},
      {"FOR J = 1 TO 2: FOR I = 1 TO 3: NEXT I, J",
       {"J=1", "WHILE(J\xF3" "2)", "I=1", "WHILE(I\xF3" "3)", "I=I+1", "WEND", "J=J+1", "WEND"}},
      {"FOR I=1 TO 3 ' count", {"I=1", "REM  count", "WHILE(I\xF3" "3)"}},
      {"DEF FNA(X) = X*2", {"DEF FNA(X)", "FNA=X*2", "END DEF"}},
      {"DEF FNB = 7", {"DEF FNB", "FNB=7", "END DEF"}},
      {"DEF FNA(X) = X*2: PRINT FNA(3)", {"DEF FNA(X)", "FNA=X*2", "END DEF", "PRINT FNA(3)"}},
      {"DEF FNA(X) = X ' twice", {"DEF FNA(X)", "FNA=X", "REM  twice", "END DEF"}},
      {"DEF FNA(X)", {"DEF FNA(X)"}},
      {"FUNCTION F(X) = X", {"FUNCTION F(X)=X"}},
      {"DIM A AS DOUBLE", {"DIM A AS DOUBLE"}},
      {"PRINT #1", {"PRINT 1"}},
      {"ELSE X=1", {"ELSE", "X=1"}},
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ProgramRows(c.line), c.rows) << c.line;
    // Matching rows are not enough: an accepted line must also print no report.
    EXPECT_EQ(Output(), "") << c.line;
    // Keeps the output of a failed case from failing the cases after it.
    ClearOutput();
  }
}

// The setting is made before ProgramRows, so it has to survive StartProgramMode. Without it the
// same line would become I=1, WHILE, I=I+1 and WEND.
TEST_F(PreprocessTest, FormattingKeepsForAndNext) {
  interpreter.SetFormatting(true);
  EXPECT_EQ(ProgramRows("FOR I = 1 TO 10: NEXT I"), (RowList{"FOR I=1 TO 10", "NEXT I"}));
}

// Words typed by the user keep their case, while rows the rewrite adds have a fixed spelling:
// "else" stays small next to an added "END IF", and a one-line def is closed by "End Def".
TEST_F(PreprocessTest, CalculatorLinesKeepTheirCase) {
  const struct {
    const char* line;
    RowList rows;
  } cases[] = {
      {"x = 5", {"x=5"}},
      {"print \"Mixed\"; Y", {"print \"Mixed\";Y"}},
      {"?x", {"print x"}},
      {"for i=1 to 3: next i", {"i=1", "WHILE(i\xF3" "3)", "i=i+1", "WEND"}},
      {"if x then y=1 else y=2", {"if x", "y=1", "else", "y=2", "END IF"}},
      {"def f(x)=x^2", {"def f(x)", "f=x^2", "End Def"}},
      {"a..b", {"a\x10" "b"}},
      // A command may close what an earlier one opened; NEXT with no FOR of its own
      // line keeps its old meaning.
      {"end if", {"end if"}},
      {"next i, j", {"i=i+1", "WEND", "j=j+1", "WEND"}},
      {"next", {}},
      {"next: print 1", {"print 1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CalculatorRows(c.line), c.rows) << c.line;
}

// A refusal drops the whole line, including good statements before the bad one: in X=1: Y="open
// the X=1 is not stored either.
TEST_F(PreprocessTest, RefusedLinesLeaveNoRows) {
  const struct {
    const char* line;
    // Searched for as a part of the output, so a short entry checks only the error number. The
    // blank in " 1;" keeps numbers such as 91 from matching.
    const char* report;
  } cases[] = {
      {"X=1 ? X", "Код ошибки :       38;Операторы языка должны быть в начале строки\r\n"},
      {"Y = 2%", "Код ошибки :       34; Допуcтим только тип Double\r\n"
                 "Строка :        2 : Y=2%\r\n"},
      {"X = 1%", "34;"},
      {"DIM S AS STRING: X=1%", "34;"},
      {"X=1: Y=\"open", "Код ошибки :        8; Незакрытые кавычки \r\n"},
      {"X=1: Y=Ж", "Код ошибки :        0;символ не входит в алфавит языка \r\n"
                   " string : X=1:Y=Ж\r\n"},
      {"FOR I = 1", "Код ошибки :        1; синтаксическая ошибка    \r\n"},
      {"FOR I TO 5", " 1;"},
  };
  for (const auto& c : cases) {
    ClearOutput();
    EXPECT_EQ(ProgramRows(c.line), RowList{}) << c.line;
    // An accepted empty line also gives no rows, so the flag is what proves the refusal.
    EXPECT_TRUE(interpreter.HasError()) << c.line;
    EXPECT_NE(Output().find(c.report), std::string::npos) << c.line << "\n" << Output();
  }
}

// END is added when the text is empty; the text with statements gets none. Blank lines store no
// rows, and "x = 1 _" takes in the next line to become X=1+1.
TEST_F(PreprocessTest, EditorTextIsJoinedAndEndedWithEnd) {
  StartProgramMode();
  host.sourceLines = {};
  interpreter.LoadEditorText();
  EXPECT_EQ(Rows(), (RowList{"DEFDBL A-Z", "END"}));

  StartProgramMode();
  host.sourceLines = {"x = 1 _", "+1", "", "", "print x"};
  interpreter.LoadEditorText();
  EXPECT_EQ(Rows(), (RowList{"DEFDBL A-Z", "X=1+1", "PRINT X"}));

  // Loading stops at the first refused line.
  StartProgramMode();
  host.sourceLines = {"a=1", "b = 2%", "c=3"};
  interpreter.LoadEditorText();
  EXPECT_TRUE(interpreter.HasError());
  // Unlike the statements of the refused line itself, rows from earlier lines stay; c=3 is never
  // reached.
  EXPECT_EQ(Rows(), (RowList{"DEFDBL A-Z", "A=1"}));
}

// A name declared AS STRING or by DEFSTR is stored as the text name with its "$",
// where it is a name: not the words of the language, labels or SUB names. The
// parameters of a DECLARE and of a procedure hold only there.
TEST_F(PreprocessTest, NamesDeclaredAsTextsAreStoredWithTheirMark) {
  // S is a text only inside the DECLARE and PAD, so S = 1 and the later S = T stay unmarked, as
  // does T once SHOW has ended. DEFSTR stores no row but marks Q and R from there on, while Q%
  // keeps its own mark. UBOUND(W) also gains the dimension 1.
  StartProgramMode();
  host.sourceLines = {"DECLARE FUNCTION PAD (S AS STRING, N) AS STRING",
                      "DIM X AS STRING, W(3) AS STRING",
                      "X = \"a\": S = 1: W(1) = PAD(X, UBOUND(W))",
                      "FUNCTION PAD (S AS STRING, N) AS STRING",
                      "PAD = S + SPACE$(N - LEN(S))",
                      "END FUNCTION",
                      "SUB SHOW (T AS STRING)",
                      "PRINT T: GOTO DONE",
                      "DONE:",
                      "END SUB",
                      "S = T",
                      "DEFSTR Q-R",
                      "Q = LEFT$(X, 1): Q% = 2: R$ = Q: CALL SHOW(Q): SHOW R"};
  interpreter.LoadEditorText();
  ASSERT_FALSE(interpreter.HasError()) << Output();
  EXPECT_EQ(Rows(), (RowList{"DEFDBL A-Z",
                             "DECLARE FUNCTION PAD$(S$,N)",
                             "DIM X$,W$(3)",
                             "X$=\"a\"",
                             "S=1",
                             "W$(1)=PAD$(X$,UBOUND(W$,1))",
                             "FUNCTION PAD$(S$,N)",
                             "PAD$=S$+SPACE$(N-LEN(S$))",
                             "END FUNCTION",
                             "SUB SHOW(T$)",
                             "PRINT T$",
                             "GOTO DONE",
                             "DONE",
                             "END SUB",
                             "S=T",
                             "Q$=LEFT$(X$,1)",
                             "Q%=2",
                             "R$=Q$",
                             "CALL SHOW(Q$)",
                             "SHOW R$"}));
}

// Joining chains over several lines and drops the empty one. The underscore of "c_" stays, as no
// line follows to be joined.
TEST(JoinContinuationLinesTest, JoinsAWholeText) {
  const std::vector<std::string> joined =
      JoinContinuationLines({"a=1_", "+2_", "+3", "", "b", "c_"});
  EXPECT_EQ(joined, (std::vector<std::string>{"a=1+2+3", "b", "c_"}));
}

class IncludeTest : public PreprocessTest {
 protected:
  void SetUp() override {
    // Tests run in parallel processes: each writes its files into a folder of its own.
    module_ = files_.Write("module.bas", "SUB S\nPRINT 1\nEND SUB\n");
    // The path is needed before the file is written, because the file's own text names it.
    self_ = files_.Path("self.bas");
    files_.Write("self.bas", "X=1\n' $INCLUDE \"" + self_ + "\"\n");
  }
  TempFiles files_;
  std::string module_;
  std::string self_;
};

TEST_F(IncludeTest, DirectiveLoadsTheModuleInPlace) {
  for (const std::string form : {"REM $INCLUDE \"", "' $include \""}) {
    StartProgramMode();
    host.sourceLines = {"A=1", Str255(form + module_ + "\""), "B=2"};
    interpreter.LoadEditorText();
    ASSERT_FALSE(interpreter.HasError()) << Output();
    // The path must appear in the bracket rows exactly as given, although program text around it
    // is put into capitals.
    const std::string bracket = "Module \"" + module_ + "\"";
    EXPECT_EQ(Rows(), (RowList{"DEFDBL A-Z", "A=1", "REM #Begin " + bracket, "SUB S", "PRINT 1",
                            "END SUB", "REM #End   " + bracket, "B=2"}));
  }
}

// Three failures: a module name without quotes, a file that cannot be opened, and endless nesting.
TEST_F(IncludeTest, DirectiveErrors) {
  StartProgramMode();
  host.sourceLines = {"REM $INCLUDE module.bas"};
  interpreter.LoadEditorText();
  EXPECT_NE(Output().find("22; Имя модуля должно присутствовать и быть в кавычках"),
            std::string::npos);

  // Without clearing, the search below would also look through the previous report.
  ClearOutput();
  StartProgramMode();
  host.sourceLines = {"' $INCLUDE \"/nonexistent/m.bas\""};
  interpreter.LoadEditorText();
  EXPECT_NE(Output().find("4;Ошибка открытия файла "), std::string::npos) << Output();

  // A file that includes itself stops at the nesting limit with a report.
  ClearOutput();
  StartProgramMode();
  // The editor line opens self.bas, whose second line opens it again, until the limit ends the
  // chain.
  host.sourceLines = {Str255("' $INCLUDE \"" + self_ + "\"")};
  interpreter.LoadEditorText();
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_NE(Output().find("50; Ошибка в структуре операторов "), std::string::npos);
  // Levels entered before the error must all be left again, which brings the depth back to 0.
  EXPECT_EQ(InterpreterProbe::Loading(interpreter).IncludeDepth, 0);
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// The exponent letter D of double-precision number texts reads as E in programs; a
// name starting with D stays a name.
TEST_F(PreprocessTest, ExponentLetterDInProgramNumbers) {
  // D is an exponent only inside a number: in 1D+1 * D2 the first becomes E and the second stays a
  // name. A small d also turns into a capital E, so 2.5d2 is stored as 2.5E2.
  const struct {
    const char* line;
    RowList rows;
  } cases[] = {
      {"X = 1D-3 + 2.5d2", {"X=1E-3+2.5E2"}},
      {"X = 1D+1 * D2", {"X=1E+1*D2"}},
      {"D2 = 1", {"D2=1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramRows(c.line), c.rows) << c.line;
}

}  // namespace
}  // namespace orvanta
