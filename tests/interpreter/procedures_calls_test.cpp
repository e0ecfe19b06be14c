// SUB calls: scalar parameters copied in and out, expressions by value, arrays by
// reference, REDIM of an array parameter, recursion, scopes and the frames that
// every call opens and closes.

#include <string>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// A whole number as PRINT writes it in the program format.
std::string Printed(double x) { return ScientificText(x, 20).ToString() + " "; }
std::string Line(double x) { return Printed(x) + "\r\n"; }

class ProcedureCallTest : public InterpreterTest {
 protected:
  void Run(std::initializer_list<const char*> rows) {
    StoreProgram(rows);
    interpreter.RunProgram();
    EXPECT_FALSE(interpreter.HasError()) << Output();
  }
  // After a run: nothing of any frame is left and every block is closed.
  void ExpectNoFrames(int variables, int arrays) {
    EXPECT_EQ(interpreter.VariableCount(), variables);
    EXPECT_EQ(interpreter.ArrayCount(), arrays);
    EXPECT_EQ(interpreter.ReturnDepth(), 0);
    EXPECT_EQ(interpreter.CallDepth(), 0);
    EXPECT_EQ(interpreter.Blocks().States(), "1");
  }
};

TEST_F(ProcedureCallTest, BareVariablesAreCopiedBackExpressionsPassedByValue) {
  Run({"SUB S(A)", "A=A+1", "END SUB", "X=1", "CALL S(X)", "PRINT X", "CALL S(X+0)", "PRINT X",
       "CALL S((X))", "PRINT X", "CALL S(5)", "PRINT X"});
  EXPECT_EQ(Output(), Line(2) + Line(2) + Line(2) + Line(2));
  ExpectNoFrames(1, 0);
}

TEST_F(ProcedureCallTest, ArgumentsAreWorkedOutBeforeAnyParameterExists) {
  // B's argument is the caller's A, not the parameter A bound just before it.
  Run({"SUB S(A,B)", "PRINT A;B", "END SUB", "A=1", "B=2", "CALL S(B,A)"});
  EXPECT_EQ(Output(), Printed(2) + Printed(1) + "\r\n");
}

TEST_F(ProcedureCallTest, ResultsReachTheCallersVariablesNotTheLocals) {
  // The SUB has a local X and the parameters swap names with the arguments; each
  // argument still receives the final value of its own parameter.
  Run({"SUB S(P,Q)", "LOCAL X", "X=7", "P=10", "Q=20", "END SUB", "X=1", "Q=2", "CALL S(X,Q)",
       "PRINT X;Q", "P=3", "CALL S(Q,P)", "PRINT Q;P"});
  EXPECT_EQ(Output(), Printed(10) + Printed(20) + "\r\n" + Printed(10) + Printed(20) + "\r\n");
  ExpectNoFrames(3, 0);
}

TEST_F(ProcedureCallTest, MissingArgumentsGiveLocalsAndExtraOnesAreIgnored) {
  Run({"SUB S(A,B)", "B=B+1", "PRINT A;B", "END SUB", "B=100", "CALL S(5)", "CALL S(1,2,3)",
       "PRINT B"});
  EXPECT_EQ(Output(), Printed(5) + Printed(1) + "\r\n" + Printed(1) + Printed(3) + "\r\n" + Line(100));
}

TEST_F(ProcedureCallTest, ANewNameReceivesAResult) {
  Run({"SUB ANSWER(R)", "R=42", "END SUB", "CALL ANSWER(NEWNAME)", "PRINT NEWNAME"});
  EXPECT_EQ(Output(), Line(42));
  ExpectNoFrames(1, 0);
  Recover();
  StoreProgram({"OPTION EXPLICIT", "SUB ANSWER(R)", "R=42", "END SUB", "CALL ANSWER(NEWNAME)"});
  interpreter.RunProgram();
  EXPECT_NE(Output().find("Код ошибки :       25;"), std::string::npos) << Output();
}

