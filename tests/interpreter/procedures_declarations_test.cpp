// DIM, REDIM, SHARED and LOCAL: what they declare, the bounds of arrays, and their
// errors with the exact report texts.

#include <string>

#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

// The four-line report of a program run for an error at a stored row.
std::string ProgramReport(int row, int number, const std::string& message, const std::string& text) {
  // Pads the row to six places in the second line and the code and row to eight below, so row 3
  // becomes five blanks and "3" there. The pad counts are unsigned, so a row may have at most six
  // digits and a code at most eight.
  const std::string line = std::to_string(row);
  const std::string code = std::to_string(number);
  return " Файл : \r\nСтрока : " + std::string(6 - line.size(), ' ') + line +
         " (Внутренняя нумерация) \r\nКод ошибки : " + std::string(8 - code.size(), ' ') + code +
         ";" + message + "\r\nСтрока : " + std::string(8 - line.size(), ' ') + line + " : " + text +
         "\r\n";
}

class DeclarationTest : public InterpreterTest {
 protected:
  // Leaves the error check to the caller, since many tests here expect a report instead of a
  // finished run.
  void Run(std::initializer_list<const char*> rows) {
    StoreProgram(rows);
    interpreter.RunProgram();
  }
  // The name is looked up as a callable, and that result is turned into an array index before the
  // store is fetched. EXPECT_NE does not stop the test, so the conditional return keeps a missing
  // array from being dereferenced and yields -1 instead.
  int64_t Upper(const char* name, int d) {
    const ArrayStore* store = interpreter.ArrayAt(interpreter.ArrayIndexOf(interpreter.FindCallable(name)));
    EXPECT_NE(store, nullptr) << name;
    return store ? store->UpperBound(d) : -1;
  }
  int64_t Lower(const char* name, int d) {
    const ArrayStore* store = interpreter.ArrayAt(interpreter.ArrayIndexOf(interpreter.FindCallable(name)));
    EXPECT_NE(store, nullptr) << name;
    return store ? store->LowerBound(d) : -1;
  }
};

TEST_F(DeclarationTest, DimDeclaresVariablesAndArraysWithTheirBounds) {
  // The bounds take expressions and variables: with N=3, B(1,N-1) gets upper bounds 1 and 2, and D
  // runs from -2 to 3. The items SHARED and # leave no variable or array behind, which the two
  // counts below confirm.
  Run({"N=3", "DIM X, A(2 TO 4), B(1,N-1), C(), D(-2 to N) AS DOUBLE, E AS DOUBLE, SHARED, #"});
  ASSERT_FALSE(interpreter.HasError()) << Output();
  EXPECT_NE(interpreter.FindVariable("X"), 0);
  EXPECT_NE(interpreter.FindVariable("E"), 0);
  EXPECT_EQ(interpreter.VariableCount(), 3);  // N, X, E
  EXPECT_EQ(Lower("A", 1), 2);
  EXPECT_EQ(Upper("A", 1), 4);
  EXPECT_EQ(Upper("B", 1), 1);
  EXPECT_EQ(Upper("B", 2), 2);
  EXPECT_EQ(Lower("B", 2), 0);
  // Empty brackets still create an array entry, with 0 as its upper bound.
  EXPECT_EQ(Upper("C", 1), 0);
  EXPECT_EQ(Lower("D", 1), -2);
  EXPECT_EQ(Upper("D", 1), 3);
  EXPECT_EQ(interpreter.ArrayCount(), 4);
}

TEST_F(DeclarationTest, ElementsOfADeclaredArrayAreDistinctAndChecked) {
  // The failing statement is the fifth row given but is reported as row 6, because the stored
  // program begins with a DEFDBL A-Z row. B(1,2) is never assigned and prints as zero.
  Run({"DIM B(1,2)", "B(1,0)=5", "B(0,2)=7", "PRINT B(1,0);B(0,2);B(1,2)", "B(2,0)=1"});
  const std::string printed = " 5.00000000000E+0000  7.00000000000E+0000  0.00000000000E+0000 \r\n";
  EXPECT_EQ(Output(), printed + ProgramReport(6, 26, " Недопустимый индекс массива  ", "B(2,0)=1"));
}

