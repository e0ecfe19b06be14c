// Whole statements through the run loop: block statements in programs, the
// calculator's shorthand forms, the keyword checks and the stored-line rewrites.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

// No mode is set up in advance: tests of programs go through RunProgram, and tests of commands
// call StartCalculator themselves.
class DispatcherTest : public InterpreterTest {
 protected:
  // Runs the program text as the editor's "Run" does; answers what it wrote.
  std::string RunProgram(std::vector<Str255> lines) {
    ClearOutput();
    // RunEditorProgram takes no text; it gets the program from the host, so this must be set
    // first.
    host.sourceLines = std::move(lines);
    interpreter.RunEditorProgram();
    return Output();
  }
};

TEST_F(DispatcherTest, BlocksDecideWhatRuns) {
  const struct {
    std::vector<Str255> program;
    const char* output;
  } cases[] = {
      // Only TRUE (-1) holds: IF 1 is false.
      {{"IF 1 THEN PRINT \"one\"", "IF 2>1 THEN PRINT \"two\""}, "two \r\n"},
      {{"A=2", "IF A>1 THEN PRINT \"big\" ELSE PRINT \"small\"",
        "IF A>5 THEN PRINT \"big\" ELSE PRINT \"small\""},
       "big \r\nsmall \r\n"},
      {{"IF 1>2 THEN", "PRINT \"no\"", "ELSE", "PRINT \"yes\"", "END IF", "PRINT \"after\""},
       "yes \r\nafter \r\n"},
      // Blocks inside a skipped region only count their depth.
      {{"IF 1>2 THEN", "WHILE 1<2", "IF 2>1 THEN", "PRINT \"x\"", "END IF", "WEND",
        "SUB S", "END SUB", "ELSE", "PRINT \"else\"", "END IF"},
       "else \r\n"},
      {{"FORMAT \"##\"", "I=0", "WHILE I<3", "I=I+1", "PRINT I;", "WEND", "PRINT \"end\"", "PRINT I"},
       " 1  2  3 end \r\n 3 \r\n"},
      // A loop whose condition fails at once skips its body.
      {{"WHILE 1>2", "PRINT \"never\"", "WEND", "PRINT \"done\""}, "done \r\n"},
      {{"FORMAT \"##\"", "S=0", "FOR I = 1 TO 4: S = S + I: NEXT I", "PRINT S; I"}, "10  5 \r\n"},
      {{"FORMAT \"#\"", "FOR I=1 TO 2: FOR J=1 TO 2: PRINT I;J;: NEXT J, I"}, "1 1 1 2 2 1 2 2 "},
      // END at top level ends the run; ELSE without IF changes nothing.
      {{"ELSE", "PRINT \"a\"", "END", "PRINT \"b\""}, "a \r\n"},
      {{"DEF FNA(X) = X*2+1", "FORMAT \"#\"", "PRINT FNA(3)"}, "7 \r\n"},
      {{"' a comment", "REM another", "HELP", "HELP PRINT", "PRINT \"ok\""}, "ok \r\n"},
  };
  // A failure is labelled with the last line of its program, converted to UTF-8 to be readable.
  for (const auto& c : cases) {
    EXPECT_EQ(RunProgram(c.program), c.output) << Win1251ToUtf8(c.program.back());
  }
}

// The DEF has no END DEF. Even the PRINT ahead of it writes nothing, so open blocks are found
// before the first row runs.
TEST_F(DispatcherTest, AProgramWithAnOpenBlockDoesNotRun) {
  EXPECT_EQ(RunProgram({"PRINT \"x\"", "DEF FNA(X)", "FNA=X"}), "");
}

TEST_F(DispatcherTest, ProgramStatementErrors) {
  const struct {
    std::vector<Str255> program;
    const char* report;
  } cases[] = {
      {{"1.5 PRINT 1"}, "Код ошибки :        0;символ не входит в алфавит языка \r\n"},
      {{"(2+3)"}, "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
                "Строка :        2 : (2+3)\r\n"},
      {{"LOCAL A"}, "96;Оперетор \"Local\" испульзуйте только внутри процедур и функций\r\n"},
      {{"IF 2>1 THEN", "SHARED A", "END IF"}, "93;лучше не писать \"Shared\"  в процедурах        \r\n"},
      {{"OPTION EXPLICIT", "A=1"}, "25; Стоит режим Option Explicit"},
      {{"OPTION BASE 2"}, "39;"},
      {{"EXEC PROG"}, "78;Ожидалось строковое выражение в кавычках после \"EXEC\" или\"Shell\" \r\n"},
  };
  for (const auto& c : cases) {
    ClearOutput();
    const std::string output = RunProgram(c.program);
    EXPECT_NE(output.find(c.report), std::string::npos) << output;
  }
}

