// Arrays: the element store and its bounds, reading and assigning elements through
// the evaluator, UBOUND, LBOUND and DIMENS, and ERASE.

#include <string>
#include <vector>

#include "engine/integer_conversion.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {
namespace {

// Element numbers start at 1, not 0. With upper bounds 1 and 2 there are 2 * 3 = 6 elements, and
// (i, j) is element i * 3 + j + 1, so (1, 0) is 4 and (1, 2) is 6.
TEST(ArrayStoreTest, ElementsRunWithTheLastSubscriptFastest) {
  ArrayStore store;
  const int32_t uppers[] = {1, 2};
  // Passing nullptr for the lower bounds makes each of them 0.
  ASSERT_TRUE(store.Create(uppers, nullptr, 2));
  EXPECT_EQ(store.ElementCount(), 6);
  EXPECT_EQ(store.ElementIndex({0, 0}), 1);
  EXPECT_EQ(store.ElementIndex({0, 2}), 3);
  EXPECT_EQ(store.ElementIndex({1, 0}), 4);
  EXPECT_EQ(store.ElementIndex({1, 2}), 6);
  EXPECT_FALSE(store.HasLowerBounds());
  EXPECT_EQ(store.UpperBound(2), 2);
  EXPECT_EQ(store.LowerBound(2), 0);
}

// The ranges 2 to 4 and -1 to 1 have three values each, hence 9 elements. A subscript is counted
// from its lower bound: (4, 1) becomes (2, 2), which is element 2 * 3 + 2 + 1 = 9.
TEST(ArrayStoreTest, LowerBoundsShiftTheRange) {
  ArrayStore store;
  const int32_t uppers[] = {4, 1};
  const int32_t lowers[] = {2, -1};
  ASSERT_TRUE(store.Create(uppers, lowers, 2));
  EXPECT_EQ(store.ElementCount(), 9);
  EXPECT_EQ(store.UpperBound(1), 4);
  EXPECT_EQ(store.LowerBound(1), 2);
  EXPECT_EQ(store.LowerBound(2), -1);
  EXPECT_EQ(store.ElementIndex({2, -1}), 1);
  EXPECT_EQ(store.ElementIndex({4, 1}), 9);
  // The highest dimension out of range is named.
  EXPECT_EQ(store.OutOfRange({2, -1}), 0);
  // The answer is the dimension number counted from 1, and 0 stands for no error. In the next
  // check both subscripts are wrong and dimension 2 is the one named.
  EXPECT_EQ(store.OutOfRange({1, 0}), 1);
  EXPECT_EQ(store.OutOfRange({5, 2}), 2);
  EXPECT_EQ(store.OutOfRange({3}), 2);  // wrong number of subscripts
}

TEST(ArrayStoreTest, RefusedShapes) {
  ArrayStore store;
  // Two dimensions of about a million each would need some 2^40 elements.
  const int32_t huge[] = {1 << 20, 1 << 20};
  EXPECT_FALSE(store.Create(huge, nullptr, 2));
  // A refused Create leaves a store without dimensions, which rejects any subscript it is asked
  // about here.
  EXPECT_EQ(store.DimensionCount(), 0);
  EXPECT_EQ(store.OutOfRange({0}), 1);
  EXPECT_FALSE(store.Create(huge, nullptr, 0));
  // An upper bound below the lower one gives a store without elements.
  const int32_t uppers[] = {-1};
  // The range 0 to -1 counts -1 - 0 + 1 = 0 elements. Create succeeds, yet neither bound is a
  // valid subscript.
  ASSERT_TRUE(store.Create(uppers, nullptr, 1));
  EXPECT_EQ(store.ElementCount(), 0);
  EXPECT_EQ(store.OutOfRange({0}), 1);
  EXPECT_EQ(store.OutOfRange({-1}), 1);
}

// In C++ casting a double that does not fit the integer type is undefined, so the range has to be
// tested first. The int64 limit is about 9.22e18, which is why 9.2e18 converts and 9.3e18 gives
// INT64_MIN, the result for overflow on either side.
TEST(IntegerConversionTest, OutOfRangeDoublesAreCaughtBeforeTheCast) {
  const double nan = std::nan("");
  EXPECT_EQ(TruncToInt64(-2.9), -2);
  EXPECT_EQ(TruncToInt64(9.2e18), 9200000000000000000);
  EXPECT_EQ(TruncToInt64(9.3e18), INT64_MIN);
  EXPECT_EQ(TruncToInt64(-9.3e18), INT64_MIN);
  EXPECT_EQ(TruncToInt64(nan), INT64_MIN);
  EXPECT_EQ(TruncSubscript(3.99), 3);
  // Subscripts are held within 2^62 either way, which leaves room in 64 bits to subtract a lower
  // bound without overflow.
  EXPECT_EQ(TruncSubscript(1e300), int64_t{1} << 62);
  EXPECT_EQ(TruncSubscript(-1e300), -(int64_t{1} << 62));
  // The three conversions treat NaN differently: INT64_MIN, the low limit for a subscript, and 0
  // for the clamped 32-bit form.
  EXPECT_EQ(TruncSubscript(nan), -(int64_t{1} << 62));
  EXPECT_EQ(TruncToInt32Clamped(1e10), INT32_MAX);
  EXPECT_EQ(TruncToInt32Clamped(-1e10), INT32_MIN);
  EXPECT_EQ(TruncToInt32Clamped(-7.5), -7);
  EXPECT_EQ(TruncToInt32Clamped(nan), 0);
}

class ArraysTest : public InterpreterTest {
 protected:
  // A runs from 0 to 5, B is 0 to 1 by 0 to 2, and C runs from 2 to 4. The tests of ERASE depend
  // on this order of creation.
  void SetUp() override {
    StartProgramMode();
    MakeArray("A", {5});
    MakeArray("B", {1, 2});
    MakeArray("C", {4}, {2});
  }
};

TEST_F(ArraysTest, ElementsAreAssignedAndRead) {
  interpreter.Assign("A", "(3)=7");
  // The subscript 4.9 becomes 4, so this stores 7 * 2 = 14 in A(4).
  interpreter.Assign("A", "(2+2.9)=A(3)*2");  // subscripts are truncated
  interpreter.Assign("B", "(1,0)=10");
  interpreter.Assign("B", "(0,2)=20");
  ASSERT_FALSE(interpreter.HasError());
  EXPECT_EQ(Value("A(3)"), 7);
  EXPECT_EQ(Value("A(4)"), 14);
  // Elements that were not assigned read as 0.
  EXPECT_EQ(Value("A(0)+A(5)"), 0);
  EXPECT_EQ(Value("B(1,0)"), 10);
  EXPECT_EQ(Value("B(0,2)"), 20);
  EXPECT_EQ(Value("B(0,1)+B(1,2)"), 0);
  EXPECT_EQ(Eval("A(3)"), " 7.00000000000000E+0000");
  // An element as subscript of another.
  interpreter.Assign("A", "(1)=4");
  EXPECT_EQ(Value("A(A(1))"), 14);
}

// The error must come before any result is written: the variable passed to Evaluate keeps its old
// content. Infinite-like sizes and NaN count as out of range too, as do C(1), below the lower
// bound 2, and B(2,0), wrong in its first subscript.
TEST_F(ArraysTest, SubscriptsOutOfRangeRaiseError26AndStoreNothing) {
  for (const char* read : {"A(6)", "A(-1)", "C(1)", "C(5)", "B(2,0)", "A(1e300)", "A(nan)"}) {
    Str255 result = "kept";
    interpreter.Evaluate(read, result);
    EXPECT_TRUE(interpreter.HasError()) << read;
    EXPECT_EQ(result, "kept") << read;
    EXPECT_NE(Output().find("26; Недопустимый индекс массива  "), std::string::npos) << read;
    // Clears the error so that the next expression starts from a clean state.
    Recover();
  }
  interpreter.SetEchoAssignments(true);
  interpreter.Assign("A", "(10)=1");
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_FALSE(interpreter.EchoAssignments());  // cleared by the error
  Recover();
  // Reads the whole array to show that the refused write to A(10) did not land in another element.
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(Value("A(" + std::to_string(i) + ")"), 0) << i;
  }
  EXPECT_EQ(Value("C(2)+C(4)"), 0);
}

