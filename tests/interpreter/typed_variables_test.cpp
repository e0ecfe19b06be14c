// Variables typed by DEFINT/DEFLNG/DEFSNG/DEFDBL, by a suffix and by an AS clause:
// whole-number types round halves to even and refuse values past their range.

#include <string>
#include <vector>

#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

class TypedVariablesTest : public InterpreterTest {
 protected:
  std::string RunProgram(std::vector<Str255> lines) {
    ClearOutput();
    host.sourceLines = std::move(lines);
    interpreter.RunEditorProgram();
    return Output();
  }
};

TEST_F(TypedVariablesTest, WholeNumberTypesRoundHalvesToEven) {
  const struct {
    std::vector<Str255> program;
    const char* output;
  } cases[] = {
      {{"DEFINT I-K", "I = 2.5: J = 3.5: K = -2.5: L = 2.5", "FORMAT \"##.##\": PRINT I; J; K; L"},
       " 2  4 -2 2.50 \r\n"},
      // A% is the A of DEFINT A; without it, a variable of its own beside A.
      {{"DEFINT A", "A% = 1.4: PRINT A"}, " 1.00000000000E+0000 \r\n"},
      {{"A% = 1.6: A = 0.25", "FORMAT \"#.##\": PRINT A%; A"}, "2 0.25 \r\n"},
      {{"DIM N AS LONG, D AS DOUBLE, S AS SINGLE", "N = 1E9 + 0.5: D = 0.5: S = 0.5",
        "FORMAT \"##########.#\": PRINT N; D; S"},
       "1000000000        0.5        0.5 \r\n"},
      {{"SUB S(P AS INTEGER)", "P = P + 0.7: FORMAT \"#.#\": PRINT P", "END SUB", "Q = 1", "CALL S(Q)"},
       "2 \r\n"},
      {{"DEFLNG A-Z", "DEFDBL X", "X = 0.5: Y = 0.5", "FORMAT \"#.#\": PRINT X; Y"}, "0.5 0 \r\n"},
      // The words stay names where the text reads as an assignment.
      {{"DEFINT = 3", "FORMAT \"#\": PRINT DEFINT"}, "3 \r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunProgram(c.program), c.output) << c.program.back().ToString();
    EXPECT_FALSE(interpreter.HasError()) << c.program.back().ToString();
  }
}

TEST_F(TypedVariablesTest, ValuesPastTheRangeAreRefused) {
  const struct {
    std::vector<Str255> program;
    bool overflows;
  } cases[] = {
      {{"DEFINT I", "I = 32767.4"}, false}, {{"DEFINT I", "I = 32767.5"}, true},
      {{"DEFINT I", "I = -32768.5"}, false}, {{"DEFINT I", "I = -32768.6"}, true},
      {{"DEFLNG I", "I = 2147483647"}, false}, {{"DEFLNG I", "I = 2147483648"}, true},
      {{"DEFLNG I", "I = -2147483648"}, false}, {{"DIM I AS LONG", "I = -2147483649"}, true},
      {{"I% = 40000"}, true}, {{"DIM I AS SINGLE", "I = 1E300"}, false},
  };
  for (const auto& c : cases) {
    const std::string output = RunProgram(c.program);
    EXPECT_EQ(output.find("235;Переполнение") != std::string::npos, c.overflows) << output;
    Recover();
  }
}

}  // namespace
}  // namespace orvanta