TEST_F(DispatcherTest, OpenAndLoadRowsKeepTheirText) {
  StoreProgram({"OPEN \"cmds.hst\"", "LOAD \"m.bas\""});
  interpreter.RunProgram();
  EXPECT_EQ(Rows()[1], "OPEN \"cmds.hst\"");
  EXPECT_EQ(Rows()[2], "LOAD \"m.bas\"");
}

TEST_F(DispatcherTest, CalculatorShorthands) {
  StartCalculator();
  const struct {
    const char* command;
    const char* output;
  } cases[] = {
      {"x=5", " x =      5 \r\n"},
      {"x*2", " ans =     10 \r\n"},
      {"2+3;", "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
               " string : 2+3\r\n"},
      {"x=1;", ""},
      {"sq(t)=t*t", ""},
      {"sq(4)", " ans =     16 \r\n"},
      {"y", "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
            " string : y\r\n"},
      {"for i=1 to 3: s=i: next i", ""},
      {"s", " ans =      3 \r\n"},
  };
  for (const auto& c : cases) {
    ClearOutput();
    Command(c.command);
    EXPECT_EQ(Output(), c.output) << c.command;
  }
  // The bare expression is stored as the assignment it became (kept here as the body
  // of a SUB left open).
  Command("sub keep");
  Command("x*2");
  bool found = false;
  for (const std::string& row : Rows()) found = found || row == "ans=x*2";
  EXPECT_TRUE(found);
}

TEST_F(DispatcherTest, ShorthandsAreMadeWhenTheCommandIsStored) {
  StartCalculator();
  const struct {
    const char* command;
    const char* output;
  } cases[] = {
      // A definition after other statements, where they cannot change what it means.
      {"a=2: f(t)=t*a: print 5", "     5 \r\n"},
      {"f(4)", " ans =      8 \r\n"},
      // Read as the rows before it have made the names: assignments, not definitions.
      {"i=0: while i<3: i=i+1: wend: print i", "     3 \r\n"},
      {"dim k(2): k(1)=7: print k(1)", "     7 \r\n"},
      // Stored as "ans=k(5)", reported as typed.
      {"k(5)", "Код ошибки :       26; Недопустимый индекс массива  \r\n string : k(5)\r\n"},
      // A definition that reads as one only once the rows before it ran is refused.
      {"erase k: k(t)=t+5", "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
                            " string : k(t)=t+5\r\n"},
      {"k(1)", "Код ошибки :       87;Ошибка в арифметическо-логическом выражении\r\n"
               " string : k(1)\r\n"},
  };
  for (const auto& c : cases) {
    ClearOutput();
    Command(c.command);
    EXPECT_EQ(Output(), c.output) << c.command;
  }
  // The stored rows: the definition's row a comment, its block after the command.
  const std::vector<std::string> before = Rows();
  Command("sq(t)=t*t");
  const std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), before.size() + 4);
  EXPECT_EQ(std::vector<std::string>(rows.end() - 4, rows.end()),
            (std::vector<std::string>{"REM", "def sq(t)", "sq=t*t", "end def"}));
  // A body keeps its rows however often it runs.
  Command("sub show");
  Command("sq(3)+1");
  Command("end sub");
  const std::vector<std::string> stored = Rows();
  Command("call show");
  Command("call show");
  EXPECT_EQ(Rows(), stored);
  EXPECT_EQ(Variable("ans"), 10);
}

TEST_F(DispatcherTest, QuitAsksFirst) {
  StartCalculator();
  // The answer must be in place before the command, because QUIT asks the host while it runs.
  host.confirmAnswers = {false};
  Command("quit");
  EXPECT_EQ(host.terminations, 0);
  EXPECT_FALSE(interpreter.QuitRequested());
  // Stops the test if nothing was asked, since the next line reads the first question.
  ASSERT_EQ(host.confirmations.size(), 1u);
  EXPECT_EQ(Win1251ToUtf8(host.confirmations[0]), "Хотите выйти?");

  host.confirmAnswers = {true};
  Command("quit: x=7");
  EXPECT_EQ(host.terminations, 1);
  EXPECT_TRUE(interpreter.QuitRequested());
  // 0 means that no such variable exists.
  EXPECT_EQ(interpreter.FindVariable("x"), 0);  // nothing runs after a confirmed QUIT
}

TEST_F(DispatcherTest, RestartDiscardsEverything) {
  StartCalculator();
  Command("x=1: sq(t)=t*t");
  Command("restart");
  // A fresh start is not empty: the default type row stays, and so does the variable ans.
  EXPECT_EQ(Rows(), std::vector<std::string>{"DEFDBL A-Z"});
  EXPECT_EQ(interpreter.VariableCount(), 1);  // ans
  ClearOutput();
  // x went with the restart, so using it is error 87, while y=2 below shows that new variables can
  // still be created.
  Command("x+1");
  EXPECT_NE(Output().find("87;"), std::string::npos);
  ClearOutput();
  Command("y=2");
  EXPECT_EQ(Output(), " y =      2 \r\n");
}

}  // namespace
}  // namespace orvanta
