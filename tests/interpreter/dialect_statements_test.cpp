// Statements of the extended dialect: SUBs called without CALL, SWAP of elements,
// UBOUND and LBOUND of dimension 1, CONST, arrays passed to FUNCTIONs, DATA with
// READ and RESTORE, print zones with TAB and SPC.

#include "interpreter/dialect_fixture.h"

namespace orvanta {
namespace {

const char kBadExpression[] = "Ошибка в арифметическо-логическом выражении";

TEST_F(DialectTest, SubsAreCalledWithoutCall) {
  ExpectPrograms({
      {"arguments without parentheses",
       {"SUB ADD(A, B)", "A = A + B", "END SUB", "X = 1: ADD X, 5: PRINT X"}, "  6 \r\n"},
      {"arguments in parentheses", {"SUB ADD(A, B)", "A = A + B", "END SUB", "X = 1: ADD(X, 2): PRINT X"},
       "  3 \r\n"},
      {"no arguments", {"SUB HELLO", "PRINT \"hello\"", "END SUB", "HELLO: HELLO"}, "hello \r\nhello \r\n"},
      {"an expression is passed by value",
       {"SUB TWICE(V)", "V = V * 2", "PRINT V;", "END SUB", "X = 4: TWICE X + 1: PRINT X"}, " 10   4 \r\n"},
      {"recursive", {"SUB DOWN(N)", "IF N > 0 THEN", "PRINT N;", "DOWN N - 1", "END IF", "END SUB",
                     "DOWN 3"}, "  3   2   1 "},
      {"an array argument", {"SUB FILL(V())", "V(1) = 9", "END SUB", "DIM A(2): FILL A(): PRINT A(1)"},
       "  9 \r\n"},
  });
  ExpectCalculator({
      {"calculator", {"sub s(a): a = a * 2: end sub", "x = 3", "s x", "x", "s(x)", "x"},
       " x =      3 \r\n ans =      6 \r\n ans =     12 \r\n"},
  });
}

TEST_F(DialectTest, ANameThatIsNoSubStaysAnError) {
  EXPECT_EQ(Program({"NOPE 3"}), ProgramReport(3, 87, kBadExpression, "NOPE 3"));
  EXPECT_EQ(Program({"DEF FNA(X) = X", "FNA 3"}), ProgramReport(6, 87, kBadExpression, "FNA 3"));
  EXPECT_EQ(Calculator({"nope(1)"}), CalculatorReport(87, kBadExpression, "nope(1)"));
}

}  // namespace
}  // namespace orvanta
