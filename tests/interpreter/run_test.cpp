// Program runs: the two passes, the block stack through IF, ELSE, WHILE and END,
// user functions with their frames, the limits of blocks and calls, and the runs of
// the editor text and of a program file.

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// Output of PRINT in the program format for a whole number.
std::string Printed(double x) { return ScientificText(x, 20).ToString() + " "; }

class RunTest : public InterpreterTest {
 protected:
  // Does not assert success, because several tests below expect the run to end in an error.
  void Run(std::initializer_list<const char*> rows) {
    StoreProgram(rows);
    interpreter.RunProgram();
  }
};

TEST_F(RunTest, TheFirstPassRegistersTheSecondExecutes) {
  Run({"PRINT 1", "DEF FNA(X)", "FNA=X*2", "END DEF", "PRINT FNA(4)"});
  EXPECT_EQ(Output(), Printed(1) + "\r\n" + Printed(8) + "\r\n");
  EXPECT_FALSE(interpreter.HasError());
  // Registered once, in the declaration pass, after the six array functions.
  EXPECT_EQ(interpreter.FunctionCount(), 7);
  // Row 3 is the DEF header itself: DEFDBL A-Z is row 1 and PRINT 1 is row 2. Slot 7 follows the
  // six array functions, as the tables count from 1.
  EXPECT_EQ(InterpreterProbe::Functions(interpreter).StartLines[7], 3);
  EXPECT_EQ(InterpreterProbe::Functions(interpreter).ParamCounts[7], 1);
}

TEST_F(RunTest, AProgramWithAnUnclosedBlockIsNotExecuted) {
  // The missing END DEF is found in the declaration pass, so not even the PRINT ahead of it runs.
  // The block stack keeps what that pass left, whereas a completed run ends with "1".
  Run({"PRINT 1", "DEF FNA(X)", "FNA=X"});
  EXPECT_EQ(Output(), "");
  EXPECT_EQ(interpreter.Blocks().States(), "0B");
}

TEST_F(RunTest, EndAtTopLevelStopsTheRun) {
  Run({"PRINT 1", "END", "PRINT 2"});
  EXPECT_EQ(Output(), Printed(1) + "\r\n");
}

TEST_F(RunTest, OnlyTrueMakesAConditionHold) {
  // The number 1 does not satisfy an IF, while -1 and a comparison that holds do. So PRINT 1 is
  // skipped, 2 and 4 are printed, and IF 0 goes to its ELSE and prints 6.
  Run({"IF 1 THEN", "PRINT 1", "END IF", "IF 2>1", "PRINT 2", "ELSE", "PRINT 3", "END IF",
       "IF -1", "PRINT 4", "END IF", "IF 0", "PRINT 5", "ELSE", "PRINT 6", "END IF"});
  EXPECT_EQ(Output(), Printed(2) + "\r\n" + Printed(4) + "\r\n" + Printed(6) + "\r\n");
  EXPECT_EQ(InterpreterProbe::Run(interpreter).SkipDepth, 0);
}

TEST_F(RunTest, SkippedBlocksNestAndUnwind) {
  // While IF 0 is being skipped, the inner WHILE and IF must still be counted. Otherwise the inner
  // END IF would close the outer IF, and the ELSE that prints 2 would not be matched to it. WHILE
  // 1=1 would loop forever if it were executed.
  Run({"IF 0", "WHILE 1=1", "IF 1=1", "PRINT 1", "END IF", "WEND", "ELSE", "PRINT 2", "END IF",
       "ELSE", "PRINT 3"});
  // The stray ELSE at top level changes nothing.
  EXPECT_EQ(Output(), Printed(2) + "\r\n" + Printed(3) + "\r\n");
  EXPECT_EQ(InterpreterProbe::Run(interpreter).SkipDepth, 0);
}

TEST_F(RunTest, WhileLoopsBackToItsOwnLine) {
  Run({"I=1", "WHILE I<=3", "PRINT I", "I=I+1", "WEND", "WHILE 0", "PRINT 9", "WEND",
       "PRINT I"});
  EXPECT_EQ(Output(), Printed(1) + "\r\n" + Printed(2) + "\r\n" + Printed(3) + "\r\n" +
                          Printed(4) + "\r\n");
  EXPECT_EQ(interpreter.ReturnDepth(), 0);
}

