// Variables: assignment and its echo, the errors of assignment, what a name means
// inside and outside a procedure frame, named constants, SUB lookup and taken names.

#include <cmath>
#include <string>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

class CalculatorVariablesTest : public InterpreterTest {
 protected:
  void SetUp() override {
    StartCalculator();
    ClearOutput();
  }
};

TEST_F(CalculatorVariablesTest, AssignCreatesTheVariableAndEchoesItsValue) {
  interpreter.SetEchoAssignments(true);
  interpreter.Assign("X", "=2+3");
  EXPECT_EQ(Variable("X"), 5);
  EXPECT_EQ(Output(), " X =      5 \r\n");
  ClearOutput();
  interpreter.Assign("X", "=X/4");
  EXPECT_EQ(Output(), " X =   1.25 \r\n");
  // The echo is the PRINT statement: result colour around it.
  EXPECT_EQ(host.colours, (std::vector<int>{3, 7, 3, 7}));
}

TEST_F(CalculatorVariablesTest, NoEchoWithoutEchoAssignments) {
  interpreter.SetEchoAssignments(false);
  interpreter.Assign("x", "=7");
  EXPECT_EQ(Variable("x"), 7);
  EXPECT_EQ(Output(), "");
}

TEST_F(InterpreterTest, NoEchoInProgramMode) {
  StartProgramMode();
  interpreter.SetEchoAssignments(true);
  interpreter.Assign("X", "=7");
  EXPECT_EQ(Variable("X"), 7);
  EXPECT_EQ(Output(), "");
}

TEST_F(CalculatorVariablesTest, AnsIsTheFirstVariable) {
  EXPECT_EQ(interpreter.FindVariable("ans"), 1);
  interpreter.ResetRunState();
  EXPECT_EQ(interpreter.FindVariable("ans"), 1);
  EXPECT_EQ(interpreter.VariableCount(), 1);
  EXPECT_EQ(Variable("ans"), 0);
}

TEST_F(CalculatorVariablesTest, AssignmentErrors) {
  struct ErrorCase {
    const char* name;
    const char* rest;
    bool optionExplicit;
    const char* report;
  };
  const ErrorCase cases[] = {
      {"y", "=1", true, "25; Стоит режим Option Explicit и есть попытка авто-создания переменной"},
      {"_y", "=1", false, "67;Имена переменных  не могут начинаться с \"_\""},
      {"y", "1", false, "64; Ожидался \"=\""},
      {"y", "=1+", false, "87;Ошибка в арифметическо-логическом выражении"},
  };
  for (const ErrorCase& c : cases) {
    interpreter.SetOptionExplicit(c.optionExplicit);
    const int before = interpreter.VariableCount();
    interpreter.Assign(c.name, c.rest);
    EXPECT_TRUE(interpreter.HasError()) << c.name << c.rest;
    EXPECT_NE(Output().find(c.report), std::string::npos) << Output();
    // Only a failing right-hand side leaves the new variable behind.
    EXPECT_LE(interpreter.VariableCount(), before + 1);
    Recover();
  }
  // Under OPTION EXPLICIT an existing variable may still be assigned.
  interpreter.SetOptionExplicit(true);
  interpreter.Assign("ans", "=4");
  EXPECT_FALSE(interpreter.HasError());
  EXPECT_EQ(Variable("ans"), 4);
}