TEST_F(ProcedureCallTest, ArraysArePassedByReference) {
  Run({"SUB T(V())", "V(1)=V(1)+9", "END SUB", "DIM A(3)", "A(1)=1", "CALL T(A())", "CALL T(A)",
       "PRINT A(1)"});
  EXPECT_EQ(Output(), Line(19));
  ExpectNoFrames(0, 1);
}

TEST_F(ProcedureCallTest, RedimOfAnArrayParameterReachesTheCaller) {
  Run({"SUB T(V())", "REDIM V(10)", "V(10)=4", "END SUB", "DIM A(2)", "A(1)=7", "CALL T(A())",
       "PRINT UBOUND(A,1);A(10);A(1)"});
  EXPECT_EQ(Output(), Printed(10) + Printed(4) + Printed(0) + "\r\n");
  ExpectNoFrames(0, 1);
}

TEST_F(ProcedureCallTest, RedimReplacesTheCallersStoreBeforeEndSub) {
  // The run stops inside the SUB after the REDIM: the caller's entry must already
  // hold the new store, shared with the parameter's.
  StoreProgram({"SUB T(V())", "REDIM V(10)", "V(10)=4", "ERASE NOSUCH", "END SUB", "DIM A(2)",
                "CALL T(A())"});
  interpreter.RunProgram();
  ASSERT_TRUE(interpreter.HasError());
  ASSERT_EQ(interpreter.ArrayCount(), 3);  // A, the frame marker, V
  EXPECT_EQ(InterpreterProbe::Arrays(interpreter).Names[1], "A");
  EXPECT_EQ(InterpreterProbe::Arrays(interpreter).Stores[1], InterpreterProbe::Arrays(interpreter).Stores[3]);
  EXPECT_EQ(InterpreterProbe::Arrays(interpreter).Stores[1]->UpperBound(1), 10);
  EXPECT_EQ(InterpreterProbe::Arrays(interpreter).Stores[1]->Element(11), 4);
}

TEST_F(ProcedureCallTest, RecursiveSubsReturnAndRemoveTheirFrames) {
  Run({"SUB FACT(N,R)", "IF N<=1", "R=1", "ELSE", "CALL FACT(N-1,R)", "R=R*N", "END IF",
       "END SUB", "R=0", "CALL FACT(10,R)", "PRINT R"});
  EXPECT_EQ(Output(), Line(3628800));
  ExpectNoFrames(1, 0);
}

TEST_F(ProcedureCallTest, RecursiveFunctions) {
  Run({"FUNCTION FIB(N)", "IF N<2", "FIB=N", "ELSE", "FIB=FIB(N-1)+FIB(N-2)", "END IF",
       "END FUNCTION", "DEF FNF(N)", "IF N<=1", "FNF=1", "ELSE", "FNF=N*FNF(N-1)", "END IF",
       "END DEF", "PRINT FIB(15);FNF(10)"});
  EXPECT_EQ(Output(), Printed(610) + Printed(3628800) + "\r\n");
  ExpectNoFrames(0, 0);
}

TEST_F(ProcedureCallTest, NewVariablesOfASubDisappearModuleVariablesKeepTheirValue) {
  Run({"SUB S", "Y=5", "Z=Z+5", "END SUB", "Z=1", "CALL S", "PRINT Z"});
  EXPECT_EQ(Output(), Line(6));
  EXPECT_EQ(interpreter.FindVariable("Y"), 0);
  ExpectNoFrames(1, 0);
}

TEST_F(ProcedureCallTest, LocalsHideModuleVariablesAndOuterFramesAreInvisible) {
  // INNER, called from OUTER, sees the module-level W, not OUTER's local W.
  Run({"SUB OUTER", "LOCAL W", "W=3", "CALL INNER", "PRINT W", "END SUB", "SUB INNER",
       "PRINT W", "END SUB", "W=1", "CALL OUTER", "PRINT W"});
  EXPECT_EQ(Output(), Line(1) + Line(3) + Line(1));
  ExpectNoFrames(1, 0);
}

