// Closing words are checked when the text is read: one that would close a block
// opened outside the one-line IF it stands in, one of the wrong kind and, in a
// program, one whose block is not open are refused with the line named, before
// anything runs. The forms that close what they open stay as they were.

#include <string>
#include <vector>

#include "interpreter/dialect_fixture.h"
#include "interpreter/error_messages.h"
#include "interpreter/loading_files.h"

namespace orvanta {
namespace {

// One program that must be refused. The entries of lines are numbered from 1, so line = 3 means
// the third string, whatever internal rows the earlier ones have turned into. The programs in the
// table open with PRINT "ran", which lets the test tell a refusal at reading time from an error in
// the middle of a run.
struct RefusedCase {
  const char* name;
  std::vector<std::string> lines;
  int error;
  int line;  // the source line the report names
};

// Feeds the same kind of faulty text in by two routes: RunFile as a program file, CalculatorErrors
// as typed commands. Both empty the host's error list first, so what they return belongs to that
// call alone, even when one test makes many calls on the same interpreter.
class BlockStructureTest : public DialectTest {
 protected:
  // Runs the lines as a program file; the errors reported, in order.
  std::vector<RecordingHost::ReportedError> RunFile(const std::vector<std::string>& lines) {
    // Entry i of the vector becomes source line i + 1 of the file; the line numbers expected by
    // the tests count on this.
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // Output and errors of the previous program must go before the next run: the tests check for
    // exactly one error and search the whole output, so a leftover would fail the wrong case.
    ClearOutput();
    host.reportedErrors.clear();
    interpreter.RunProgramFile(Str255(files_.Write("p.bas", text)));
    return host.reportedErrors;
  }
  // Runs the commands one after the other; the numbers of the errors reported.
  std::vector<int> CalculatorErrors(const std::vector<std::string>& commands) {
    host.reportedErrors.clear();
    Calculator(commands);
    std::vector<int> numbers;
    // Reduced to bare numbers so a test can compare the result with a plain list. An empty vector
    // means that no command was refused.
    for (const auto& error : host.reportedErrors) numbers.push_back(error.number);
    return numbers;
  }