TEST_F(CalculatorVariablesTest, AFullTableRefusesNewVariablesWithError102) {
  InterpreterProbe::Variables(interpreter).Capacity = interpreter.VariableCount();
  interpreter.Assign("fresh", "=1");
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_EQ(interpreter.FindVariable("fresh"), 0);
  EXPECT_NE(Output().find("102;Эта версия не поддерживает свыше  3.27670000000000E+0004 переменных"),
            std::string::npos)
      << Output();
  Recover();
  interpreter.Assign("ans", "=2");  // an existing one still works
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(CalculatorVariablesTest, TheFailedRightHandSideLeavesTheOldValue) {
  interpreter.Assign("x", "=5");
  interpreter.Assign("x", "=x+nosuch");
  EXPECT_TRUE(interpreter.HasError());
  Recover();
  EXPECT_EQ(Variable("x"), 5);
}

TEST_F(InterpreterTest, FramesShowTheirOwnVariablesAndTheModuleLevel) {
  StartProgramMode();
  interpreter.Assign("X", "=1");
  interpreter.Assign("Y", "=2");
  // An outer procedure frame with its own Z and a local Y.
  interpreter.AppendVariable("__", 0);
  interpreter.AppendVariable("Z", 30);
  interpreter.AppendVariable("Y", 20);
  EXPECT_EQ(Value("Y"), 20);
  EXPECT_EQ(Value("X"), 1);
  // An inner frame sees the module level, not the frame in between.
  interpreter.AppendVariable("__", 0);
  EXPECT_EQ(interpreter.FindVariable("Z"), 0);
  EXPECT_EQ(Value("Y"), 2);
  interpreter.Assign("X", "=100");  // assigns the module-level X
  EXPECT_EQ(InterpreterProbe::Variables(interpreter).Values[static_cast<size_t>(interpreter.FindVariable("X"))], 100);
  EXPECT_EQ(interpreter.FindVariable("X"), 1);
  interpreter.Assign("N", "=5");  // a new variable of the inner frame
  EXPECT_EQ(interpreter.FindVariable("N"), interpreter.VariableCount());
  // The marker itself is found, which IsNameTaken relies on.
  EXPECT_EQ(interpreter.FindVariable("__"), interpreter.VariableCount() - 1);
}

TEST_F(InterpreterTest, CallablesAndVariablesHideEachOtherByFrame) {
  StartProgramMode();
  interpreter.Assign("V", "=1");
  MakeArray("A", {3});
  MakeArray("V2", {3});
  // Inside a procedure a callable of the module level hides a module variable of
  // the same name only when the name is not a local variable.
  interpreter.AppendVariable("__", 0);
  interpreter.AppendArray("___", nullptr);
  EXPECT_EQ(interpreter.FindCallable("A"), kBuiltinCallables + 1);
  interpreter.AppendVariable("A", 5);  // a local simple variable hides the module array
  EXPECT_EQ(interpreter.FindCallable("A"), 0);
  EXPECT_EQ(Value("A"), 5);
  MakeArray("V", {2});  // a local array hides the module variable
  EXPECT_EQ(interpreter.FindVariable("V"), 0);
  EXPECT_EQ(interpreter.FindCallable("V"), kBuiltinCallables + interpreter.ArrayCount());
  // Built-ins come first, then the arrays of the frame, then the user functions.
  EXPECT_EQ(interpreter.FindCallable("SIN"), 1);
  EXPECT_EQ(interpreter.FindCallable("sin"), 28);
  EXPECT_EQ(interpreter.FindCallable("UBOUND"),
            kBuiltinCallables + interpreter.ArrayCount() + 1);
  EXPECT_EQ(interpreter.FindCallable("___"), kBuiltinCallables + 3);
  EXPECT_EQ(interpreter.FindCallable("nothing"), 0);
}

TEST_F(InterpreterTest, ArgumentCountByKindOfCallable) {
  StartProgramMode();
  MakeArray("B", {1, 2});
  interpreter.AppendArray("___", nullptr);
  interpreter.AppendFunction("F", 1, 3);
  EXPECT_EQ(interpreter.ArgumentCount(interpreter.FindCallable("MAX")), 2);
  EXPECT_EQ(interpreter.ArgumentCount(interpreter.FindCallable("RND")), 0);
  EXPECT_EQ(interpreter.ArgumentCount(interpreter.FindCallable("B")), 2);
  EXPECT_EQ(interpreter.ArgumentCount(kBuiltinCallables + 2), 0);  // the marker
  EXPECT_EQ(interpreter.ArgumentCount(interpreter.FindCallable("F")), 3);
  EXPECT_EQ(interpreter.ArgumentCount(interpreter.FindCallable("DIMENS")), 1);
  EXPECT_EQ(interpreter.ArgumentCount(0), 0);
}

TEST_F(InterpreterTest, NamedConstantsInAnyLetterCase) {
  StartProgramMode();
  EXPECT_EQ(interpreter.FindConstant("pi"), 1);
  EXPECT_EQ(interpreter.FindConstant("True"), 2);
  EXPECT_EQ(interpreter.FindConstant("NAN"), 5);
  EXPECT_EQ(interpreter.FindConstant("E"), 0);
  EXPECT_EQ(interpreter.ConstantValue("PI"), 3.141592653589793);
  EXPECT_EQ(interpreter.ConstantValue("TRUE"), -1);
  EXPECT_EQ(interpreter.ConstantValue("false"), 0);
  EXPECT_TRUE(std::isinf(interpreter.ConstantValue("Inf")));
  EXPECT_TRUE(std::isnan(interpreter.ConstantValue("nan")));
}

TEST_F(InterpreterTest, PiShadowedInProgramMode) {
  StartProgramMode();
  interpreter.Assign("PI", "=3");
  EXPECT_EQ(Eval("PI"), " 3.00000000000000E+0000");
  EXPECT_EQ(Eval("PI+0"), " 3.14159265358979E+0000");
}

TEST_F(InterpreterTest, FindSubTakesTheLatestRegistration) {
  StartProgramMode();
  InterpreterProbe::AppendSub(interpreter, "S", 4);
  InterpreterProbe::AppendSub(interpreter, "T", 6);
  InterpreterProbe::AppendSub(interpreter, "S", 9);
  EXPECT_EQ(interpreter.FindSub("S"), 3);
  EXPECT_EQ(interpreter.FindSub("T"), 2);
  EXPECT_EQ(interpreter.FindSub("s"), 0);
}

TEST_F(InterpreterTest, IsNameTaken) {
  StartProgramMode();
  interpreter.Assign("X", "=1");
  MakeArray("A", {2});
  InterpreterProbe::AppendSub(interpreter, "S", 2);
  for (const char* taken : {"PRINT", "print", "X", "S", "SIN"}) {
    EXPECT_TRUE(InterpreterProbe::IsNameTaken(interpreter, taken)) << taken;
  }
  // At the module level DIM may declare an array again: the new entry shadows it.
  EXPECT_FALSE(InterpreterProbe::IsNameTaken(interpreter, "A"));
  EXPECT_FALSE(InterpreterProbe::IsNameTaken(interpreter, "FREE"));
  // Inside a procedure: module variables are free to shadow, module arrays are not.
  interpreter.AppendVariable("__", 0);
  interpreter.AppendArray("___", nullptr);
  EXPECT_FALSE(InterpreterProbe::IsNameTaken(interpreter, "X"));
  EXPECT_TRUE(InterpreterProbe::IsNameTaken(interpreter, "A"));
  interpreter.AppendVariable("L", 0);
  EXPECT_TRUE(InterpreterProbe::IsNameTaken(interpreter, "L"));
  MakeArray("LA", {1});
  EXPECT_FALSE(InterpreterProbe::IsNameTaken(interpreter, "LA"));
  EXPECT_FALSE(InterpreterProbe::IsNameTaken(interpreter, "FREE"));
}

}  // namespace
}  // namespace orvanta
