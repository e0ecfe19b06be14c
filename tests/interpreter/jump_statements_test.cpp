// Line numbers, labels, GOTO, GOSUB/RETURN, ON ... GOTO/GOSUB and SELECT CASE in
// whole programs: what runs, what a jump leaves open, and what the load refuses.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

class JumpStatementsTest : public InterpreterTest {
 protected:
  std::string RunProgram(std::vector<Str255> lines) {
    ClearOutput();
    host.sourceLines = std::move(lines);
    interpreter.RunEditorProgram();
    return Output();
  }
};

struct RunCase {
  std::vector<Str255> program;
  const char* output;
};

TEST_F(JumpStatementsTest, JumpsGoWhereTheyPoint) {
  const RunCase cases[] = {
      // Out of two FOR loops at once; the WHILE after them still loops right.
      {{"10 FOR I = 1 TO 5", "20 FOR J = 1 TO 5", "30 IF I * J = 6 THEN 60", "40 NEXT J",
        "50 NEXT I", "60 FORMAT \"#\"", "PRINT I; J", "K = 0", "WHILE K < 3", "K = K + 1",
        "PRINT \"w\";", "WEND", "PRINT K"},
       "2 3 \r\nw w w 3 \r\n"},
      // Backwards to a line number, and THEN n ELSE m.
      {{"X = 0", "100 X = X + 1", "IF X < 3 THEN 100 ELSE 200", "PRINT \"skipped\"",
        "200 FORMAT \"#\": PRINT X"},
       "3 \r\n"},
      // A line number alone on its line, and END after a line number.
      {{"GOTO 30", "PRINT \"no\"", "30", "PRINT \"yes\"", "40 END", "PRINT \"after end\""},
       "yes \r\n"},
      // Labels, and GOTO out of a DO loop inside a WHILE loop.
      {{"WHILE 1 = 1", "DO", "GOTO Done", "LOOP", "WEND", "Done: PRINT \"out\"", "GOTO last",
        "PRINT \"no\"", "last:", "PRINT \"end\""},
       "out \r\nend \r\n"},
      // GOSUB from inside a loop returns into it; the subroutine has a loop of its own.
      {{"FORMAT \"#\"", "FOR I = 1 TO 3", "GOSUB 100", "NEXT I", "PRINT \"done\"", "END",
        "100 FOR J = 1 TO 2: PRINT I; J;: NEXT J", "PRINT", "RETURN"},
       "1 1 1 2 \r\n2 1 2 2 \r\n3 1 3 2 \r\ndone \r\n"},
      // ON picks by the rounded value; outside the list it goes on with the next row.
      {{"FOR K = 0 TO 3", "ON K GOTO 10, 20", "PRINT \"none\": GOTO 30", "10 PRINT \"ten\": GOTO 30",
        "20 PRINT \"twenty\"", "30 NEXT K", "ON 1.6 GOSUB 40, 50", "END", "40 PRINT \"40\": RETURN",
        "50 PRINT \"50\": RETURN"},
       "none \r\nten \r\ntwenty \r\nnone \r\n50 \r\n"},
      // The words stay names where the text reads as an assignment; a SUB called as NAME:.
      {{"GOTO = 1: RETURN = 2: ON = 3", "FORMAT \"#\": PRINT GOTO + RETURN + ON",
        "SUB SHOW", "PRINT \"show\"", "END SUB", "SHOW: PRINT \"again\""},
       "6 \r\nshow \r\nagain \r\n"},
      // LET, STOP.
      {{"LET A = 2", "FORMAT \"#\": PRINT A", "STOP", "PRINT \"after stop\""}, "2 \r\n"},
      // SYSTEM inside a SUB ends the run.
      {{"SUB S", "SYSTEM", "END SUB", "CALL S", "PRINT \"after\""}, ""},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(RunProgram(c.program), c.output) << c.program.front().ToString();
    EXPECT_FALSE(interpreter.HasError()) << c.program.front().ToString();
  }
}

struct ErrorCase {
  std::vector<Str255> program;
  const char* report;  // the error code and the row it names
};