// Dimensions count from 1, and a fractional one is truncated, so 1.9 means 1. The last sum is 5 +
// 2 * 2 = 9.
TEST_F(ArraysTest, BoundsAndDimensions) {
  const struct {
    const char* expression;
    double value;
  } cases[] = {
      {"UBOUND(A,1)", 5}, {"LBOUND(A,1)", 0}, {"UBOUND(B,2)", 2}, {"UBOUND(B,1)", 1},
      {"UBOUND(C,1)", 4}, {"LBOUND(C,1)", 2}, {"DIMENS(A)", 1},   {"DIMENS(B)", 2},
      {"UBOUND(B,1.9)", 1}, {"UBOUND(A,1)+LBOUND(C,1)*2", 9},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Value(c.expression), c.value) << c.expression;
  }
  EXPECT_FALSE(interpreter.HasError());
  for (const char* bad : {"UBOUND(A,2)", "UBOUND(A,0)", "LBOUND(B,-1)", "LBOUND(B,3)"}) {
    // The error switches the echo off, so it is set again in each pass for the check below to mean
    // something.
    interpreter.SetEchoAssignments(true);
    EXPECT_EQ(Eval(bad), "") << bad;
    EXPECT_TRUE(interpreter.HasError()) << bad;
    EXPECT_FALSE(interpreter.EchoAssignments());
    EXPECT_NE(Output().find("27; Недопустимая размерность массива  "), std::string::npos) << bad;
    Recover();
  }
  // A name that is no array has no dimensions.
  interpreter.Assign("V", "=1");
  EXPECT_EQ(Value("DIMENS(V)"), 0);
}

