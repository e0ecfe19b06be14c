// CINT and CLNG round to the nearest whole number, halves to even, and refuse a
// result past INTEGER's or LONG's range; TIMER reads the seconds since midnight;
// RND(n) reseeds, repeats or draws. The three names stay what a program makes of them.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

class ProgramFunctionsTest : public InterpreterTest {
 protected:
  std::string RunProgram(std::vector<Str255> lines) {
    ClearOutput();
    host.sourceLines = std::move(lines);
    interpreter.RunEditorProgram();
    return Output();
  }
};

TEST_F(ProgramFunctionsTest, RoundHalvesToEven) {
  const struct {
    const char* call;
    const char* whole;
  } cases[] = {
      {"CINT(2.5)", "2"},       {"CINT(3.5)", "4"},         {"CINT(-2.5)", "-2"},
      {"CINT(-3.5)", "-4"},     {"CINT(2.49)", "2"},        {"CINT(-2.51)", "-3"},
      {"cint(0.5)", "0"},       {"CINT(32767.4)", "32767"}, {"CINT(-32768.5)", "-32768"},
      {"CLNG(2.5)", "2"},       {"CLNG(-1.5)", "-2"},       {"clng(1E9 + 0.5)", "1000000000"},
      {"CLNG(2147483647.4)", "2147483647"},                 {"CLNG(-2147483648.5)", "-2147483648"},
  };
  const std::string yes = RunProgram({"PRINT 1 = 1"});
  for (const auto& c : cases) {
    const std::string line = std::string("PRINT ") + c.call + " = " + c.whole;
    // Inside a loop the compiled forms compute it; outside, the text path.
    const std::string looped = std::string("FOR I = 1 TO 1: ") + line + ": NEXT I";
    EXPECT_EQ(RunProgram({Str255(line)}), yes) << line;
    EXPECT_FALSE(interpreter.HasError()) << line;
    EXPECT_EQ(RunProgram({Str255(looped)}), yes) << looped;
  }
}

TEST_F(ProgramFunctionsTest, ResultsPastTheRangeOverflow) {
  const struct {
    const char* call;
    bool overflows;
  } cases[] = {
      {"CINT(32767.5)", true},         {"CINT(-32768.6)", true},        {"CINT(40000)", true},
      {"CINT(-32768)", false},         {"CLNG(2147483647.5)", true},    {"CLNG(-2147483648.6)", true},
      {"CLNG(2147483647)", false},     {"CLNG(40000)", false},          {"CINT(NAN)", true},
  };
  for (const auto& c : cases) {
    for (const std::string& line : {std::string("X = ") + c.call,
                                    std::string("FOR I = 1 TO 2: X = ") + c.call + ": NEXT I"}) {
      const std::string output = RunProgram({Str255(line)});
      EXPECT_EQ(output.find("235;Переполнение") != std::string::npos, c.overflows) << line << output;
    }
  }
}

TEST_F(ProgramFunctionsTest, TimerCountsTheSecondsOfTheDay) {
  const std::string yes = RunProgram({"PRINT 1 = 1"});
  EXPECT_EQ(RunProgram({"A = TIMER: B = TIMER", "PRINT A >= 0 AND A < 86400 AND B >= A"}), yes);
  // A value with a fraction: two reads a moment apart differ.
  EXPECT_EQ(RunProgram({"A = TIMER", "B = A", "WHILE B = A: B = TIMER: WEND", "PRINT B > A"}), yes);
}

TEST_F(ProgramFunctionsTest, TheCalculatorKeepsTheNamesForVariables) {
  StartCalculator();
  ClearOutput();
  interpreter.ExecuteCommandLine(Str255("cint = 2: timer = 3: clng = 4"));
  interpreter.ExecuteCommandLine(Str255("cint + timer * clng"));
  EXPECT_FALSE(interpreter.HasError());
  EXPECT_NE(Output().find("14"), std::string::npos) << Output();
}

