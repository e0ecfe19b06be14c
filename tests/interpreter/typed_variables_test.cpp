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
      {{"N& = 2147483647"}, false}, {{"N& = 2147483648"}, true}, {{"N& = -2147483649"}, true},
      // Elements as the variables of their type.
      {{"DIM A%(2)", "A%(1) = 32767.5"}, true}, {{"DIM A%(2)", "A%(1) = -32768"}, false},
      {{"DIM A(2) AS LONG", "A(2) = 2147483648"}, true}, {{"DEFINT A", "DIM A(2)", "A(0) = 40000"}, true},
      {{"DIM A(2) AS INTEGER", "FOR I = 0 TO 2: A(I) = 20000 * I: NEXT"}, true},
  };
  for (const auto& c : cases) {
    const std::string output = RunProgram(c.program);
    EXPECT_EQ(output.find("235;Переполнение") != std::string::npos, c.overflows) << output;
    Recover();
  }
}

TEST_F(TypedVariablesTest, ArraysOfEveryType) {
  const struct {
    std::vector<Str255> program;
    const char* output;
  } cases[] = {
      {{"DIM A%(3)", "A%(1) = 2.5: A%(2) = 3.5: A%(3) = -0.5", "FORMAT \"##\": PRINT A%(1); A%(2); A%(3)"},
       " 2  4  0 \r\n"},
      {{"DIM A(2) AS INTEGER, B(2) AS LONG, C(2) AS SINGLE, D(2) AS DOUBLE",
        "A(1) = 1.5: B(1) = 1E9 + 0.5: C(1) = 0.25: D(1) = 0.75", "FORMAT \"##########.##\"",
        "PRINT A(1); B(1); C(1); D(1)"},
       "         2 1000000000       0.25       0.75 \r\n"},
      {{"DEFINT I-K", "DIM K(2), X(2)", "K(1) = 7.5: X(1) = 7.5", "FORMAT \"#.#\": PRINT K(1); X(1)"}, "8 7.5 \r\n"},
      {{"DIM S!(1)", "S!(1) = 1.25", "FORMAT \"#.##\": PRINT S!(1)"}, "1.25 \r\n"},
      // The rounding in a loop, which runs compiled.
      {{"DIM A%(3)", "FOR I = 1 TO 3: A%(I) = I * 1.5: NEXT", "FORMAT \"#\": PRINT A%(1); A%(2); A%(3)"},
       "2 3 4 \r\n"},
      // A% the array beside A the variable.
      {{"DIM A%(1)", "A = 0.5: A%(1) = 0.5", "FORMAT \"#.#\": PRINT A; A%(1)"}, "0.5 0 \r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunProgram(c.program), c.output) << c.program.back().ToString();
    EXPECT_FALSE(interpreter.HasError()) << c.program.back().ToString();
  }
}

TEST_F(TypedVariablesTest, LongAndDoubleSuffixes) {
  const struct {
    std::vector<Str255> program;
    const char* output;
  } cases[] = {
      {{"N& = 1E9 + 0.5", "FORMAT \"##########\": PRINT N&"}, "1000000000 \r\n"},
      // A, A%, A&, A! and A# are the variables of their types: A is the one of its
      // first letter's type.
      {{"DEFINT A", "A = 2.5: A% = 3.5: A& = 4.5: A! = 0.25: A# = 0.75", "FORMAT \"#.##\"",
        "PRINT A; A%; A&; A!; A#"},
       "4 4 4 0.25 0.75 \r\n"},
      {{"A = 0.5: A# = 0.25: A& = 2.5", "FORMAT \"#.##\": PRINT A; A#; A&"}, "0.25 0.25 2 \r\n"},
      // "&" stays AND wherever it can be: between two operands, before a sign or NOT.
      {{"B = TRUE: C = FALSE", "PRINT B & C; B&C; B &C; B&-1; B&NOT C"},
       " 0.00000000000E+0000  0.00000000000E+0000  0.00000000000E+0000 -1.00000000000E+0000 "
       "-1.00000000000E+0000 \r\n"},
      {{"N& = 3", "IF N& = 3 THEN PRINT \"yes\"", "IF N& THEN PRINT \"no\""}, "yes \r\n"},
      {{"FOR K& = 1 TO 3: PRINT K&;: NEXT K&", "FORMAT \"#\": PRINT (K&); K& * 2; K&/2; K&^2"},
       " 1.00000000000E+0000  2.00000000000E+0000  3.00000000000E+0000 4 8 2 16 \r\n"},
      {{"SUB S(P&)", "P& = P& * 2.5", "END SUB", "Q& = 3: S Q&", "FORMAT \"#\": PRINT Q&"}, "8 \r\n"},
      {{"DEFINT X", "X# = 1 / 4", "FORMAT \"#.##\": PRINT X#"}, "0.25 \r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunProgram(c.program), c.output) << c.program.back().ToString();
    EXPECT_FALSE(interpreter.HasError()) << c.program.back().ToString();
  }
}

}  // namespace
}  // namespace orvanta
