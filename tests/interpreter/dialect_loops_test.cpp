// Loops and blocks of the extended dialect: NEXT without a variable, IF without
// THEN refused, FOR ... STEP, ELSEIF, DO ... LOOP and the EXIT statements, alone and
// nested, in programs and in the calculator.

#include "engine/lexer.h"
#include "interpreter/dialect_fixture.h"

namespace orvanta {
namespace {

// Checks how loop, branch and EXIT statements are turned into stored rows and what those rows
// print when run. One test feeds single source lines to the preprocessor and compares the rows;
// the others pass whole programs or calculator commands through the fixture and compare the
// complete output, so a stray or absent piece of text fails a case. Rows matter in the run tests
// too, since error reports name a row number and show the rewritten statement. The text below is
// the message of error 1, and its leading and trailing spaces are part of what is compared.
const char kSyntax[] = " синтаксическая ошибка    ";

// The rows one program line becomes, without the first row "DEFDBL A-Z".
std::vector<std::string> StoredRows(Interpreter& interpreter, const char* line) {
  // The result holds all rows from 2 up to the last one stored, not just those of this line, so a
  // caller starts program mode first to get the rows of one line alone.
  interpreter.PreprocessProgramLine(CanonicalLine(Str255(line)));
  std::vector<std::string> rows;
  for (int r = 2; r <= interpreter.LineCount(); ++r) {
    rows.push_back(interpreter.ProgramLines().GetString(r).ToString());
  }
  return rows;
}

// FOR has no row of its own: it becomes an assignment and a WHILE test, and NEXT becomes the
// increment and a WEND. Two forms of test are expected. A nonzero number as step fixes the
// direction while the line is read, so a plain comparison is enough; a variable step or a literal
// 0 keeps limit and step in the row, to be judged when it runs.
TEST_F(DialectTest, LoopRewritesStoreReadableRows) {
  using Rows = std::vector<std::string>;
  // The string literals are split after \xF3 and \xF2 because a hex escape takes in every hex
  // digit that follows: "\xF39" would be read as one escape too large for a char.
  const struct {
    const char* line;
    Rows rows;
  } cases[] = {
      // A number as step: the comparison follows its sign, NEXT adds it.
      {"FOR I = 1 TO 9 STEP 2: NEXT", {"I=1", "WHILE(I\xF3" "9)", "I=I+2", "WEND"}},
      {"FOR I = 9 TO 1 STEP -0.5: NEXT I", {"I=9", "WHILE(I\xF2" "1)", "I=I-0.5", "WEND"}},
      // Any other step is worked out at each test.
      {"FOR I = 1 TO N STEP D: NEXT", {"I=1", "WHILE I TO N STEP D", "I=I+(D)", "WEND"}},
      {"FOR I = 1 TO 3 STEP 0: NEXT", {"I=1", "WHILE I TO 3 STEP 0", "I=I+(0)", "WEND"}},
      {"FOR I = 1 TO 3: FOR J = 1 TO 2: NEXT: NEXT",
       {"I=1", "WHILE(I\xF3" "3)", "J=1", "WHILE(J\xF3" "2)", "J=J+1", "WEND", "I=I+1", "WEND"}},
      {"FOR I = 1 TO 3: EXIT FOR: NEXT", {"I=1", "WHILE(I\xF3" "3)", "EXIT FOR", "I=I+1", "WEND"}},
      {"X = UBOUND(A) + LBOUND(B, 2)", {"X=UBOUND(A,1)+LBOUND(B,2)"}},
      {"ELSEIF X > 1 THEN", {"ELSEIF X>1"}},
  };
  for (const auto& c : cases) {
    // Started anew for each case, so that row 2 is the first row of the line under test.
    StartProgramMode();
    EXPECT_EQ(StoredRows(interpreter, c.line), c.rows) << c.line;
    EXPECT_FALSE(interpreter.HasError()) << c.line;
  }
  // The loop tests are known as such: EXIT FOR finds its loop by them.
  StartProgramMode();
  // Called only to store the rows; the returned list is not needed. Row 2 is I=1, row 3 the
  // stepped test of the FOR, and row 4 the WHILE written in the source.
  StoredRows(interpreter, "FOR I = 1 TO 3 STEP K: WHILE 1 = 1: WEND: NEXT");
  // Both rows begin with WHILE, so the word alone cannot tell a FOR from a real WHILE; the kind
  // recorded for the row does.
  EXPECT_EQ(interpreter.ForTestAt(3), ForTest::kStepped);
  EXPECT_EQ(interpreter.ForTestAt(4), ForTest::kNone);
}

// The semicolon after PRINT keeps the line open, which is why text printed after the loop follows
// the numbers directly. In the nested case 10*I+J gives 11 12 21 22, an order that comes out only
// if the first NEXT closes J and the second I.
TEST_F(DialectTest, NextWithoutVariableClosesTheInnermostFor) {
  ExpectPrograms({
      {"one line", {"FOR I = 1 TO 3: PRINT I;: NEXT", "PRINT \"after\""}, "  1   2   3 after \r\n"},
      {"nested",
       {"FOR I = 1 TO 2", "FOR J = 1 TO 2", "PRINT I * 10 + J;", "NEXT", "NEXT", "PRINT"},
       " 11  12  21  22 \r\n"},
      {"NEXT I, J closes the inner loop first",
       {"FOR I = 1 TO 2: FOR J = 1 TO 2: PRINT J;: NEXT J, I: PRINT"}, "  1   2   1   2 \r\n"},
  });
  ExpectCalculator({
      {"calculator", {"for i = 1 to 3: print i;: next"}, "     1      2      3 "},
      // With no FOR open NEXT keeps its old meaning: alone it does nothing.
      {"no loop open", {"next", "x = 1"}, " x =      1 \r\n"},
  });
}

TEST_F(DialectTest, NextOfAnotherVariableIsRefusedBeforeAnythingRuns) {
  // The expected text has no "start" although that PRINT comes first, which shows that the
  // mismatch is found before the run.
  std::string output = Program({"PRINT \"start\"", "FOR I = 1 TO 2: FOR J = 1 TO 2", "NEXT I",
                                "NEXT J"});
  // Spelled out instead of built with ProgramReport because this report ends with the source line
  // after "string :", not with a stored row and its number.
  EXPECT_EQ(output, std::string(" Файл : \r\nСтрока :      1 (Внутренняя нумерация) \r\n") +
                        "Код ошибки :        1;" + kSyntax + "\r\n string : NEXT I\r\n");
  // The whole command line is refused and shown as one, with the spaces around its operators
  // removed.
  EXPECT_EQ(Calculator({"for i = 1 to 2: for j = 1 to 2: next i: next j"}),
            CalculatorReport(1, kSyntax, "for i=1 to 2:for j=1 to 2:next i:next j"));
  // Calculator names keep their case: the loop of i is not closed by NEXT I.
  EXPECT_EQ(Calculator({"for i = 1 to 2: next I"}),
            CalculatorReport(1, kSyntax, "for i=1 to 2:next I"));
}

TEST_F(DialectTest, IfWithoutThenIsRefusedBeforeAnythingRuns) {
  EXPECT_EQ(Program({"PRINT \"start\"", "X = 1", "IF X = 1", "PRINT \"yes\"", "ELSE",
                     "PRINT \"no\"", "END IF"}),
            std::string(" Файл : \r\nСтрока :      1 (Внутренняя нумерация) \r\n") +
                "Код ошибки :        1;" + kSyntax + "\r\n string : IF X=1\r\n");
  EXPECT_EQ(Calculator({"x = 1: if x = 1: print 7"}),
            CalculatorReport(1, kSyntax, "x=1:if x=1:print 7"));
  // END IF, and IF with THEN in its block or one-line forms, stay as they were.
  EXPECT_EQ(Program({"IF 2 > 1 THEN PRINT 1 ELSE PRINT 2", "IF 1 > 2 THEN", "PRINT 3", "END IF"}),
            "  1 \r\n");
}

TEST_F(DialectTest, ForStepCountsBySignAndSize) {
  ExpectPrograms({
      {"positive", {"FOR I = 1 TO 10 STEP 3: PRINT I;: NEXT I: PRINT I"}, "  1   4   7  10  13 \r\n"},
      {"negative", {"FOR I = 10 TO 1 STEP -4: PRINT I;: NEXT: PRINT I"}, " 10   6   2  -2 \r\n"},
      {"fractional", {"FOR X = 0 TO 1 STEP 0.25: PRINT X;: NEXT"}, "  0 0.25 0.50 0.75   1 "},
      {"not entered", {"FOR I = 1 TO 0 STEP 1: PRINT I;: NEXT: PRINT I"}, "  1 \r\n"},
      {"down, not entered", {"FOR I = 0 TO 1 STEP -1: PRINT I;: NEXT: PRINT I"}, "  0 \r\n"},
      {"computed step, up", {"S = 2: FOR I = 1 TO 6 STEP S: PRINT I;: NEXT"}, "  1   3   5 "},
      {"computed step, down", {"S = -2: FOR I = 6 TO 1 STEP S: PRINT I;: NEXT"}, "  6   4   2 "},
      // The step is evaluated at every test, as the limit is, and by NEXT.
      {"step changed in the body",
       {"S = 1: FOR I = 1 TO 20 STEP S: PRINT I;: S = S * 2: NEXT"}, "  1   3   7  15 "},
      {"step expression", {"FOR I = 1 TO 2 STEP 1 / 2: PRINT I;: NEXT"}, "  1 1.50   2 "},
      {"array element as variable",
       {"DIM A(2): FOR A(1) = 3 TO 1 STEP -1: PRINT A(1);: NEXT A(1)"}, "  3   2   1 "},
      // STEP after an operator is a variable named STEP, as before.
      {"variable named STEP", {"STEP = 2: FOR I = 1 TO STEP + 1: PRINT I;: NEXT"}, "  1   2   3 "},
      {"inside DO inside FOR",
       {"FOR K = 1 TO 2", "N = 0", "DO WHILE N < 2", "N = N + 1",
        "FOR I = 5 TO 1 STEP -2: PRINT K * 100 + N * 10 + I;: NEXT", "LOOP", "NEXT K"},
       "115 113 111 125 123 121 215 213 211 225 223 221 "},
  });
  ExpectCalculator({
      {"calculator", {"for x = 1 to 0 step -0.5: print x;: next"}, "     1   0.50      0 "},
      {"upper case", {"FOR x = 2 TO 6 STEP 2: print x;: NEXT x"}, "     2      4      6 "},
  });
}

// A step of 0 is accepted when the line is read and reported only when the test runs, so the 1
// printed earlier is still in the output. The row is 5 in both programs: row 1 is DEFDBL, row 2
// the fixture's FORMAT, row 3 the first statement, row 4 I=1 and row 5 the test.
TEST_F(DialectTest, ZeroStepIsAnError) {
  EXPECT_EQ(Program({"PRINT 1", "FOR I = 1 TO 3 STEP 0", "PRINT I", "NEXT"}),
            "  1 \r\n" + ProgramReport(5, 206, "Шаг цикла FOR равен нулю", "WHILE I TO 3 STEP 0"));
  EXPECT_EQ(Program({"S = 0", "FOR I = 1 TO 3 STEP S: PRINT I: NEXT"}),
            ProgramReport(5, 206, "Шаг цикла FOR равен нулю", "WHILE I TO 3 STEP S"));
  // The calculator also reports the rewritten test rather than the FOR that was typed, with the
  // variable in the case it was typed in.
  EXPECT_EQ(Calculator({"for i = 1 to 3 step 0: next"}),
            CalculatorReport(206, "Шаг цикла FOR равен нулю", "WHILE i TO 3 STEP 0"));
}

// The conditions overlap on purpose: with X = 2 both X = 2 and X > 1 hold, and only "two" may be
// printed. X = 3 reaches the later condition and X = 0 falls through to ELSE.
TEST_F(DialectTest, ElseIfRunsExactlyOneBranch) {
  const std::vector<std::string> chain = {"IF X = 1 THEN",   "PRINT \"one\"",   "ELSEIF X = 2 THEN",
                                          "PRINT \"two\"",   "ELSEIF X > 1 THEN", "PRINT \"more\"",
                                          "ELSE",            "PRINT \"other\"",  "END IF"};
  for (const auto& [x, printed] : std::vector<std::pair<std::string, std::string>>{
           {"1", "one \r\n"}, {"2", "two \r\n"}, {"3", "more \r\n"}, {"0", "other \r\n"}}) {
    // The assignment goes in front of an unchanged copy of the chain, so the four runs differ only
    // in X.
    std::vector<std::string> lines = {"X = " + x};
    lines.insert(lines.end(), chain.begin(), chain.end());
    EXPECT_EQ(Program(lines), printed) << x;
  }
  ExpectPrograms({
      {"no ELSE, none holds", {"X = 5", "IF X = 1 THEN", "PRINT 1", "ELSEIF X = 2 THEN", "PRINT 2",
                               "END IF", "PRINT \"end\""}, "end \r\n"},
      {"in a skipped branch",
       {"X = 2", "IF X = 9 THEN", "IF X = 1 THEN", "PRINT 1", "ELSEIF X = 2 THEN", "PRINT 2",
        "END IF", "ELSE", "PRINT \"outer else\"", "END IF"}, "outer else \r\n"},
      {"chain in a SUB",
       {"SUB SIGNS(V)", "IF V < 0 THEN", "PRINT \"-\";", "ELSEIF V = 0 THEN", "PRINT \"0\";",
        "ELSE", "PRINT \"+\";", "END IF", "END SUB", "CALL SIGNS(-3): CALL SIGNS(0): CALL SIGNS(7)"},
       "- 0 + "},
      {"a variable named ELSEIF", {"ELSEIF = 4: PRINT ELSEIF"}, "  4 \r\n"},
  });
  ExpectCalculator({
      {"calculator", {"x = 2: if x = 1 then: print 1: elseif x = 2 then: print 2: end if"}, "     2 \r\n"},
  });
  // An ELSEIF with no IF before it gives error 1. The statement is shown without THEN, as it is
  // stored.
  EXPECT_EQ(Program({"ELSEIF 1 = 1 THEN"}), ProgramReport(3, 1, kSyntax, "ELSEIF 1=1"));
}

// The place of the condition decides whether a first pass is certain: with N = 5 and the test N <
// 3, DO WHILE prints nothing while LOOP WHILE prints 5 once.
TEST_F(DialectTest, DoLoopTestsBeforeOrAfterEachPass) {
  ExpectPrograms({
      {"DO WHILE", {"N = 0: DO WHILE N < 3: N = N + 1: PRINT N;: LOOP"}, "  1   2   3 "},
      {"DO UNTIL", {"N = 0: DO UNTIL N >= 3: N = N + 1: PRINT N;: LOOP"}, "  1   2   3 "},
      {"DO WHILE, not entered", {"N = 5: DO WHILE N < 3: PRINT N;: LOOP: PRINT \"done\""}, "done \r\n"},
      {"LOOP WHILE runs once", {"N = 5: DO: PRINT N;: LOOP WHILE N < 3: PRINT \"done\""}, "  5 done \r\n"},
      {"LOOP UNTIL", {"N = 0", "DO", "N = N + 2", "PRINT N;", "LOOP UNTIL N > 5"}, "  2   4   6 "},
      {"nested", {"I = 0", "DO WHILE I < 2", "I = I + 1: J = 0", "DO", "J = J + 1: PRINT I * 10 + J;",
                  "LOOP UNTIL J = 2", "LOOP"}, " 11  12  21  22 "},
      {"skipped", {"IF 1 = 2 THEN", "DO", "PRINT 1", "LOOP", "END IF", "PRINT \"after\""}, "after \r\n"},
      {"variables named DO and LOOP", {"DO = 1: LOOP = 2: PRINT DO + LOOP"}, "  3 \r\n"},
  });
  ExpectCalculator({
      {"calculator", {"n = 0: do: n = n + 1: loop until n = 4: print n"}, "     4 \r\n"},
      {"do alone is a value once do is a variable", {"do = 3", "do"}, " do =      3 \r\n ans =      3 \r\n"},
  });
  // A LOOP without its DO is refused when the program is read.
  EXPECT_EQ(Program({"LOOP"}), ProgramReport(3, 209, "Конец блока без его начала", "LOOP"));
  // A block is open here, but it is a WHILE, so the error is 208 for the wrong closing word and
  // not the 209 of a LOOP with nothing open.
  EXPECT_EQ(Program({"WHILE 1 = 1", "LOOP"}),
            ProgramReport(4, 208, "Блок закрыт не тем словом", "LOOP"));
}

TEST_F(DialectTest, ExitLeavesTheInnermostBlockOfItsKind) {
  ExpectPrograms({
      {"EXIT FOR", {"FOR I = 1 TO 9: IF I = 3 THEN EXIT FOR", "PRINT I;: NEXT: PRINT I"},
       "  1   2   3 \r\n"},
      {"EXIT FOR from an IF inside a nested FOR",
       {"FOR I = 1 TO 3", "FOR J = 1 TO 3", "IF J = 2 THEN", "IF I > 0 THEN EXIT FOR", "END IF",
        "PRINT I * 10 + J;", "NEXT J", "NEXT I", "PRINT I; J"},
       " 11  21  31   4   2 \r\n"},
      {"EXIT FOR leaves a WHILE inside the FOR",
       {"FOR I = 1 TO 3", "K = 0", "WHILE K < 5", "K = K + 1", "IF K = 2 THEN EXIT FOR", "WEND",
        "NEXT", "PRINT I; K"},
       "  1   2 \r\n"},
      {"EXIT FOR with an ELSE pending",
       {"FOR I = 1 TO 3", "IF I = 2 THEN", "EXIT FOR", "ELSE", "PRINT I;", "END IF", "NEXT",
        "PRINT \"done\""},
       "  1 done \r\n"},
      {"EXIT DO", {"N = 0: DO: N = N + 1: IF N = 4 THEN EXIT DO", "LOOP: PRINT N"}, "  4 \r\n"},
      {"EXIT DO from a FOR inside the DO",
       {"DO", "FOR I = 1 TO 5", "IF I = 2 THEN EXIT DO", "NEXT", "PRINT \"not here\"", "LOOP",
        "PRINT I"},
       "  2 \r\n"},
      {"EXIT SUB",
       {"SUB S(A)", "FOR I = 1 TO 5", "IF I = 3 THEN EXIT SUB", "A = A + I", "NEXT", "PRINT \"no\"",
        "END SUB", "X = 0: CALL S(X): PRINT X"},
       "  3 \r\n"},
      {"EXIT FUNCTION", {"FUNCTION F(N)", "F = 1", "IF N > 1 THEN", "F = N", "EXIT FUNCTION", "END IF",
                         "F = -1", "END FUNCTION", "PRINT F(5); F(0)"},
       "  5  -1 \r\n"},
      {"EXIT DEF", {"DEF FNA(X)", "FNA = X", "WHILE 1 = 1", "EXIT DEF", "WEND", "END DEF",
                    "PRINT FNA(7) + 1"},
       "  8 \r\n"},
      {"EXIT in a skipped branch does nothing",
       {"FOR I = 1 TO 2", "IF 1 = 2 THEN EXIT FOR", "PRINT I;", "NEXT"}, "  1   2 "},
      {"the loop goes on after EXIT in another run of its body",
       {"FOR R = 1 TO 2", "FOR I = 1 TO 5: IF I = R + 1 THEN EXIT FOR", "NEXT: PRINT I;", "NEXT"},
       "  2   3 "},
  });
  // The second command reads i back after the first has ended: it is 4, the value at which the
  // loop was left.
  ExpectCalculator({
      {"calculator", {"for i = 1 to 9: if i = 4 then: exit for: end if: next", "i"}, " ans =      4 \r\n"},
  });
}

// An EXIT looks for a block of its own kind, and a loop of another kind does not serve. A FOR
// around the CALL does not count either: EXIT FOR inside the SUB is an error though its caller is
// in a loop.
TEST_F(DialectTest, ExitOutsideItsBlockIsAnError) {
  const struct {
    const char* name;
    std::vector<std::string> lines;
    // Counted in stored rows, with the first program line at row 3. A FOR takes two rows before
    // its body, so an EXIT straight after it is at row 5, while after a WHILE it is at row 4.
    int row;
    const char* statement;
  } cases[] = {
      {"EXIT FOR at the top", {"EXIT FOR"}, 3, "EXIT FOR"},
      {"EXIT FOR in a WHILE", {"WHILE 1 = 1", "EXIT FOR", "WEND"}, 4, "EXIT FOR"},
      {"EXIT DO in a FOR", {"FOR I = 1 TO 2", "EXIT DO", "NEXT"}, 5, "EXIT DO"},
      {"EXIT SUB at the top", {"EXIT SUB"}, 3, "EXIT SUB"},
      {"EXIT FOR in a SUB called from a FOR",
       {"SUB S", "EXIT FOR", "END SUB", "FOR I = 1 TO 2: CALL S: NEXT"}, 4, "EXIT FOR"},
      {"EXIT FUNCTION in a SUB", {"SUB S", "EXIT FUNCTION", "END SUB", "CALL S"}, 4, "EXIT FUNCTION"},
      {"EXIT FOR with more after it", {"FOR I = 1 TO 2: EXIT FOR I: NEXT"}, 5, "EXIT FOR I"},
  };
  for (const auto& c : cases) {
    // The report must be the entire output, so a second report from a later pass of the loop would
    // fail the case.
    EXPECT_EQ(Program(c.lines), ProgramReport(c.row, 1, kSyntax, c.statement)) << c.name;
  }
  // EXIT before anything else stays the error it was.
  EXPECT_EQ(Program({"IF 1 = 1 THEN EXIT"}),
            ProgramReport(4, 87, "Ошибка в арифметическо-логическом выражении", "EXIT"));
  EXPECT_EQ(Calculator({"exit do"}), CalculatorReport(1, kSyntax, "exit do"));
}

}  // namespace
}  // namespace orvanta