TEST_F(ProgramFunctionsTest, ANameTheProgramMakesStaysThatName) {
  const struct {
    std::vector<Str255> program;
    const char* value;
  } cases[] = {
      {{"TIMER = 5", "PRINT TIMER"}, "5"},
      {{"LET TIMER = 3", "PRINT TIMER"}, "3"},
      {{"CINT = 2: CLNG = 3: TIMER = 4", "PRINT CINT + CLNG * TIMER"}, "14"},
      {{"FOR CINT = 1 TO 3: NEXT", "PRINT CINT"}, "4"},
      {{"FOR I = 1 TO 3", "TIMER = I * 2", "NEXT I", "PRINT TIMER"}, "6"},
      {{"READ TIMER", "DATA 8", "PRINT TIMER"}, "8"},
      {{"CONST TIMER = 9", "PRINT TIMER"}, "9"},
      {{"DIM CINT(3)", "CINT(2) = 6", "PRINT CINT(2)"}, "6"},
      {{"FUNCTION CLNG(X)", "CLNG = X * 2", "END FUNCTION", "PRINT CLNG(3.5)"}, "7"},
      {{"SUB S(TIMER)", "PRINT TIMER", "END SUB", "S 7"}, "7"},
      {{"SUB TIMER(X)", "PRINT X", "END SUB", "TIMER 7"}, "7"},
      // SUB bodies share the main program's names.
      {{"TIMER = 5", "SUB S", "PRINT TIMER", "END SUB", "S"}, "5"},
      {{"SUB S(CINT)", "CINT = CINT + 1", "END SUB", "S X: S X", "PRINT X"}, "2"},
  };
  for (const auto& c : cases) {
    const std::string expected = RunProgram({Str255(std::string("PRINT ") + c.value)});
    EXPECT_EQ(RunProgram(c.program), expected) << c.program.back().View();
    EXPECT_FALSE(interpreter.HasError()) << c.program.back().View();
  }
  // Where the program made no variable of the name, the built-in is there.
  const std::string yes = RunProgram({"PRINT 1 = 1"});
  EXPECT_EQ(RunProgram({"SUB S(TIMER)", "END SUB", "S 7", "PRINT TIMER > 7"}), yes);
}

TEST_F(ProgramFunctionsTest, InputGivesTheNameItsValue) {
  host.inputAnswers = {"12"};
  const std::string expected = RunProgram({"PRINT 12"});
  host.inputAnswers = {"12"};
  EXPECT_NE(RunProgram({"INPUT TIMER", "PRINT TIMER"}).find(expected), std::string::npos);
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(ProgramFunctionsTest, RndWithAnArgument) {
  const std::string yes = RunProgram({"PRINT 1 = 1"});
  const char* const cases[] = {
      // 0 repeats the last number, a positive n draws the next.
      "RANDOMIZE 42: A = RND(1): B = RND(0): C = RND(0): PRINT A = B AND B = C",
      "RANDOMIZE 42: A = RND(1): B = RND(5): PRINT A <> B AND B >= 0 AND B < 1",
      // RND(1) draws as RND does.
      "RANDOMIZE 42: A = RND: RANDOMIZE 42: B = RND(1): PRINT A = B",
      // A negative n seeds from n: the same n gives the same number, another another.
      "A = RND(-3): B = RND: C = RND(-3): D = RND: PRINT A = C AND B = D AND A <> B",
      "PRINT RND(-3) <> RND(-4)",
      "X = 2: PRINT RND(X - 2) = RND(0)",
      "PRINT RND (1) < 1",
  };
  for (const char* line : cases) {
    const std::string looped = std::string("FOR I = 1 TO 2: ") + line + ": NEXT I";
    EXPECT_EQ(RunProgram({Str255(line)}), yes) << line;
    EXPECT_EQ(RunProgram({Str255(looped)}), yes + yes) << looped;
  }
}

TEST_F(ProgramFunctionsTest, TheCalculatorHasNoRndWithAnArgument) {
  StartCalculator();
  ClearOutput();
  interpreter.ExecuteCommandLine(Str255("rnd(1)"));
  EXPECT_NE(Output().find("87;"), std::string::npos) << Output();
  ClearOutput();
  interpreter.ExecuteCommandLine(Str255("x = rnd"));
  EXPECT_EQ(Output().find("87;"), std::string::npos) << Output();
}

}  // namespace
}  // namespace orvanta