TEST_F(ArraysTest, TheCalculatorEchoShowsTheElement) {
  StartCalculator();
  MakeArray("a", {3});
  ClearOutput();
  interpreter.SetEchoAssignments(true);
  interpreter.Assign("a", "(2)=1.5");
  // The echo shows the element with its subscript and the value with two decimals.
  EXPECT_EQ(Output(), " a(2) =   1.50 \r\n");
}

TEST_F(ArraysTest, AssignmentToANonArrayElementIsRefused) {
  interpreter.Assign("SIN", "=3");
  EXPECT_TRUE(interpreter.HasError());
  Recover();
  // A is an array, so assigning to the bare name is refused as well.
  interpreter.Assign("A", "=3");  // no subscripts
  EXPECT_TRUE(interpreter.HasError());
}

TEST_F(ArraysTest, EraseRemovesTheNamedArrays) {
  InterpreterProbe::EraseArrays(interpreter, "A, C");
  ASSERT_FALSE(interpreter.HasError());
  EXPECT_EQ(interpreter.ArrayCount(), 1);
  // The entries close up after removal and are numbered from 1, so B moves from the second place
  // to the first.
  EXPECT_EQ(InterpreterProbe::Arrays(interpreter).Names[1], "B");
  // 0 means that the name is not known.
  EXPECT_EQ(interpreter.FindCallable("A"), 0);
  EXPECT_EQ(Value("DIMENS(B)"), 2);
}

// Error 12 is for a variable that is no array, and 11 for other names, including functions such as
// SIN. The row with "A, NEVER" must stay last, since it is the one that removes A and leaves the
// two arrays checked at the end.
TEST_F(ArraysTest, EraseOfSomethingElseChangesNothing) {
  interpreter.Assign("V", "=1");
  const struct {
    const char* list;
    const char* report;
  } cases[] = {
      {"V", "12; Попытка уничтожить переменную ,не явлющуюся массивом"},
      {"UBOUND", "11; Попытка уничтожить несуществующий массив"},
      {"SIN", "11;"},
      {"NEVER", "11;"},
      {"A, NEVER", "11;"},  // the first error ends the statement; A is gone
  };
  for (const auto& c : cases) {
    InterpreterProbe::EraseArrays(interpreter, c.list);
    EXPECT_TRUE(interpreter.HasError()) << c.list;
    EXPECT_NE(Output().find(c.report), std::string::npos) << c.list << Output();
    Recover();
  }
  EXPECT_EQ(interpreter.ArrayCount(), 2);
  EXPECT_EQ(InterpreterProbe::Arrays(interpreter).Names[1], "B");
  EXPECT_EQ(InterpreterProbe::Arrays(interpreter).Names[2], "C");
}

TEST_F(ArraysTest, EraseAllReleasesSharedStoresOnce) {
  // An array passed to a SUB: two entries share one store.
  interpreter.AppendArray("PARAM", InterpreterProbe::Arrays(interpreter).Stores[1]);
  InterpreterProbe::EraseArrays(interpreter, "ALL");
  EXPECT_EQ(interpreter.ArrayCount(), 0);
  EXPECT_EQ(interpreter.FindCallable("A"), 0);
  // The word is accepted in small letters, and erasing with no arrays left is no error.
  InterpreterProbe::EraseArrays(interpreter, "all");
  EXPECT_FALSE(interpreter.HasError());
}

TEST_F(ArraysTest, AStoreChangedByTheRightHandSideIsNeverWritten) {
  // F erases A while A(2) is being assigned: the element no longer exists.
  InterpreterProbe::Program(interpreter).Lines.AddString("DEF F(X)");
  InterpreterProbe::Program(interpreter).Lines.AddString("ERASE A");
  InterpreterProbe::Program(interpreter).Lines.AddString("F=X");
  InterpreterProbe::Program(interpreter).Lines.AddString("END DEF");
  interpreter.AppendFunction("F", 2, 1);
  // F still returns a value, but by then the store that A(2) belonged to is gone. The target has
  // to be checked after the right side is evaluated, and the result is error 26, not a write into
  // released memory.
  interpreter.Assign("A", "(2)=F(9)");
  EXPECT_TRUE(interpreter.HasError());
  EXPECT_NE(Output().find("26;"), std::string::npos) << Output();
  EXPECT_EQ(interpreter.FindCallable("A"), 0);
}

}  // namespace
}  // namespace orvanta
