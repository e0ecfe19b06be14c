// Statements of the extended dialect: SUBs called without CALL, SWAP of elements,
// UBOUND and LBOUND of dimension 1, CONST, arrays passed to FUNCTIONs, DATA with
// READ and RESTORE, print zones with TAB and SPC.

#include "interpreter/dialect_fixture.h"

namespace orvanta {
namespace {

// Runs short programs and calculator sessions in the extended dialect and compares the text they
// write with exact expected output. ExpectPrograms and ExpectCalculator take tables of a case
// name, the source lines and the output, while Program and Calculator return the output for a
// single check against a built report. ProgramReport names a row, an error number, the message and
// the statement as quoted. The first program line is row 3, and statements joined by colons get
// rows of their own, so in "DIM A(3): SWAP A(1), Q" the SWAP is row 4.
const char kBadExpression[] = "Ошибка в арифметическо-логическом выражении";

TEST_F(DialectTest, SubsAreCalledWithoutCall) {
  // A plain variable goes by reference, so ADD X, 5 turns 1 into 6. An expression goes by value:
  // TWICE X + 1 with X = 4 doubles its own 5 to 10 and X stays 4. DOWN N - 1 likewise leaves the
  // caller's N alone.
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
  // The call itself echoes nothing; the bare x after it shows the change, 3 to 6 and then 6 to 12.
  ExpectCalculator({
      {"calculator", {"sub s(a): a = a * 2: end sub", "x = 3", "s x", "x", "s(x)", "x"},
       " x =      3 \r\n ans =      6 \r\n ans =     12 \r\n"},
  });
}

TEST_F(DialectTest, CalculatorFunctionsMayBeNamedLikeTheNewWords) {
  // The words stay usable as function names: read(1) is 2 and do(3) is 6, which gives 8.
  ExpectCalculator({
      {"functions", {"read(x) = x + 1", "do(x) = 2 * x", "read(1) + do(3)"}, " ans =      8 \r\n"},
  });
}

TEST_F(DialectTest, ANameThatIsNoSubStaysAnError) {
  EXPECT_EQ(Program({"NOPE 3"}), ProgramReport(3, 87, kBadExpression, "NOPE 3"));
  // The failing row is 6 and not 4, because the one-line DEF pushes the rows after it down by two.
  EXPECT_EQ(Program({"DEF FNA(X) = X", "FNA 3"}), ProgramReport(6, 87, kBadExpression, "FNA 3"));
  EXPECT_EQ(Calculator({"nope(1)"}), CalculatorReport(87, kBadExpression, "nope(1)"));
}

TEST_F(DialectTest, SwapTakesArrayElements) {
  // Values are chosen so that a missed exchange shows. With I = 1 the computed case swaps B(1, 2)
  // = 4 with the untouched B(0, 0), hence 4 and 0.
  ExpectPrograms({
      {"two elements", {"DIM A(3): A(1) = 10: A(3) = 30: SWAP A(1), A(3): PRINT A(1); A(3)"},
       " 30  10 \r\n"},
      {"a variable and an element", {"DIM A(3): A(0) = 5: X = 7: SWAP X, A(0): PRINT X; A(0)"},
       "  5   7 \r\n"},
      {"computed subscripts",
       {"DIM B(2, 2): B(1, 2) = 4: I = 1: SWAP B(I, I + 1), B(0, 0): PRINT B(0, 0); B(1, 2)"},
       "  4   0 \r\n"},
      {"variables as before", {"X = 1: Y = 2: SWAP X, Y: PRINT X; Y"}, "  2   1 \r\n"},
  });
  // In the calculator SWAP echoes both operands in the order written, an element under its
  // subscripted name. The first x line comes from the assignment before it.
  ExpectCalculator({
      {"calculator", {"dim a(4): a(2) = 5", "x = 1", "swap x, a(2)"},
       " x =      1 \r\n x =      5 \r\n a(2) =      1 \r\n"},
  });
  // An undeclared name, a subscript out of range, a function: errors as before.
  EXPECT_EQ(Program({"DIM A(3): SWAP A(1), Q"}), ProgramReport(4, 87, kBadExpression, "SWAP A(1),Q"));
  EXPECT_EQ(Program({"DIM A(3): SWAP A(1), SIN(1)"}),
            ProgramReport(4, 87, kBadExpression, "SWAP A(1),SIN(1)"));
  // Only the error number and the start of its message are searched for, so the rest of the output
  // is left open.
  EXPECT_NE(Program({"DIM A(3): X = 1: SWAP X, A(9): PRINT X"}).find("26; Недопустимый индекс массива"),
            std::string::npos);
}

TEST_F(DialectTest, BoundsWithOneArgumentMeanDimensionOne) {
  // A plain DIM A(3) starts at 0, so its bounds are 3 and 0. B has its own lower bound 2, and
  // UBOUND(B, 2) checks that the explicit dimension still works beside the short form.
  ExpectPrograms({
      {"program", {"DIM A(3), B(2 TO 5, 1 TO 2)", "PRINT UBOUND(A); LBOUND(A); UBOUND(B); LBOUND( B ); UBOUND(B, 2)"},
       "  3   0   5   2   2 \r\n"},
      {"in a loop", {"DIM V(1 TO 3): FOR I = LBOUND(V) TO UBOUND(V): V(I) = I: NEXT: PRINT V(3)"},
       "  3 \r\n"},
  });
  ExpectCalculator({{"calculator", {"dim a(4)", "ubound(a) + lbound(a)"}, " ans =      4 \r\n"}});
}

TEST_F(DialectTest, ConstNamesKeepTheirValue) {
  // A CONST inside a SUB hides the module's N only there: S prints 10, and the outer N is still 1
  // and can be set to 2. A CONST met again in a loop is evaluated anew, giving 2, 4, 6, without
  // counting as an assignment. BUMP gets C as a value, since a reference would let it turn 5 into
  // 6.
  ExpectPrograms({
      {"several", {"CONST N = 3, G = 9.5 * 2", "PRINT N; G; N * G"}, "  3  19  57 \r\n"},
      {"inside a SUB, local to it",
       {"N = 1", "SUB S", "CONST N = 10", "PRINT N;", "END SUB", "CALL S: PRINT N: N = 2: PRINT N"},
       " 10   1 \r\n  2 \r\n"},
      {"the module level seen from a SUB", {"CONST LIMIT = 4", "SUB S", "PRINT LIMIT", "END SUB", "S"},
       "  4 \r\n"},
      {"met again in a loop", {"FOR I = 1 TO 3: CONST K = I * 2: PRINT K;: NEXT"}, "  2   4   6 "},
      {"a SUB's parameter does not reach it",
       {"SUB BUMP(A)", "A = A + 1", "END SUB", "CONST C = 5: BUMP C: PRINT C"}, "  5 \r\n"},
      {"a variable named CONST", {"CONST = 2: PRINT CONST"}, "  2 \r\n"},
  });
  ExpectCalculator({{"calculator", {"const g = 9.81", "g * 2"}, " ans =  19.62 \r\n"}});
}

TEST_F(DialectTest, AssigningToAConstIsAnError) {
  const std::string message = "Попытка изменить значение константы";
  // The report ends the run, so the last PRINT must leave no output.
  EXPECT_EQ(Program({"CONST N = 3", "PRINT N", "N = 4", "PRINT \"not here\""}),
            "  3 \r\n" + ProgramReport(5, 204, message, "N=4"));
  EXPECT_EQ(Program({"SUB S", "CONST N = 3", "N = N + 1", "END SUB", "CALL S"}),
            ProgramReport(5, 204, message, "N=N+1"));
  // FOR assigns its start value, so the loop is refused too, and the report quotes that assignment
  // instead of the FOR statement.
  EXPECT_EQ(Program({"CONST I = 1", "FOR I = 1 TO 2: NEXT"}), ProgramReport(4, 204, message, "I=1"));
  EXPECT_EQ(Program({"CONST A = 1, B = 2", "SWAP A, B"}), ProgramReport(4, 204, message, "SWAP A,B"));
  EXPECT_EQ(Calculator({"const g = 9.81: g = 1"}), CalculatorReport(204, message, "g=1"));
}

TEST_F(DialectTest, ArraysArePassedToFunctionsByReference) {
  const std::vector<std::string> total = {"FUNCTION TOTAL(C(), N)", "S = 0",
                                          "FOR I = 1 TO N: S = S + C(I): NEXT", "TOTAL = S",
                                          "END FUNCTION"};
  // Puts the TOTAL definition before a case's own lines. The list is taken by value, so the
  // insertion changes only the copy that is returned.
  auto with = [&](std::vector<std::string> lines) {
    lines.insert(lines.begin(), total.begin(), total.end());
    return lines;
  };
  // BUMP writes through V into A and the same PRINT then reads A(1), so the 100 also depends on
  // items being evaluated from left to right. The last case calls TOTAL twice in one expression:
  // 10 * 3 + 1 is 31.
  ExpectPrograms({
      {"read", with({"DIM A(5): FOR I = 1 TO 5: A(I) = I: NEXT", "PRINT TOTAL(A(), 3); TOTAL(A(), 5)"}),
       "  6  15 \r\n"},
      {"changed through the parameter",
       {"FUNCTION BUMP(V())", "V(1) = V(1) + 100", "BUMP = UBOUND(V)", "END FUNCTION",
        "DIM A(4): PRINT BUMP(A()); A(1)"},
       "  4 100 \r\n"},
      {"an array of a SUB", with({"SUB S", "DIM L(2): L(1) = 7: L(2) = 8", "PRINT TOTAL(L(), 2)",
                                  "END SUB", "CALL S"}),
       " 15 \r\n"},
      {"in an expression, twice", with({"DIM A(2): A(1) = 1: A(2) = 2", "PRINT 10 * TOTAL(A(), 2) + TOTAL(A(), 1)"}),
       " 31 \r\n"},
  });
  ExpectCalculator({
      {"calculator", {"function first(v()): first = v(1): end function", "dim a(3): a(1) = 42", "first(a())"},
       " ans =     42 \r\n"},
  });
  // A number where an array is expected, and a whole array outside a function call.
  EXPECT_EQ(Program(with({"PRINT TOTAL(5, 1)"})),
            ProgramReport(12, 87, kBadExpression, "PRINT TOTAL(5,1)") + "  0 \r\n");
  // A whole array is refused as the argument of a built-in function, although TOTAL accepts one.
  EXPECT_EQ(Program({"DIM A(2): X = SIN(A())"}), ProgramReport(4, 87, kBadExpression, "X=SIN(A())"));
}

TEST_F(DialectTest, ReadTakesTheDataOfTheWholeProgramInOrder) {
  // Items are gathered in source order, whether or not control reaches their DATA. The second case
  // reads before any DATA row, from a SUB that is not called and from a branch that is false, and
  // still gets 2, 1, 3, 4. RESTORE goes back to the first item, so C is 7 again.
  ExpectPrograms({
      {"variables and elements",
       {"DATA 1, 2.5, -3", "DIM A(3)", "READ X, A(1), A(2)", "PRINT X; A(1); A(2)"}, "  1 2.50  -3 \r\n"},
      {"across rows, SUBs and skipped branches",
       {"READ A, B, C, D", "PRINT A; B; C; D", "SUB S", "DATA 2", "END SUB", "DATA 1",
        "IF 1 = 2 THEN", "DATA 3, 4", "END IF"},
       "  2   1   3   4 \r\n"},
      {"RESTORE starts again", {"DATA 7, 8", "READ A, B: RESTORE: READ C", "PRINT A; B; C"},
       "  7   8   7 \r\n"},
      {"in a loop", {"S = 0: FOR I = 1 TO 3: READ V: S = S + V: NEXT: PRINT S", "DATA 10, 20, 30"}, " 60 \r\n"},
      {"expressions as items", {"DATA 2 * 3, PI - PI", "READ A, B: PRINT A; B"}, "  6   0 \r\n"},
      {"variables named DATA and READ", {"DATA = 1: READ = 2: PRINT DATA + READ"}, "  3 \r\n"},
  });
  ExpectCalculator({
      {"calculator", {"data 4, 5", "read x, y", "x + y", "restore: read z", "z"},
       " ans =      9 \r\n ans =      4 \r\n"},
  });
}

TEST_F(DialectTest, ReadingPastTheDataIsAnError) {
  const std::string message = "Не хватает данных для READ";
  // The first item does reach A, but the error ends the run before PRINT A can show it.
  EXPECT_EQ(Program({"DATA 1", "READ A, B", "PRINT A"}), ProgramReport(4, 205, message, "READ A,B"));
  EXPECT_EQ(Program({"READ A"}), ProgramReport(3, 205, message, "READ A"));
  EXPECT_EQ(Calculator({"read q"}), CalculatorReport(205, message, "read q"));
  // Here an item exists but is text for a numeric variable, so the type error is expected and not
  // the lack of data.
  EXPECT_EQ(Program({"DATA \"text\"", "READ A"}), ProgramReport(4, 220, "Несоответствие типов", "READ A"));
}

TEST_F(DialectTest, CommasMoveToPrintZonesAndTabAndSpcPlaceTheOutput) {
  const std::string zone(10, ' ');  // after an item of four characters
  // Zones are 14 columns wide: a four-character item needs 10 spaces, and the 17 characters of the
  // long text run on to column 28. TAB counts columns from 1, so TAB(6) writes five spaces before
  // x. After "abcdef " column 3 is already passed, so TAB(3) starts a new line. SPC adds to the
  // space that follows an item.
  ExpectPrograms({
      {"zones", {"PRINT 1, 2, 3"}, "  1 " + zone + "  2 " + zone + "  3 \r\n"},
      {"an item wider than a zone",
       {"PRINT \"a long text item\", 5"}, "a long text item " + std::string(11, ' ') + "  5 \r\n"},
      {"a leading comma", {"PRINT , 7"}, std::string(14, ' ') + "  7 \r\n"},
      {"a trailing comma keeps the line", {"PRINT 1,", "PRINT 2"}, "  1 " + zone + "  2 \r\n"},
      {"commas and semicolons", {"PRINT 1; 2, 3"}, "  1   2 " + std::string(6, ' ') + "  3 \r\n"},
      {"TAB", {"PRINT TAB(6); \"x\"; TAB(10); \"y\""}, "     x   y \r\n"},
      {"TAB behind the output starts a new line", {"PRINT \"abcdef\"; TAB(3); \"z\""},
       "abcdef \r\n  z \r\n"},
      {"SPC", {"PRINT \"a\"; SPC(3); \"b\"; SPC(0); 1"}, "a    b   1 \r\n"},
      {"TAB in a loop", {"FOR I = 1 TO 3: PRINT TAB(I * 6); I;: NEXT: PRINT"}, "       1     2     3 \r\n"},
      // An array named TAB is read as before.
      {"an array named TAB", {"DIM TAB(3): TAB(2) = 8: PRINT TAB(2)"}, "  8 \r\n"},
      {"PRINT USING with zones", {"PRINT USING \"##.#\"; 1.25, 2"}, "1.3 " + std::string(10, ' ') + "2.0 \r\n"},
  });
  // Calculator numbers take seven characters, so the comma adds 7 to reach 14. The 2 ends at
  // column 21, and tab(30) adds 8 so that the next item begins at column 30.
  ExpectCalculator({
      {"calculator", {"print 1, 2; tab(30); 3"},
       "     1 " + std::string(7, ' ') + "     2 " + std::string(8, ' ') + "     3 \r\n"},
  });
  // A list the evaluator refuses keeps its old report.
  EXPECT_EQ(Calculator({"print 1, q"}),
            CalculatorReport(87, kBadExpression, "print 1,q") + "     1 \r\n");
}

}  // namespace
}  // namespace orvanta
