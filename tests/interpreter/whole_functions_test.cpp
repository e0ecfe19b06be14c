// CINT and CLNG round to the nearest whole number, halves to even, and refuse a
// result past INTEGER's or LONG's range; TIMER reads the seconds since midnight.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

// Runs short programs through the interpreter and judges them by the text they print. RunProgram
// hands the lines to the host, runs them and returns that run's output. The rounding and timer
// tests compare it with what PRINT 1 = 1 prints, so the spelling of a true result is not fixed
// here. CINT and CLNG run both alone and inside a FOR loop, and the last test types calculator
// command lines instead.
class WholeFunctionsTest : public InterpreterTest {
 protected:
  // The output is cleared first, so the returned text belongs to this run alone and can be
  // compared whole.
  std::string RunProgram(std::vector<Str255> lines) {
    ClearOutput();
    host.sourceLines = std::move(lines);
    interpreter.RunEditorProgram();
    return Output();
  }
};

// The range applies to the rounded result: -32768.5 lies below INTEGER's range but rounds to the
// even -32768, which fits.
TEST_F(WholeFunctionsTest, RoundHalvesToEven) {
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
    // Builds, for example, PRINT CINT(2.5) = 2, which must print exactly what a true comparison
    // prints; an error message or extra text fails the match.
    const std::string line = std::string("PRINT ") + c.call + " = " + c.whole;
    // Inside a loop the compiled forms compute it; outside, the text path.
    const std::string looped = std::string("FOR I = 1 TO 1: ") + line + ": NEXT I";
    EXPECT_EQ(RunProgram({Str255(line)}), yes) << line;
    EXPECT_FALSE(interpreter.HasError()) << line;
    EXPECT_EQ(RunProgram({Str255(looped)}), yes) << looped;
  }
}

// 32767.5 lies between 32767 and 32768; the even one is 32768, one past INTEGER's maximum. 40000
// overflows CINT but fits CLNG.
TEST_F(WholeFunctionsTest, ResultsPastTheRangeOverflow) {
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
      // Checks both directions: the message must appear for the overflowing calls and be absent
      // for the others.
      EXPECT_EQ(output.find("235;Переполнение") != std::string::npos, c.overflows) << line << output;
    }
  }
}

TEST_F(WholeFunctionsTest, TimerCountsTheSecondsOfTheDay) {
  const std::string yes = RunProgram({"PRINT 1 = 1"});
  // 86400 is 24 * 60 * 60, the first value past the end of a day.
  EXPECT_EQ(RunProgram({"A = TIMER: B = TIMER", "PRINT A >= 0 AND A < 86400 AND B >= A"}), yes);
  // A value with a fraction: two reads a moment apart differ.
  EXPECT_EQ(RunProgram({"A = TIMER", "B = A", "WHILE B = A: B = TIMER: WEND", "PRINT B > A"}), yes);
}

TEST_F(WholeFunctionsTest, TheCalculatorKeepsTheNamesForVariables) {
  StartCalculator();
  ClearOutput();
  interpreter.ExecuteCommandLine(Str255("cint = 2: timer = 3: clng = 4"));
  // The names must read as the variables just assigned: 2 + 3 * 4 = 14, with the product taken
  // first.
  interpreter.ExecuteCommandLine(Str255("cint + timer * clng"));
  EXPECT_FALSE(interpreter.HasError());
  EXPECT_NE(Output().find("14"), std::string::npos) << Output();
}

}  // namespace
}  // namespace orvanta