TEST_F(DeclarationTest, DimShadowsAndRedimReplacesInPlace) {
  Run({"X=5", "DIM SHARED Y", "DIM A(3)", "A(3)=1", "REDIM A(5)", "REDIM SHARED Z(2)"});
  ASSERT_FALSE(interpreter.HasError()) << Output();
  // Only A and Z are counted: REDIM A(5) reused the entry of A, and REDIM of the unknown Z created
  // one.
  EXPECT_EQ(interpreter.ArrayCount(), 2);
  EXPECT_EQ(Upper("A", 1), 5);
  EXPECT_EQ(interpreter.Evaluate("A(3)"), NumberToText(0));  // a new store, all zeros
  EXPECT_EQ(Upper("Z", 1), 2);
  EXPECT_NE(interpreter.FindVariable("Y"), 0);
}

TEST_F(DeclarationTest, DeclarationErrors) {
  // X=1 occupies stored row 2, so each statement is reported at row 3. It also makes the name X
  // taken, which the case DIM X(3) relies on. The two dimensions of 100000 ask for about 10^10
  // elements together and are refused with the same number as the single bound 1E12.
  struct Case {
    const char* statement;
    int number;
    const char* message;
  };
  const Case cases[] = {
      {"DIM(A)", 28, " Лучше используйте для объявления массивов \"ReDim\""},
      {"DIM A,-B", 28, " Лучше используйте для объявления массивов \"ReDim\""},
      {"DIM _A", 67, "Имена переменных  не могут начинаться с \"_\""},
      {"DIM X(3)", 10,
       " Попытка объявить массив с уже ипользуемым именем,или\n\r зарезервированным словом , как его имя"},
      {"DIM SIN(2)", 10,
       " Попытка объявить массив с уже ипользуемым именем,или\n\r зарезервированным словом , как его имя"},
      {"DIM PRINT(2)", 10,
       " Попытка объявить массив с уже ипользуемым именем,или\n\r зарезервированным словом , как его имя"},
      {"DIM Q=5", 1, " синтаксическая ошибка    "},
      {"DIM A(1E12)", 26, " Недопустимый индекс массива  "},
      {"DIM A(100000,100000)", 26, " Недопустимый индекс массива  "},
      {"REDIM A(1", 1, " синтаксическая ошибка    "},
      {"LOCAL L", 96, "Оперетор \"Local\" испульзуйте только внутри процедур и функций"},
  };
  for (const Case& c : cases) {
    Run({"X=1", c.statement});
    EXPECT_EQ(Output(), ProgramReport(3, c.number, c.message, c.statement)) << c.statement;
    // The next case compares the whole output exactly, so the report of this one must be gone
    // first.
    Recover();
  }
}

TEST_F(DeclarationTest, SharedOnlyAtTopLevelLocalOnlyDirectlyInAProcedure) {
  // LOCAL A directly in the SUB passes. LOCAL B is refused only because the IF block encloses it,
  // at stored row 6.
  Run({"SUB S", "LOCAL A", "A=1", "IF 1=1", "LOCAL B", "END IF", "END SUB", "CALL S"});
  EXPECT_EQ(Output(), ProgramReport(6, 96, "Оперетор \"Local\" испульзуйте только внутри процедур и функций",
                                    "LOCAL B"));
  Recover();
  // SHARED B runs before CALL S, so B exists although the run then stops at SHARED A inside the
  // SUB.
  Run({"SUB S", "SHARED A", "END SUB", "SHARED B", "CALL S"});
  EXPECT_EQ(Output(), ProgramReport(3, 93, "лучше не писать \"Shared\"  в процедурах        ", "SHARED A"));
  EXPECT_NE(interpreter.FindVariable("B"), 0);
  Recover();
  // In a function body LOCAL is admitted; DIM SHARED there declares a local too.
  Run({"FUNCTION F(X)", "LOCAL T", "DIM SHARED U", "T=X+1", "U=T", "F=T*U", "END FUNCTION", "U=2",
       "PRINT F(2);U"});
  EXPECT_EQ(Output(), " 9.00000000000E+0000  2.00000000000E+0000 \r\n");
}

TEST_F(DeclarationTest, ADimInsideASubCannotReuseAModuleArraysName) {
  // The body runs only at CALL S, after the module's DIM A(1), so the clash is reported at row 3
  // inside the SUB and not at the module's declaration.
  Run({"SUB S", "DIM A(2)", "END SUB", "DIM A(1)", "CALL S"});
  EXPECT_EQ(Output(), ProgramReport(3, 10,
                                    " Попытка объявить массив с уже ипользуемым именем,или\n\r "
                                    "зарезервированным словом , как его имя",
                                    "DIM A(2)"));
}

}  // namespace
}  // namespace orvanta