TEST_F(RunTest, RecursiveFunctionsCloseEveryFrame) {
  // Each level needs its own N, because N*FNF(N-1) still uses N in the outer level while the inner
  // call binds another one. Ten levels give 3628800, and the counts below show that all their
  // frames are gone.
  Run({"DEF FNF(N)", "IF N<=1", "FNF=1", "ELSE", "FNF=N*FNF(N-1)", "END IF", "END DEF",
       "K=2", "PRINT FNF(10); K"});
  EXPECT_EQ(Output(), Printed(3628800) + Printed(2) + "\r\n");
  EXPECT_EQ(interpreter.VariableCount(), 1);  // K alone
  EXPECT_EQ(interpreter.ArrayCount(), 0);
  EXPECT_EQ(interpreter.CallDepth(), 0);
  EXPECT_EQ(interpreter.Blocks().States(), "1");
}

// The parameter names read once from the header are checked again when the tables
// change: an array named like a parameter between two calls, recursion at each depth.
TEST_F(RunTest, ParameterNamesStayRightWhenAnArrayTakesTheirName) {
  // G(5) adds 5+4+3+2+1 and gives 15, with one binding of N per depth. After DIM N(3), X(5) the
  // same names also denote module arrays, yet inside the bodies they must still mean the
  // parameters: G(5) stays 15 and F(5, 6) gives 56. ERASE then removes the arrays again before the
  // last calls.
  Run({"FUNCTION G(N)", "IF N>0", "G=G(N-1)+N", "ELSE", "G=0", "END IF", "END FUNCTION",
       "FUNCTION F(X, Y)", "F=X*10+Y", "END FUNCTION", "PRINT G(5); F(1, 2)", "PRINT G(4); F(3, 4)",
       "DIM N(3), X(5)", "X(1)=7", "PRINT G(5); F(5, 6)", "ERASE N, X", "PRINT G(6); F(8, 9)"});
  EXPECT_FALSE(interpreter.HasError()) << Output();
  EXPECT_EQ(Output(), Printed(15) + Printed(12) + "\r\n" + Printed(10) + Printed(34) + "\r\n" +
                          Printed(15) + Printed(56) + "\r\n" + Printed(21) + Printed(89) + "\r\n");
}

TEST_F(RunTest, FunctionBodiesSeeTheirParametersAndTheModuleLevel) {
  // The parameter A is 5 and hides the module's A, while M is not a parameter and is read from the
  // module level: (5-2)*10 gives 30. The module's A still prints 100 afterwards.
  Run({"FUNCTION F(A, B)", "T=A-B", "F=T*M", "END FUNCTION", "M=10", "A=100",
       "PRINT F(5, 2); A"});
  EXPECT_EQ(Output(), Printed(30) + Printed(100) + "\r\n");
  // The body's own T went with its frame.
  EXPECT_EQ(interpreter.FindVariable("T"), 0);
}

TEST_F(RunTest, RecursionDeeperThanTheLimitIsAnErrorNotACrash) {
  // There is no base case, so only the call limit ends this. The error must unwind all the
  // function frames on its way out, hence the zero call depth and array count. A SUB stopped by an
  // error behaves differently: the REDIM test in procedures_calls_test.cpp finds its frame still
  // in place.
  Run({"DEF FNR(N)", "FNR=FNR(N+1)", "END DEF", "X=FNR(1)"});
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_NE(Output().find("50; Ошибка в структуре операторов "), std::string::npos);
  EXPECT_EQ(interpreter.CallDepth(), 0);
  EXPECT_EQ(interpreter.VariableCount(), 1);  // X, created before the right-hand side ran
  EXPECT_EQ(interpreter.ArrayCount(), 0);
}

