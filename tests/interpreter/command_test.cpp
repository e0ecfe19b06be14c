// Calculator commands: stored rows, the echo, removal of a failed command's rows,
// the Stop flag, the progress window and quitting.

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

class CommandTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
};

TEST_F(CommandTest, StartingTheCalculatorPreparesAnEmptyRunState) {
  EXPECT_TRUE(interpreter.CalculatorMode());
  EXPECT_TRUE(interpreter.LowerCaseDialect());
  EXPECT_EQ(interpreter.ProgramFileName(), "Con");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z"}));
  EXPECT_EQ(interpreter.CurrentLine(), 2);
  EXPECT_EQ(interpreter.Blocks().States(), "1");
  EXPECT_EQ(interpreter.FunctionCount(), 6);  // UBOUND, LBOUND, DIMENS in both cases
  EXPECT_EQ(host.clearScreens, 1);
}

TEST_F(CommandTest, ABareExpressionIsAssignedToAnsAndShown) {
  Command("2+3");
  EXPECT_EQ(Output(), " ans =      5 \r\n");
  EXPECT_EQ(Variable("ans"), 5);
  // A command that defines nothing leaves no row behind once it has run.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z"}));
  ClearOutput();
  Command("x = ans * 2");
  EXPECT_EQ(Output(), " x =     10 \r\n");
  Command("x=1;");  // a trailing ";" switches the echo off
  EXPECT_EQ(Output(), " x =     10 \r\n");
  EXPECT_EQ(Variable("x"), 1);
  EXPECT_EQ(interpreter.Blocks().States(), "0");  // left by the declaration pass
}

TEST_F(CommandTest, AnEmptyCommandChangesNothing) {
  Command("");
  Command("    ");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z"}));
  EXPECT_EQ(Output(), "");
}

TEST_F(CommandTest, AFailedCommandLeavesNoRowsButKeepsEarlierAssignments) {
  Command("y=1");
  const std::vector<std::string> before = Rows();
  Command("y=2:z=3:w=y+");
  EXPECT_EQ(Rows(), before);
  EXPECT_EQ(interpreter.CurrentLine(), static_cast<int>(before.size()) + 1);
  EXPECT_EQ(Variable("y"), 2);
  EXPECT_EQ(Variable("z"), 3);
  EXPECT_FALSE(interpreter.HasError());
  // The next command works as usual.
  ClearOutput();
  Command("y+z");
  EXPECT_EQ(Output(), " ans =      5 \r\n");
}

TEST_F(CommandTest, ACommandOfSeveralStatementsShowsNoValue) {
  Command("a=1:b=2");
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(Variable("b"), 2);
}

TEST_F(CommandTest, ModByZeroEndsTheCommandWithItsRowsRemoved) {
  const std::vector<std::string> before = Rows();
  Command("q=7 mod 0");
  EXPECT_EQ(Output(),
            "Код ошибки :      200;Деление на ноль\r\n"
            " string : q=7 MOD 0\r\n");
  EXPECT_EQ(Rows(), before);
  ClearOutput();
  Command("7 mod 3");
  EXPECT_EQ(Output(), " ans =      1 \r\n");
}

TEST_F(CommandTest, OneLineFunctionDefinitions) {
  Command("f(x)=x^2");
  EXPECT_EQ(Output(), "");
  Command("f(3)");
  EXPECT_EQ(Output(), " ans =      9 \r\n");
  ClearOutput();
  Command("g(a,b)=a*b+f(a)");
  Command("g(2,3)+f(1)");
  EXPECT_EQ(Output(), " ans =     11 \r\n");
  // The frames are closed again: only ans, and no parameters, remain.
  EXPECT_EQ(interpreter.VariableCount(), 1);
  EXPECT_EQ(interpreter.ArrayCount(), 0);
  EXPECT_EQ(interpreter.CallDepth(), 0);
}

TEST_F(CommandTest, FunctionsKeepTheEvaluationAroundTheirCall) {
  Command("f(x)=x+1");
  Command("p=2");
  // The call sits between operands of the outer expression on both sides.
  Command("p*10+f(p*3)*100+p");
  EXPECT_EQ(Output(), " p =      2 \r\n ans =    722 \r\n");
  ClearOutput();
  // A PRINT item list goes on after a call.
  Command("print f(1);\"x\";f(2)");
  EXPECT_EQ(Output(), "     2 x      3 \r\n");
}

TEST_F(CommandTest, StopEndsTheCommandWithError40Once) {
  host.onPendingEvents = [&](bool* stop) {
    if (stop && host.pendingEventCalls == 40) *stop = true;
  };
  Command("n=0:while n<100000:n=n+1:wend");
  EXPECT_EQ(Output(),
            "Код ошибки :       40;Вычисления прерваны пользователем\r\n"
            " string : wend\r\n");
  // The variables stay as they were at the stop; the rows, which define nothing, go
  // as those of any command that ran.
  EXPECT_GT(Variable("n"), 5);
  EXPECT_LT(Variable("n"), 40);
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_TRUE(interpreter.HasError());  // set again until the next command
  host.onPendingEvents = nullptr;
  ClearOutput();
  Command("n");
  EXPECT_NE(Output().find(" ans = "), std::string::npos);
}