  // Serves all the RunFile calls of a test; they write the same name, p.bas, again for each
  // program.
  TempFiles files_;
};

TEST_F(BlockStructureTest, ProgramsWithAMisplacedClosingWordAreRefusedBeforeTheyRun) {
  const RefusedCase cases[] = {
      // The loop words inside a one-line IF's branch.
      {"NEXT in the ELSE branch",
       {"PRINT \"ran\"", "FOR I = 1 TO 3: IF I > 1 THEN PRINT \"big\" ELSE PRINT \"small\": NEXT"},
       ErrEndInOneLineIf, 2},
      {"NEXT in the THEN branch", {"PRINT \"ran\"", "FOR I = 1 TO 3: IF I > 1 THEN PRINT \"big\": NEXT"},
       ErrEndInOneLineIf, 2},
      {"NEXT I in the branch", {"PRINT \"ran\"", "FOR I = 1 TO 3", "IF I > 1 THEN NEXT I", "PRINT I"},
       ErrEndInOneLineIf, 3},
      {"WEND in the branch", {"PRINT \"ran\"", "WHILE X < 3: X = X + 1: IF X > 1 THEN WEND", "WEND"},
       ErrEndInOneLineIf, 2},
      {"LOOP in the branch", {"PRINT \"ran\"", "DO", "X = X + 1: IF X > 2 THEN LOOP", "LOOP"},
       ErrEndInOneLineIf, 3},
      {"LOOP UNTIL in the ELSE branch", {"PRINT \"ran\"", "DO", "IF X THEN X = 1 ELSE LOOP UNTIL X > 2"},
       ErrEndInOneLineIf, 3},
      {"END SUB in the branch", {"PRINT \"ran\"", "SUB S (A)", "IF A THEN END SUB", "END SUB"},
       ErrEndInOneLineIf, 3},
      {"END FUNCTION in the branch",
       {"PRINT \"ran\"", "FUNCTION F (A)", "IF A THEN F = 1: END FUNCTION", "END FUNCTION"},
       ErrEndInOneLineIf, 3},
      {"END IF of an outer block in the branch",
       {"PRINT \"ran\"", "IF X = 0 THEN", "IF X = 0 THEN PRINT 1: END IF"}, ErrEndInOneLineIf, 3},
      {"END IF ending the one-line IF itself", {"PRINT \"ran\"", "IF X = 0 THEN PRINT 1: END IF"},
       ErrEndInOneLineIf, 2},
      // A block closed by another kind's word.
      {"WEND closing a FOR", {"PRINT \"ran\"", "FOR I = 1 TO 3", "X = 1", "WEND", "NEXT"}, ErrWrongBlockEnd, 4},
      {"WEND closing a FOR on one line", {"PRINT \"ran\"", "FOR I = 1 TO 3: X = 1: WEND"}, ErrWrongBlockEnd, 2},
      {"NEXT closing a WHILE", {"PRINT \"ran\"", "WHILE X < 3", "X = X + 1", "NEXT X"}, ErrWrongBlockEnd, 4},
      {"NEXT without a variable closing a WHILE", {"PRINT \"ran\"", "WHILE X < 3: X = X + 1: NEXT"},
       ErrWrongBlockEnd, 2},
      {"LOOP closing a FOR", {"PRINT \"ran\"", "FOR I = 1 TO 3", "LOOP"}, ErrWrongBlockEnd, 3},
      {"LOOP closing a WHILE", {"PRINT \"ran\"", "WHILE X < 3", "X = X + 1", "LOOP"}, ErrWrongBlockEnd, 4},
      {"WEND closing a DO", {"PRINT \"ran\"", "DO WHILE X < 3", "X = X + 1", "WEND"}, ErrWrongBlockEnd, 4},
      {"NEXT closing a DO", {"PRINT \"ran\"", "DO: X = X + 1", "NEXT"}, ErrWrongBlockEnd, 3},
      {"END SUB closing a WHILE", {"PRINT \"ran\"", "SUB S", "WHILE 1 = 1", "END SUB"}, ErrWrongBlockEnd, 4},
      {"END IF closing a FOR", {"PRINT \"ran\"", "FOR I = 1 TO 3", "END IF", "NEXT"}, ErrWrongBlockEnd, 3},
      {"END FUNCTION closing an IF", {"PRINT \"ran\"", "FUNCTION F (A)", "IF A THEN", "END FUNCTION"},
       ErrWrongBlockEnd, 4},
      {"WEND closing a SUB", {"PRINT \"ran\"", "SUB S", "WEND"}, ErrWrongBlockEnd, 3},
      {"END with a word that names no block", {"PRINT \"ran\"", "WHILE X < 3", "END WHILE"}, ErrWrongBlockEnd, 3},
      {"a loop opened in the branch, closed by its END IF", {"PRINT \"ran\"", "IF X = 0 THEN WHILE X < 3"},
       ErrWrongBlockEnd, 2},
      {"a FOR opened in the branch", {"PRINT \"ran\"", "IF X = 0 THEN FOR I = 1 TO 3", "NEXT"},
       ErrWrongBlockEnd, 2},
      // A closing word with no block open.
      {"NEXT alone", {"PRINT \"ran\"", "NEXT"}, ErrBlockNotOpen, 2},
      {"NEXT I alone", {"PRINT \"ran\"", "X = 1: NEXT I"}, ErrBlockNotOpen, 2},
      {"WEND alone", {"PRINT \"ran\"", "WEND"}, ErrBlockNotOpen, 2},
      {"LOOP alone", {"PRINT \"ran\"", "LOOP WHILE X < 3"}, ErrBlockNotOpen, 2},
      {"END IF alone", {"PRINT \"ran\"", "END IF"}, ErrBlockNotOpen, 2},
      {"END SUB alone", {"PRINT \"ran\"", "END SUB"}, ErrBlockNotOpen, 2},
      {"a second NEXT", {"PRINT \"ran\"", "FOR I = 1 TO 2: NEXT", "NEXT"}, ErrBlockNotOpen, 3},
      {"NEXT I, J with one loop open", {"PRINT \"ran\"", "FOR I = 1 TO 2", "NEXT I, J"}, ErrBlockNotOpen, 3},
  };
  for (const RefusedCase& c : cases) {
    const auto errors = RunFile(c.lines);
    // An ASSERT, since errors[0] is read next. Exactly one error also shows that reading stopped
    // at the first fault: some cases have further closing words after it.
    ASSERT_EQ(errors.size(), 1U) << c.name;
    EXPECT_EQ(errors[0].number, c.error) << c.name;
    EXPECT_EQ(errors[0].where.line, c.line) << c.name;
    // The blank after ran matters. PRINT writes one after a text, while a source line quoted in a
    // report would have a quotation mark there, so this matches printed output and not an echo of
    // the program.
    EXPECT_EQ(Output().find("ran "), std::string::npos) << c.name << "\n" << Output();
  }
}

// Two numberings meet here: the host is told the source line, which would be 2, while the printed
// report gives the internal row, 3.
TEST_F(BlockStructureTest, TheReportShowsTheRefusedLineAsTheRowItWouldHaveTaken) {
  RunFile({"X = 1", "FOR I = 1 TO 3: IF I > 1 THEN PRINT \"big\": NEXT"});
  // Rows 1 DEFDBL A-Z and 2 X=1: the line would have started at row 3.
  // The row is shown respaced, as every row of a report.
  EXPECT_NE(Output().find("Строка :      3 (Внутренняя нумерация) \r\n"
                          "Код ошибки :      207;Конец внешнего блока в однострочном IF\r\n"
                          "Строка :        3 : FOR I=1 TO 3 IF I>1 THEN PRINT \"big\" NEXT\r\n"),
            std::string::npos)
      << Output();
}

TEST_F(BlockStructureTest, BlocksClosedWhereTheyAreOpenedStayLegal) {
  ExpectPrograms({
      {"EXIT FOR in a one-line IF", {"FOR I = 1 TO 9: IF I = 3 THEN EXIT FOR", "NEXT: PRINT I"}, "  3 \r\n"},
      {"EXIT DO in a one-line IF", {"N = 0: DO: N = N + 1: IF N = 2 THEN EXIT DO", "LOOP: PRINT N"}, "  2 \r\n"},
      {"a whole FOR in a one-line IF", {"IF 1 = 1 THEN FOR I = 1 TO 2: PRINT I;: NEXT I", "PRINT"},
       "  1   2 \r\n"},
      {"a whole WHILE in the ELSE branch", {"N = 0: IF 1 = 2 THEN PRINT 0 ELSE WHILE N < 2: N = N + 1: WEND", "PRINT N"},
       "  2 \r\n"},
      {"a whole DO in a one-line IF", {"N = 0: IF 1 = 1 THEN DO: N = N + 1: LOOP UNTIL N = 3", "PRINT N"},
       "  3 \r\n"},
      {"a block IF in a one-line IF", {"IF 1 = 1 THEN IF 2 = 2 THEN: PRINT \"in\": END IF"}, "in \r\n"},
      {"one-line IFs in a FOR", {"FOR I = 1 TO 3", "IF I > 1 THEN PRINT \"big\" ELSE PRINT \"small\"", "NEXT"},
       "small \r\nbig \r\nbig \r\n"},
      {"a block IF over lines in a loop", {"FOR I = 1 TO 2", "IF I = 2 THEN", "PRINT I", "END IF", "NEXT"},
       "  2 \r\n"},
      {"END in a one-line IF ends the run", {"FOR I = 1 TO 3: IF I = 2 THEN END", "PRINT I;: NEXT"},
       "  1 "},
      {"a one-line DEF", {"DEF FNA(X) = X * 2: PRINT FNA(3)"}, "  6 \r\n"},
      {"SUB and FUNCTION", {"SUB S (A)", "IF A THEN EXIT SUB", "PRINT \"s\"", "END SUB",
                            "FUNCTION F (A)", "F = A + 1", "END FUNCTION", "CALL S(0): PRINT F(1)"},
       "s \r\n  2 \r\n"},
      {"NEXT I, J", {"FOR J = 1 TO 2: FOR I = 1 TO 2: PRINT I * J;: NEXT I, J"},
       "  1   2   2   4 "},
      {"END alone closes nothing", {"N = 0", "WHILE N < 3", "N = N + 1", "IF N = 9 THEN END", "WEND", "PRINT N"},
       "  3 \r\n"},
  });
}

// A command is checked by itself. A lone "next" or "end if" therefore passes here, though a
// program would get ErrBlockNotOpen, because its block may have been opened by an earlier command.
// Inside one command the rules for one-line IFs and wrong kinds are those of a program.
TEST_F(BlockStructureTest, CalculatorCommandsAreCheckedTheSameWay) {
  const struct {
    const char* name;
    std::vector<std::string> commands;
    // The full list expected from all the commands together, in order; empty when they must be
    // accepted.
    std::vector<int> errors;
  } cases[] = {
      {"next in the else branch", {"for i=1 to 3: if i>1 then print \"big\" else print \"small\": next"},
       {ErrEndInOneLineIf}},
      {"next in the then branch", {"for i=1 to 3: if i>1 then print \"big\": next"}, {ErrEndInOneLineIf}},
      {"wend in a one-line if", {"while x<3: x=x+1: if x>1 then wend"}, {ErrEndInOneLineIf}},
      {"loop in a one-line if", {"do: x=x+1: if x>2 then loop"}, {ErrEndInOneLineIf}},
      {"a stray wend in a for", {"for i=1 to 3: x = 1: wend"}, {ErrWrongBlockEnd}},
      {"next closing a while", {"while x<3: x=x+1: next x"}, {ErrWrongBlockEnd}},
      {"loop closing a for", {"for i=1 to 3: loop"}, {ErrWrongBlockEnd}},
      {"end sub closing a while", {"sub s(q): while q<3: end sub"}, {ErrWrongBlockEnd}},
      // What an earlier command opened: the check cannot see it.
      {"lone closing words", {"next", "end if"}, {}},
      {"a sub over several commands", {"sub s(q)", "print 1", "end sub", "call s(4)"}, {}},
      {"exit for in a one-line if", {"for i=1 to 9: if i*i > 20 then exit for", "i"}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CalculatorErrors(c.commands), c.errors) << c.name;
}

// NEXT is stored as the loop's increment and WEND: a line that fits as written can
// grow past 255 characters then, and is refused as too long instead of being cut.
TEST_F(BlockStructureTest, ALineTheLoopIncrementWouldMakeTooLongIsRefused) {
  // Builds a one-line loop whose length is set by the number of six-character additions. The word
  // chooses the letter case too: capitals for a program file, small letters for the calculator.
  const auto loop = [](int statements, const std::string& word) {
    // The step is 45 - 44 = 1, an ordinary step in a long spelling. Its 22 characters are what
    // makes the stored increment long.
    std::string line = word == "FOR" ? "FOR I=0 TO 5 STEP (1+2+3+4+5+6+7+8+9-44)"
                                     : "for i=0 to 5 step (1+2+3+4+5+6+7+8+9-44)";
    for (int i = 0; i < statements; ++i) line += word == "FOR" ? ":X=X+1" : ":x=x+1";
    return line + (word == "FOR" ? ":NEXT" : ":next");
  };
  // Makes sure the line is within the limit as written: 40 characters of header, 33 * 6 = 198 of
  // additions and 5 for ":NEXT" give 243. Repeating the 22-character step in the increment is
  // enough to pass 255.
  ASSERT_LE(loop(33, "FOR").size(), 255U);
  const auto errors = RunFile({"PRINT \"ran\"", loop(33, "FOR")});
  ASSERT_EQ(errors.size(), 1U);
  EXPECT_EQ(errors[0].number, ErrLineTooLong);
  EXPECT_EQ(errors[0].where.line, 2);
  EXPECT_EQ(Output().find("ran "), std::string::npos) << Output();
  // The calculator must refuse the same loop in small letters, with the same number.
  EXPECT_EQ(CalculatorErrors({loop(33, "for")}), std::vector<int>{ErrLineTooLong});
  // Shorter, the same loop runs: six passes of twenty steps.
  EXPECT_EQ(Calculator({"x=0", loop(20, "for"), "x"}), " x =      0 \r\n ans =    120 \r\n");
}

// The assignment x=5 stands before the fault and would be valid alone, yet the last command still
// shows 0: the whole command is checked before its first statement runs.
TEST_F(BlockStructureTest, ARefusedCommandStoresAndRunsNothing) {
  EXPECT_EQ(Calculator({"x=0", "x=5: for i=1 to 3: if i>1 then x=i: next", "x"}),
            " x =      0 \r\nКод ошибки :      207;Конец внешнего блока в однострочном IF\r\n"
            " string : x=5:for i=1 to 3:if i>1 then x=i:next\r\n ans =      0 \r\n");
}

}  // namespace
}  // namespace orvanta
