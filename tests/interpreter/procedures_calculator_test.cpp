// Procedures in the calculator: SUBs typed on one line and called by later commands,
// the errors of CALL and END SUB, endless recursion, and the frames a failed or
// stopped command leaves behind.

#include <string>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// Runs SUBs and functions through typed calculator commands, then checks the printed text and the
// interpreter's counts of variables, arrays and open calls. SetUp defines inc, sets x to 1 and
// clears the output, so a test sees only what its own commands print. Tests that make a call fail
// or stop take the variable count beforehand and compare it afterwards, which exposes a frame left
// behind. The last test uses the base fixture and lays out its frame by hand.
class CalculatorProcedureTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    Command("sub inc(a): a=a+1: end sub");
    Command("x=1;");
    ClearOutput();
  }
};

TEST_F(CalculatorProcedureTest, ASubOfAnEarlierCommandChangesTheArgument) {
  const int variables = interpreter.VariableCount();
  Command("call inc(x)");
  Command("call inc(x): call inc(x)");
  EXPECT_EQ(Output(), "");  // a CALL shows no value
  // Three calls over two commands each add 1 and copy the result back: 1, 2, 3, 4.
  EXPECT_EQ(Variable("x"), 4);
  EXPECT_EQ(interpreter.VariableCount(), variables);
  EXPECT_EQ(interpreter.ArrayCount(), 0);
}

TEST_F(CalculatorProcedureTest, CallOfAnUnknownSub) {
  Command("call nosuch(x)");
  EXPECT_EQ(Output(), CalculatorReport(13, "Internal Error", "call nosuch(x)"));
  EXPECT_EQ(interpreter.Blocks().States(), "18");  // left as the error found it
  ClearOutput();
  Command("call inc(x)");  // the next command starts afresh
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(Variable("x"), 2);
  EXPECT_EQ(interpreter.Blocks().States(), "0");
}

TEST_F(CalculatorProcedureTest, AFailedCallLeavesNoFrameBehind) {
  // The local q exists by the time the unknown name nosuch fails, so the frame holds more than the
  // parameter when it has to be removed.
  Command("sub bad(a): local q: q=5: a=nosuch: end sub");
  const int variables = interpreter.VariableCount();
  ClearOutput();
  Command("call bad(x)");
  EXPECT_EQ(Output(), CalculatorReport(87, "Ошибка в арифметическо-логическом выражении", "a=nosuch"));
  EXPECT_EQ(interpreter.VariableCount(), variables);
  EXPECT_EQ(interpreter.ReturnDepth(), 0);
  EXPECT_EQ(interpreter.FindVariable("q"), 0);
  // A variable made after the failure is a module-level one that SUBs see.
  Command("y=7;");
  // Had the frame marker of bad survived, y would lie above it and show could not see it.
  Command("sub show: print y: end sub");
  ClearOutput();
  Command("call show");
  const std::string shown = Output();
  ClearOutput();
  Command("print y");
  EXPECT_EQ(shown, Output());
  // Equal texts alone would also pass if neither command printed the value.
  EXPECT_NE(shown.find('7'), std::string::npos);
}

TEST_F(CalculatorProcedureTest, EndlessRecursionStopsWhenTheBlockStackIsFull) {
  const std::string structure = " Ошибка в структуре операторов ";
  Command("sub r(n): call r(n+1): end sub");
  const int variables = interpreter.VariableCount();
  ClearOutput();
  Command("call r(1)");
  EXPECT_EQ(Output(), CalculatorReport(50, structure, "call r(n+1)"));
  EXPECT_EQ(interpreter.VariableCount(), variables);
  EXPECT_EQ(interpreter.ArrayCount(), 0);

  // Here the recursion runs through an expression, so the function call depth must unwind to 0 as
  // well.
  Command("def f(n): f=f(n+1)+1: end def");
  ClearOutput();
  Command("f(1)");
  EXPECT_EQ(Output(), CalculatorReport(50, structure, "f=f(n+1)+1"));
  EXPECT_EQ(interpreter.VariableCount(), variables);
  EXPECT_EQ(interpreter.CallDepth(), 0);
}

TEST_F(CalculatorProcedureTest, AStoppedCallLeavesNoFrameBehind) {
  Command("sub spin(a): while 1=1: a=a+1: wend: end sub");
  const int variables = interpreter.VariableCount();
  int calls = 0;
  host.onPendingEvents = [&](bool* stop) {
    if (++calls == 50 && stop) *stop = true;
  };
  Command("call spin(x)");
  // The callback holds a reference to the local calls, so it must not outlive this test.
  host.onPendingEvents = nullptr;
  EXPECT_NE(Output().find(";Вычисления прерваны пользователем"), std::string::npos) << Output();
  EXPECT_EQ(interpreter.VariableCount(), variables);
  EXPECT_EQ(interpreter.ReturnDepth(), 0);
  EXPECT_EQ(Variable("x"), 1);  // never copied back
}

TEST_F(InterpreterTest, EndSubWhoseCallLineNamesNoSub) {
  StoreProgram({"CALL NOSUCH(X)"});
  interpreter.AppendVariable("X", 1);
  // X stays below the marker and so belongs to the caller; "___" opens the matching frame among
  // the arrays.
  interpreter.AppendVariable("__", 0);
  interpreter.AppendArray("___", nullptr);
  InterpreterProbe::Run(interpreter).CurrentLine = 2;
  InterpreterProbe::ReturnFromSub(interpreter);
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_NE(Output().find(";Internal Error\r\n"), std::string::npos) << Output();
}

}  // namespace
}  // namespace orvanta