TEST_F(RunTest, MoreThan255OpenBlocksAreAnError) {
  StartProgramMode();
  // There are as many END IF rows as IF rows, so the program has no unclosed block. That leaves
  // the nesting depth as the reason for the error and for PRINT 1 not running.
  for (int i = 0; i < 300; ++i) InterpreterProbe::Program(interpreter).Lines.AddString("IF 1=1");
  for (int i = 0; i < 300; ++i) InterpreterProbe::Program(interpreter).Lines.AddString("END IF");
  InterpreterProbe::Program(interpreter).Lines.AddString("PRINT 1");
  interpreter.RunProgram();
  EXPECT_TRUE(interpreter.HasError());
  // The IF that goes beyond the limit is not pushed, so the depth stays at the maximum.
  EXPECT_EQ(interpreter.Blocks().Depth(), kMaxBlockDepth);
  EXPECT_NE(Output().find("Строка :    256 (Внутренняя нумерация)"), std::string::npos) << Output();
  EXPECT_NE(Output().find("50;"), std::string::npos);
  EXPECT_EQ(Output().find(Printed(1)), std::string::npos);
}

TEST_F(RunTest, ManyPassesThroughLoopsKeepTheStacksBalanced) {
  // The 300 outer passes are more than the 255 blocks allowed, so a single block left open per
  // pass would already end the run with an error.
  Run({"I=0", "WHILE I<300", "IF I>=0", "J=0", "WHILE J<2", "J=J+1", "WEND", "END IF", "I=I+1",
       "WEND", "PRINT I; J"});
  EXPECT_EQ(Output(), Printed(300) + Printed(2) + "\r\n");
  EXPECT_EQ(interpreter.Blocks().States(), "1");
  EXPECT_EQ(interpreter.ReturnDepth(), 0);
}

TEST_F(InterpreterTest, EditorProgramRunsAndReleasesItsState) {
  // The first line holds two statements and a remark, and the second ends in "_", so PRINT "a"; is
  // joined with "b" and prints on one row.
  host.sourceLines = {Str255("X = 2 : PRINT X * 3 ' note"), Str255("PRINT \"a\";_"),
                      Str255("\"b\"")};
  interpreter.RunEditorProgram();
  EXPECT_EQ(Output(), Printed(6) + "\r\na b \r\n");
  ASSERT_EQ(host.messageBoxes.size(), 1u);
  EXPECT_EQ(host.messageBoxes[0], "Press any key to continue");
  EXPECT_EQ(host.clearScreens, 1);
  EXPECT_FALSE(interpreter.CalculatorMode());
  EXPECT_EQ(interpreter.LineCount(), 0);  // released
  // The rows are released after the run, but the program's number format stays selected.
  EXPECT_EQ(interpreter.Format().FormatWidth, 20);
}

TEST_F(InterpreterTest, EmptyEditorProgramEndsAtOnce) {
  // Goes through the loading steps by hand, because RunEditorProgram releases the rows before a
  // test could look at them.
  interpreter.SetCalculatorMode(false);
  interpreter.SetLowerCaseDialect(false);
  SelectProgramDialect();
  interpreter.ResetRunState();
  interpreter.LoadEditorText();
  EXPECT_EQ(Rows(), (std::vector<std::string>{"DEFDBL A-Z", "END"}));
  interpreter.RunProgram();
  EXPECT_EQ(Output(), "");
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(InterpreterTest, ProgramFileRunsFromDisk) {
  // The process id keeps test processes running at the same time from sharing one file.
  const std::string path = testing::TempDir() + "orvanta_run_test_" + std::to_string(getpid()) + ".bas";
  {
    // Binary mode writes the CR LF pairs unchanged. The file also has an empty line and lower-case
    // text, both of which the loader must accept.
    std::ofstream file(path, std::ios::binary);
    file << "A = 4\r\n\r\nprint a * a\r\n";
  }
  interpreter.RunProgramFile(Str255(path));
  std::remove(path.c_str());
  EXPECT_EQ(Output(), "Открытие " + path + "\r\nЗагрузка с " + path + "\r\n" + Printed(16) + "\r\n");
  EXPECT_EQ(interpreter.ProgramFileName(), Str255(path));
  EXPECT_EQ(host.messageBoxes.size(), 1u);
}

TEST_F(InterpreterTest, AMissingProgramFileIsReportedAndNotRun) {
  interpreter.RunProgramFile("no/such/dir/file.bas");
  EXPECT_NE(Output().find("4;Ошибка открытия файла "), std::string::npos) << Output();
  // The successful runs above show one message box each, so an empty list here means that the run
  // was never reached.
  EXPECT_TRUE(host.messageBoxes.empty());
}

}  // namespace
}  // namespace orvanta