TEST_F(JumpStatementsTest, BadJumpsAreRefused) {
  const ErrorCase cases[] = {
      // At load, before the first PRINT runs.
      {{"PRINT \"ran\"", "GOTO 99"}, "230;Нет строки с таким номером или меткой\r\nСтрока :        3 : GOTO 99"},
      {{"PRINT \"ran\"", "10 A = 1", "10 B = 2"}, "231;"},
      {{"PRINT \"ran\"", "x: A = 1", "X: B = 2"}, "231;"},
      {{"PRINT \"ran\"", "GOTO 20", "FOR I = 1 TO 3", "20 PRINT I", "NEXT I"}, "232;Переход внутрь блока\r\nСтрока :        3 : GOTO 20"},
      {{"PRINT \"ran\"", "IF A = 0 THEN", "GOTO 20", "ELSE", "20 PRINT 1", "END IF"}, "232;"},
      {{"PRINT \"ran\"", "SUB S", "GOTO 10", "END SUB", "10 PRINT 1"}, "233;Переход за пределы процедуры"},
      {{"PRINT \"ran\"", "GOTO 10", "FUNCTION F(X)", "10 F = X", "END FUNCTION"}, "233;"},
      {{"PRINT \"ran\"", "70000 PRINT 1"}, " 1;"},
      {{"PRINT \"ran\"", "ON 1 GOTO 10, 99", "10 PRINT 1"}, "230;"},
  };
  for (const ErrorCase& c : cases) {
    const std::string output = RunProgram(c.program);
    EXPECT_NE(output.find(c.report), std::string::npos) << output;
    EXPECT_EQ(output.find("ran"), std::string::npos) << output;
    Recover();
  }
}

TEST_F(JumpStatementsTest, ReturnWithoutGosubAndTheGosubLimit) {
  const ErrorCase cases[] = {
      {{"PRINT \"ran\"", "RETURN"}, "234;RETURN без GOSUB"},
      // A RETURN in a SUB does not return to a GOSUB of the main program.
      {{"SUB S", "RETURN", "END SUB", "GOSUB 10", "END", "10 CALL S", "RETURN"}, "234;"},
      // GOSUB nests as deep as calls do.
      {{"PRINT \"ran\"", "10 GOSUB 10"}, "50;"},
  };
  for (const ErrorCase& c : cases) {
    const std::string output = RunProgram(c.program);
    EXPECT_NE(output.find(c.report), std::string::npos) << output;
    Recover();
  }
}

TEST_F(JumpStatementsTest, SelectCaseTakesTheFirstMatchingCase) {
  const std::vector<Str255> program = {
      "FOR K = -1 TO 7",
      "SELECT CASE K * 2 / 2",
      "CASE 0: PRINT \"zero\";",
      "CASE 1, 3: PRINT \"odd\";",
      "CASE 2 TO 4: PRINT \"two-four\";",
      "CASE IS < 0: PRINT \"negative\";",
      "CASE IS >= 6",
      "  SELECT CASE K",
      "  CASE 6: PRINT \"six\";",
      "  CASE ELSE: PRINT \"seven\";",
      "  END SELECT",
      "CASE ELSE: PRINT \"else\";",
      "END SELECT",
      "NEXT K",
      // Left by a jump: the next SELECT starts clean.
      "SELECT CASE 1",
      "CASE 1: GOTO 10",
      "END SELECT",
      "10 SELECT CASE 2",
      "CASE 1: PRINT \"wrong\"",
      "CASE 2: PRINT \"right\"",
      "END SELECT",
      "SELECT = 5: CASE = SELECT: FORMAT \"#\": PRINT CASE",
  };
  EXPECT_EQ(RunProgram(program),
            "negative zero odd two-four odd two-four else six seven right \r\n5 \r\n");
  EXPECT_FALSE(interpreter.HasError());
  const ErrorCase errors[] = {
      {{"CASE 1"}, "237;CASE без SELECT CASE"},
      {{"SELECT X"}, " 1;"},
  };
  for (const ErrorCase& c : errors) {
    const std::string output = RunProgram(c.program);
    EXPECT_NE(output.find(c.report), std::string::npos) << output;
    Recover();
  }
}

TEST_F(JumpStatementsTest, OptionBaseAndAssignedConstantNames) {
  EXPECT_EQ(RunProgram({"OPTION BASE 1", "DIM A(3), B(0 TO 2)", "FORMAT \"#\"",
                        "PRINT LBOUND(A); UBOUND(A); LBOUND(B)", "PI = 3", "PRINT PI * 2; PI"}),
            "1 3 0 \r\n6 3 \r\n");
  const std::string output = RunProgram({"DIM A(3)", "OPTION BASE 1"});
  EXPECT_NE(output.find("236;OPTION BASE после DIM"), std::string::npos) << output;
}

}  // namespace
}  // namespace orvanta
