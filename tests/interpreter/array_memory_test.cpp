// The memory budget of the arrays: DIM and REDIM past it are refused with error 202,
// the budget comes back when arrays go, and an allocation that fails anywhere in a
// command becomes error 203 at the command's boundary, with the output kept.

#include <new>
#include <string>

#include "engine/array_memory.h"
#include "interpreter/interpreter_fixture.h"

namespace orvanta {
namespace {

const std::string kArrayMemory = "Не хватает памяти для массивов";
const std::string kOutOfMemory = "Не хватает памяти";

constexpr size_t kTestBudget = size_t{8} << 20;  // room for one million elements

class ArrayMemoryTest : public InterpreterTest {
 protected:
  void SetUp() override {
    SetArrayMemoryLimit(kTestBudget);
    StartCalculator();
  }
  void TearDown() override { SetArrayMemoryLimit(0); }
};

TEST(ArrayMemoryReservationTest, ReservationsShareTheBudgetAndGiveItBack) {
  SetArrayMemoryLimit(1000);
  const size_t before = ArrayMemoryInUse();
  {
    ArrayMemoryReservation a;
    EXPECT_TRUE(a.Reserve(600));
    ArrayMemoryReservation b;
    EXPECT_FALSE(b.Reserve(600));
    EXPECT_EQ(b.Bytes(), 0u);
    ArrayMemoryReservation moved = std::move(a);
    EXPECT_EQ(ArrayMemoryInUse(), before + 600);
    b = std::move(moved);  // b takes the share; the moved-from one holds nothing
    EXPECT_EQ(ArrayMemoryInUse(), before + 600);
    EXPECT_FALSE(b.Reserve(before + 401 > 1000 ? 1000 : 401));
  }
  EXPECT_EQ(ArrayMemoryInUse(), before);
  SetArrayMemoryLimit(0);
  EXPECT_GT(ArrayMemoryLimit(), 0u);
  EXPECT_LE(ArrayMemoryLimit(), kMaxArrayMemory);
}

TEST_F(ArrayMemoryTest, DimPastTheBudgetIsRefusedAndTheBudgetComesBack) {
  Command("dim a(600000)");
  EXPECT_EQ(Output(), "");
  Command("dim b(600000)");
  EXPECT_EQ(Output(), CalculatorReport(202, kArrayMemory, "dim b(600000)"));
  EXPECT_EQ(interpreter.FindCallable("b"), 0);
  ClearOutput();
  // REDIM replaces the storage: the old share is given back with it.
  Command("redim a(300000)");
  Command("dim b(300000)");
  EXPECT_EQ(Output(), "");
  Command("erase a, b");
  Command("dim c(999000)");
  EXPECT_EQ(Output(), "");
  Command("2+2");
  EXPECT_EQ(Output(), " ans =      4 \r\n");
}

TEST_F(ArrayMemoryTest, ARecursiveSubWithALargeLocalArrayIsRefused) {
  Command("n=0;");
  Command("sub deep: dim big(200000): n=n+1: call deep: end sub");
  Command("call deep");
  EXPECT_NE(Output().find("Код ошибки :      202;" + kArrayMemory), std::string::npos) << Output();
  EXPECT_GE(Variable("n"), 4);
  EXPECT_LE(Variable("n"), 5);
  // The frames are closed: their arrays gave the budget back.
  ClearOutput();
  Command("dim whole(999000)");
  EXPECT_EQ(Output(), "");
  Command("3*3");
  EXPECT_EQ(Output(), " ans =      9 \r\n");
}

TEST_F(ArrayMemoryTest, AnAllocationFailureBecomesAReportAtTheCommandsBoundary) {
  int statements = 0;
  host.onPendingEvents = [&](bool*) {
    if (++statements == 3) throw std::bad_alloc();
  };
  Command("print 1: print 2: print 3: print 4");
  EXPECT_EQ(Output(), "     1 \r\n     2 \r\n" + CalculatorReport(203, kOutOfMemory, "print 3"));
  EXPECT_FALSE(interpreter.HasError());
  host.onPendingEvents = nullptr;
  ClearOutput();
  Command("5+5");
  EXPECT_EQ(Output(), " ans =     10 \r\n");
}

TEST_F(ArrayMemoryTest, AnAllocationFailureInAProgramEndsTheRunWithAReport) {
  StartProgramMode();
  host.sourceLines = {"PRINT 1", "SUB S", "PRINT 2", "END SUB", "CALL S", "PRINT 3"};
  int statements = 0;
  host.onPendingEvents = [&](bool*) {
    if (++statements == 12) throw std::bad_alloc();
  };
  interpreter.RunEditorProgram();
  const std::string output = Output();
  EXPECT_NE(output.find("Код ошибки :      203;" + kOutOfMemory), std::string::npos) << output;
  EXPECT_EQ(output.find("3.00000000000E+0000"), std::string::npos) << output;
  EXPECT_NE(output.find("1.00000000000E+0000"), std::string::npos) << output;
}

}  // namespace
}  // namespace orvanta
