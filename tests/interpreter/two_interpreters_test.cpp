// Two interpreters in one process share nothing: a calculator and a program run
// taking turns each read statements with their own dialect's names and report to
// their own host.

#include <gtest/gtest.h>

#include <string>

#include "engine/fp_environment.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"

namespace orvanta {
namespace {

TEST(TwoInterpreters, TakeTurnsWithTheirOwnDialectsAndHosts) {
  InitFloatingPoint();
  RecordingHost calculatorHost;
  RecordingHost programHost;
  Interpreter calculator(&calculatorHost);
  Interpreter program(&programHost);
  calculator.StartCalculator();
  programHost.sourceLines = {"PRINT SIN(0)"};
  program.SetShowPosition(true);

  calculator.ExecuteCommandText("a=sin(0)");
  program.RunEditorProgram();  // selects the program dialect: SIN, FORMATS a keyword
  calculator.ExecuteCommandText("b=cos(0)");  // the calculator's names again
  program.RunEditorProgram();
  calculator.ExecuteCommandText("formats=2");  // no keyword of the calculator

  EXPECT_EQ(calculator.ErrorCount(), 0);
  EXPECT_EQ(Win1251ToUtf8(Str255(calculatorHost.transcript)), " a =      0 \r\n b =      1 \r\n formats =      2 \r\n");
  EXPECT_TRUE(calculatorHost.runPositions.empty());
  EXPECT_EQ(programHost.reportedErrors.size(), 0u);
  // The position of each statement of each pass of each run went to the program's host.
  EXPECT_EQ(programHost.runPositions.size(), 4u);
}

}  // namespace
}  // namespace orvanta