TEST_F(ProcedureCallTest, LocalArraysOfASubAreErasedAtEndSub) {
  // The parameter A hides the module's A inside S.
  Run({"SUB S(A())", "DIM B(4)", "B(4)=1", "A(2)=5", "PRINT DIMENS(B);UBOUND(A,1)", "END SUB",
       "DIM A(1)", "DIM C(2)", "A(1)=8", "CALL S(C())", "PRINT A(1);C(2)"});
  EXPECT_EQ(Output(), Printed(1) + Printed(2) + "\r\n" + Printed(8) + Printed(5) + "\r\n");
  EXPECT_EQ(interpreter.FindCallable("B"), 0);
  ExpectNoFrames(0, 2);
}

TEST_F(ProcedureCallTest, EraseInsideASubLeavesTheCallerConsistent) {
  // ERASE of a module array moves the frame marker down; ERASE ALL removes it.
  Run({"SUB S", "DIM L(1)", "ERASE M", "END SUB", "SUB T", "DIM L(1)", "ERASE ALL", "DIM K(2)",
       "END SUB", "DIM M(1)", "DIM N(1)", "CALL S", "PRINT DIMENS(N)", "CALL T",
       "DIM P(3)", "PRINT UBOUND(P,1)"});
  EXPECT_EQ(Output(), Line(1) + Line(3));
  ExpectNoFrames(0, 1);
}

TEST_F(ProcedureCallTest, FunctionBodiesSeeTheirParametersAndLeaveNothing) {
  Run({"DEF FNF(X)", "T=X*X", "FNF=T+1", "END DEF", "K=2", "PRINT FNF(3);FNF(K)"});
  EXPECT_EQ(Output(), Printed(10) + Printed(5) + "\r\n");
  EXPECT_EQ(interpreter.FindVariable("T"), 0);
  ExpectNoFrames(1, 0);
}

TEST_F(ProcedureCallTest, AFunctionCalledInAnArgumentMayCallSubs) {
  Run({"SUB ADD(A)", "A=A+1", "END SUB", "FUNCTION G(X)", "CALL ADD(X)", "G=X", "END FUNCTION",
       "SUB SHOW(V)", "PRINT V", "END SUB", "CALL SHOW(G(4)+G(10))"});
  EXPECT_EQ(Output(), Line(16));
  ExpectNoFrames(0, 0);
}

// Argument and parameter lists are read once per text: the same rows called again
// bind as they did the first time, with AS clauses, blanks, nested commas, missing
// arguments, array parameters and a SUB called without CALL.
TEST_F(ProcedureCallTest, ListsReadOnceBindTheSameOnEveryCall) {
  Run({"SUB P(A AS DOUBLE, B, C)", "A = A + B", "C = 7", "PRINT A; B; C", "END SUB",
       "SUB Q(V(), N)", "REDIM V(N)", "V(N) = N", "END SUB", "X = 1", "Y = 5", "I = 1",
       "WHILE I <= 2", "CALL P(X, 2)", "CALL P( X , MAX(1, 3), Y )", "CALL P(X + 0, (4), Y)",
       "I = I + 1", "WEND", "PRINT X; Y", "DIM W(2)", "CALL Q(W(), 6)", "PRINT UBOUND(W, 1); W(6)",
       "P X, 1, Y", "PRINT X; Y"});
  const auto printed = [](std::initializer_list<double> values) {
    std::string line;
    for (const double v : values) line += Printed(v);
    return line + "\r\n";
  };
  EXPECT_EQ(Output(), printed({3, 2, 7}) + printed({6, 3, 7}) + printed({10, 4, 7}) +
                          printed({8, 2, 7}) + printed({11, 3, 7}) + printed({15, 4, 7}) +
                          printed({11, 7}) + printed({6, 6}) + printed({12, 1, 7}) +
                          printed({12, 7}));
  ExpectNoFrames(3, 1);  // X, Y and I; the array W
}

}  // namespace
}  // namespace orvanta
