// Recursion as deep as programs take it: FUNCTION and SUB calls nest 20,000 deep,
// one more is error 50, reported as any other; a call never overflows the machine
// stack, also where the stack is short. Program files run through RunProgramFile,
// as the hosts run them (on the deep stack).

#include <pthread.h>

#include <string>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/loading_files.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

std::string Printed(double x) { return ScientificText(x, 20).ToString() + " \r\n"; }

class DeepRecursionTest : public InterpreterTest {
 protected:
  // The output of the program after the lines about the file.
  std::string RunFile(const std::string& program) {
    const std::string path = files.Write("deep.bas", program);
    interpreter.RunProgramFile(Str255(path));
    const std::string loading = "Открытие " + path + "\r\nЗагрузка с " + path + "\r\n";
    std::string output = Output();
    if (output.compare(0, loading.size(), loading) == 0) output.erase(0, loading.size());
    return output;
  }

  // The same without the end of the run, which releases the tables: they stay to
  // be looked at.
  std::string RunFileKeepingTables(const std::string& program) {
    const std::string path = files.Write("deep.bas", program);
    StartProgramMode();
    const int loadingLines = 2;
    RunOnDeepStack([&] {
      interpreter.LoadProgramFile(Str255(path));
      if (!interpreter.HasError()) interpreter.RunProgram();
    });
    std::string output = Output();
    for (int i = 0; i < loadingLines; ++i) output.erase(0, output.find("\r\n") + 2);
    return output;
  }

  TempFiles files;
};

constexpr const char* kLinearFunction =
    "FUNCTION R(N)\n"
    "  IF N = 0 THEN\n"
    "    R = 0\n"
    "  ELSE\n"
    "    R = R(N - 1) + 1\n"
    "  END IF\n"
    "END FUNCTION\n";

constexpr const char* kLinearSub =
    "SUB S(N)\n"
    "  IF N > 0 THEN\n"
    "    CALL S(N - 1)\n"
    "  ELSE\n"
    "    D = D + 1\n"
    "  END IF\n"
    "  C = C + 1\n"
    "END SUB\n"
    "D = 0\n"
    "C = 0\n";