TEST_F(CommandTest, TheProgressWindowAppearsFromTheTenthStatement) {
  // Both passes count: four statements are eight, five are ten.
  Command("a=1:a=2:a=3:a=4");
  ASSERT_EQ(host.progressWindows.size(), 1u);
  EXPECT_FALSE(host.progressWindows[0].everVisible);
  Command("a=1:a=2:a=3:a=4:a=5");
  ASSERT_EQ(host.progressWindows.size(), 2u);
  const ProgressRecord& shown = host.progressWindows[1];
  EXPECT_TRUE(shown.everVisible);
  // The first command's rows are gone: this one's are rows 2 to 6.
  EXPECT_EQ(shown.totalLines, 6);
  EXPECT_EQ(shown.currentLine, 6);  // the tenth statement: the last row, second pass
  EXPECT_EQ(shown.errorCount, 0);
  // The bar runs from the rows before the command to the rows after it.
  EXPECT_EQ(shown.barMinimum, 1);
  EXPECT_EQ(shown.barMaximum, 6);
  // 6 after the first pass; past the maximum the bar starts over: 1, 2, 3, 4, 5.
  EXPECT_EQ(shown.barPosition, 5);
}

TEST_F(CommandTest, QuitAsksAndEndsOnlyOnYes) {
  const Str255 quit = Str255::Of(0) + Str255::Of(27);
  host.confirmAnswers = {false, true};
  interpreter.ExecuteCommandLine(quit);
  EXPECT_FALSE(interpreter.QuitRequested());
  EXPECT_EQ(host.terminations, 0);
  interpreter.ExecuteCommandLine(quit);
  EXPECT_TRUE(interpreter.QuitRequested());
  EXPECT_EQ(host.terminations, 1);
  ASSERT_EQ(host.confirmations.size(), 2u);
  EXPECT_EQ(Win1251ToUtf8(host.confirmations[0]), "Хотите выйти?");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z"}));
}

TEST_F(CommandTest, RestartDiscardsEverything) {
  Command("v=3");
  Command("f(x)=x");
  Command("restart");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z"}));
  EXPECT_EQ(interpreter.FindVariable("v"), 0);
  EXPECT_EQ(interpreter.FindVariable("ans"), 1);
  EXPECT_EQ(interpreter.FunctionCount(), 6);
  ClearOutput();
  Command("2*2");
  EXPECT_EQ(Output(), " ans =      4 \r\n");
}

TEST_F(CommandTest, DeleteLinesRemovesARange) {
  for (const char* row : {"a", "b", "c", "d"}) InterpreterProbe::Program(interpreter).Lines.AddString(row);
  interpreter.DeleteLines(2, 3);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z", "c", "d"}));
  interpreter.DeleteLines(3, 2);  // nothing when last < first
  interpreter.DeleteLines(3, 99);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z", "c"}));
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

// Random commands from pieces of the language: whatever they do, a failed command
// leaves no rows and no command leaves a call open.
TEST_F(CommandTest, RandomCommandsKeepTheStoreConsistent) {
  const char* pieces[] = {"x", "y", "f", "g", "a", "(", ")", ",", "+", "-", "*", "/", "^", "\\",
                          " mod ", "=", "<", "<>", " and ", " not ", "1", "2.5", "0", "pi",
                          "sin", "max", "ubound", "dimens", "rnd", ";", ":", "\"s\"", "f(x)=",
                          "g(a,b)=", "while ", "wend", "if ", "end if", "else", "end", "def ",
                          "end def", "print ", "erase ", "1e300", "nan", "'", "__", "ans", " "};
  // A loop that never ends is stopped, as the user would.
  int eventsAtStart = 0;
  host.onPendingEvents = [&](bool* stop) {
    if (stop && host.pendingEventCalls - eventsAtStart > 2000) *stop = true;
  };
  std::mt19937 random(20261220);
  for (int command = 0; command < 600; ++command) {
    std::string line;
    const int length = static_cast<int>(random() % 10);
    for (int i = 0; i < length; ++i) line += pieces[random() % std::size(pieces)];
    const int before = interpreter.LineCount();
    eventsAtStart = host.pendingEventCalls;
    interpreter.ExecuteCommandLine(Str255(line));
    if (interpreter.StopRequested()) {
      ASSERT_GE(interpreter.LineCount(), before) << line;  // a stopped command keeps its rows
    } else if (interpreter.ErrorCount() > 0) {
      ASSERT_EQ(interpreter.LineCount(), before) << line;
    } else {
      ASSERT_GE(interpreter.LineCount(), before) << line;
    }
    ASSERT_EQ(interpreter.CallDepth(), 0) << line;
    ASSERT_TRUE(InterpreterProbe::Eval(interpreter).SavedLists.empty()) << line;
    ASSERT_EQ(interpreter.FindVariable("ans"), 1) << line;
  }
}

}  // namespace
}  // namespace orvanta