TEST_F(DeepRecursionTest, AckermannsFunctionNestsItsCallsAboutFiveHundredDeep) {
  EXPECT_EQ(RunFile("FUNCTION A(M, N)\n"
                    "  IF M = 0 THEN\n"
                    "    A = N + 1\n"
                    "  ELSE\n"
                    "    IF N = 0 THEN\n"
                    "      A = A(M - 1, 1)\n"
                    "    ELSE\n"
                    "      A = A(M - 1, A(M, N - 1))\n"
                    "    END IF\n"
                    "  END IF\n"
                    "END FUNCTION\n"
                    "PRINT A(3, 6)\n"),
            Printed(509));
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(DeepRecursionTest, AFunctionRecursesTenThousandLevelsAndClosesEveryFrame) {
  EXPECT_EQ(RunFileKeepingTables(std::string(kLinearFunction) + "K = 2\nPRINT R(10000)\nPRINT R(3) + K\n"),
            Printed(10000) + Printed(5));
  EXPECT_FALSE(interpreter.HasError());
  EXPECT_EQ(interpreter.CallDepth(), 0);
  EXPECT_EQ(interpreter.VariableCount(), 1);  // K
  EXPECT_EQ(interpreter.ArrayCount(), 0);
  EXPECT_TRUE(InterpreterProbe::Eval(interpreter).SavedLists.empty());
}

TEST_F(DeepRecursionTest, ASubRecursesTenThousandLevelsAndReturnsToEachCaller) {
  // Every level goes on after its CALL: C counts them all.
  EXPECT_EQ(RunFileKeepingTables(std::string(kLinearSub) +
                    "I = 0\nWHILE I < 2\n  CALL S(10000)\n  I = I + 1\nWEND\nPRINT D; C\n"),
            ScientificText(2, 20).ToString() + " " + ScientificText(20002, 20).ToString() + " \r\n");
  EXPECT_FALSE(interpreter.HasError());
  EXPECT_TRUE(interpreter.OpenSubCalls() == 0);
  EXPECT_EQ(interpreter.ReturnDepth(), 0);
  EXPECT_EQ(interpreter.VariableCount(), 3);  // D, C and I
  EXPECT_EQ(interpreter.Blocks().States(), "1");
}

TEST_F(DeepRecursionTest, AFunctionAndASubCallingEachOtherNestTenThousandCalls) {
  // Each body starts a block stack of its own; the caller's comes back after it,
  // compiled or not.
  for (const bool compile : {true, false}) {
    SCOPED_TRACE(compile);
    interpreter.SetCompileRows(compile);
    EXPECT_EQ(RunFileKeepingTables("FUNCTION F(N)\n"
                                   "  IF N = 0 THEN\n"
                                   "    F = 0\n"
                                   "  ELSE\n"
                                   "    CALL S(N - 1)\n"
                                   "    F = G + 1\n"
                                   "  END IF\n"
                                   "END FUNCTION\n"
                                   "SUB S(N)\n"
                                   "  G = F(N)\n"
                                   "END SUB\n"
                                   "G = 0\n"
                                   "I = 0\n"
                                   "WHILE I < 2\n"
                                   "  IF I = 1 THEN\n"
                                   "    PRINT F(5000)\n"
                                   "  END IF\n"
                                   "  I = I + 1\n"
                                   "WEND\n"),
              Printed(5000));
    EXPECT_FALSE(interpreter.HasError());
    EXPECT_TRUE(interpreter.OpenSubCalls() == 0);
    EXPECT_EQ(interpreter.CallDepth(), 0);
    EXPECT_EQ(interpreter.VariableCount(), 2);  // G and I
    ClearOutput();
  }
}

TEST_F(DeepRecursionTest, TwentyThousandCallsNestOneMoreIsError50) {
  struct Case {
    const char* program;
    const char* deepest;   // runs: 20,000 calls open at once
    const char* tooDeep;   // error 50
    const char* failedRow;  // the row the report shows
  };
  const Case cases[] = {
      {kLinearFunction, "PRINT R(19999)\n", "PRINT R(20000)\n", "R=R(N-1)+1"},
      {kLinearSub, "CALL S(19999)\nPRINT C\n", "CALL S(20000)\n", "CALL S(N-1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooDeep);
    const std::string deepest = RunFile(std::string(c.program) + c.deepest);
    EXPECT_FALSE(interpreter.HasError());
    EXPECT_EQ(deepest.find("Код ошибки"), std::string::npos) << deepest;
    ClearOutput();
    const std::string tooDeep = RunFile(std::string(c.program) + c.tooDeep);
    EXPECT_TRUE(interpreter.HasError());
    EXPECT_NE(tooDeep.find("Код ошибки :       50; Ошибка в структуре операторов "),
              std::string::npos)
        << tooDeep;
    EXPECT_NE(tooDeep.find(std::string(" : ") + c.failedRow + "\r\n"), std::string::npos) << tooDeep;
    ClearOutput();
  }
}

TEST_F(DeepRecursionTest, EndlessRecursionIsError50) {
  const std::string function = RunFile("DEF FNR(N)\nFNR = FNR(N + 1)\nEND DEF\nX = FNR(1)\n");
  EXPECT_NE(function.find("Код ошибки :       50;"), std::string::npos) << function;
  EXPECT_EQ(interpreter.CallDepth(), 0);
  ClearOutput();
  const std::string sub = RunFile("SUB T(N)\nCALL T(N + 1)\nEND SUB\nCALL T(1)\n");
  EXPECT_NE(sub.find("Код ошибки :       50;"), std::string::npos) << sub;
}

// The interpreter's run loop called directly on a thread with a short stack: the
// check of each call finds the stack short and reports error 50 before it overflows.
TEST_F(DeepRecursionTest, AShortStackIsError50NotACrash) {
  StoreProgram({"DEF FNR(N)", "FNR=FNR(N+1)", "END DEF", "X=FNR(1)"});
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, size_t{16} << 20), 0);
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attributes,
                [](void* in) -> void* {
                  static_cast<Interpreter*>(in)->RunProgram();
                  return nullptr;
                },
                &interpreter),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_NE(Output().find("Код ошибки :       50;"), std::string::npos) << Output();
  EXPECT_EQ(interpreter.CallDepth(), 0);
  EXPECT_EQ(interpreter.VariableCount(), 1);  // X
}

}  // namespace
}  // namespace orvanta
