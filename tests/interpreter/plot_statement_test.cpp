// PLOT statements run through the calculator: how the argument list is taken apart,
// the errors and where their reports go, and what the interpreter gives the plotter
// (samples of the formula, array elements, the shared plotting variable, Stop).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/operator_codes.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"
#include "param_text.h"

namespace orvanta {
namespace {

using orvanta::testing::DrawCall;
using orvanta::testing::RecordingSurface;

struct PlotProgressRecord {
  std::vector<Str255> labels;
  int barMinimum = 0, barMaximum = 0, barPosition = 0;
  int refreshes = 0;
};

// The recording host with what the graph window and the plot's progress window
// are told.
class GraphHost : public RecordingHost {
 public:
  std::vector<Str255> graphCommands;
  int windowShown = 0, locks = 0, unlocks = 0;
  std::vector<PlotProgressRecord> plotProgress;
  int openPlotProgress = 0;

  void SetGraphCommand(const Str255& text) override { graphCommands.push_back(text); }
  void ShowGraphWindow() override { ++windowShown; }
  void LockGraphics() override { ++locks; }
  void UnlockGraphics() override { ++unlocks; }
  std::unique_ptr<PlotProgress> CreatePlotProgress(bool* stopFlag) override;

  bool* plotStopFlag = nullptr;
};

class RecordingPlotProgress : public PlotProgress {
 public:
  explicit RecordingPlotProgress(GraphHost& host) : host_(host) {
    host_.plotProgress.emplace_back();
    ++host_.openPlotProgress;
  }
  ~RecordingPlotProgress() override { --host_.openPlotProgress; }
  void SetLabel(const Str255& text) override { Record().labels.push_back(text); }
  void ShowBar(int minimum, int maximum, int position) override {
    Record().barMinimum = minimum;
    Record().barMaximum = maximum;
    Record().barPosition = position;
  }
  void Refresh() override { ++Record().refreshes; }

 private:
  PlotProgressRecord& Record() { return host_.plotProgress.back(); }
  GraphHost& host_;
};

std::unique_ptr<PlotProgress> GraphHost::CreatePlotProgress(bool* stopFlag) {
  plotStopFlag = stopFlag;
  return std::make_unique<RecordingPlotProgress>(*this);
}

// The calculator with a recording picture of the graph window's size.
class PlotStatementTest : public ::testing::Test {
 protected:
  PlotStatementTest() : interpreter(&host) {
    InitFloatingPoint();
    interpreter.StartCalculator();
  }

  void WithPicture() { host.graphics = &surface; }
  void Command(const std::string& utf8) { interpreter.ExecuteCommandLine(Utf8ToStr255(utf8)); }

  // An array with elements lower..upper holding these values.
  void MakeArray(const char* name, int lower, const std::vector<double>& values) {
    auto store = std::make_shared<ArrayStore>();
    int32_t upper = lower + static_cast<int32_t>(values.size()) - 1;
    ASSERT_TRUE(store->Create(&upper, &lower, 1));
    for (size_t i = 0; i < values.size(); ++i) {
      const std::vector<int64_t> at{lower + static_cast<int64_t>(i)};
      store->SetElement(store->ElementIndex(at), values[i]);
    }
    ASSERT_NE(interpreter.AppendArray(name, store), 0);
  }

  std::vector<DrawCall> CurveLines(int colour) const { return surface.Calls("Line", colour, 3); }
  double Variable(const char* name) {
    const int index = interpreter.FindVariable(name);
    return index ? InterpreterProbe::Variables(interpreter).Values[static_cast<size_t>(index)] : NAN;
  }

  GraphHost host;
  RecordingSurface surface;
  Interpreter interpreter;
  PlotState& plot = interpreter.Plot();
};

// Rows and columns of the default picture (left 1, top 1, 691 x 459).
int RowOf(double y, double yMin, double yMax) {
  return static_cast<int>(std::trunc(459 + (y - yMin) * (1 - 459) / (yMax - yMin)));
}
int ColumnOf(double x, double xMin, double xMax) {
  return static_cast<int>(std::trunc(1 + (x - xMin) * (691 - 1) / (xMax - xMin)));
}

// ---- Taking the arguments apart ---------------------------------------------------

struct ParseCase {
  const char* command;
  const char* xName;
  const char* yName;
  std::vector<std::pair<const char*, PlotItemKind>> items;  // text null: refused
  double x1, x2, y1, y2;
  bool polar;
  bool stems;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << orvanta::testing::Quoted(c.command); }

constexpr auto kFormula = PlotItemKind::kFormula;
constexpr auto kRefused = PlotItemKind::kRefused;

class PlotParseTest : public PlotStatementTest,
                      public ::testing::WithParamInterface<ParseCase> {};

TEST_P(PlotParseTest, FillsThePlotState) {
  const ParseCase& c = GetParam();
  Command(c.command);
  EXPECT_EQ(host.TranscriptUtf8(), "");
  EXPECT_EQ(interpreter.ErrorCount(), 0);
  EXPECT_FALSE(plot.PlotFailed);
  EXPECT_FALSE(interpreter.GraphOutputActive());
  EXPECT_EQ(plot.xName, c.xName);
  EXPECT_EQ(plot.yName, c.yName);
  ASSERT_EQ(plot.ItemCount(), static_cast<int>(c.items.size()));
  for (size_t i = 0; i < c.items.size(); ++i) {
    const PlotItem& item = plot.items[i];
    EXPECT_EQ(item.kind, c.items[i].second) << i;
    if (c.items[i].second == kRefused) {
      EXPECT_FALSE(item.text.has_value()) << i;
    } else {
      ASSERT_TRUE(item.text.has_value()) << i;
      EXPECT_EQ(*item.text, c.items[i].first) << i;
    }
  }
  // Values travel as texts of 15 significant digits.
  EXPECT_NEAR(plot.x1, c.x1, 1e-13);
  EXPECT_NEAR(plot.x2, c.x2, 1e-13);
  EXPECT_NEAR(plot.y1, c.y1, 1e-13);
  EXPECT_NEAR(plot.y2, c.y2, 1e-13);
  EXPECT_EQ(plot.polar, c.polar);
  EXPECT_EQ(plot.stems, c.stems);
  // Without a picture of the host the plot is scaled to the graph window's size.
  EXPECT_EQ(plot.width, 691);
  EXPECT_EQ(plot.height, 459);
  EXPECT_EQ(plot.xIndex, interpreter.FindVariable(c.xName));
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, PlotParseTest,
    ::testing::Values(
        ParseCase{"plot(sin(x),x=-5..5,y=-1..1)", "x", "y", {{"sin(x)", kFormula}}, -5, 5, -1, 1,
                  false, false},
        ParseCase{"plot((sin(x),cos(x)),x=0..6,y=-1..1)", "x", "y",
                  {{"sin(x)", kFormula}, {"cos(x)", kFormula}}, 0, 6, -1, 1, false, false},
        ParseCase{"plot([sin(x),cos(x)],x=0..6,y=-1..1)", "x", "y",
                  {{"sin(x)", kFormula}, {"cos(x)", kFormula}}, 0, 6, -1, 1, false, false},
        // The ends are expressions.
        ParseCase{"plot(x^2,x=-2*pi..pi/2,y=2-3..2^3)", "x", "y", {{"x^2", kFormula}},
                  -2 * 3.141592653589793, 3.141592653589793 / 2, -1, 8, false, false},
        ParseCase{"plot(1/t,t=0.1..6,r=0..3,coords=polar)", "t", "r", {{"1/t", kFormula}}, 0.1, 6,
                  0, 3, true, false},
        ParseCase{"plot(1/t,t=0.1..6,r=0..3,POLAR)", "t", "r", {{"1/t", kFormula}}, 0.1, 6, 0, 3,
                  true, false},
        ParseCase{"plot(1/t,t=0.1..6,r=0..3,Polar)", "t", "r", {{"1/t", kFormula}}, 0.1, 6, 0, 3,
                  true, false},
        ParseCase{"plot(sin(x),x=0..1,y=0..1,NoLine)", "x", "y", {{"sin(x)", kFormula}}, 0, 1, 0,
                  1, false, true},
        // NOLINE must be the whole option; anything else is a Cartesian plot.
        ParseCase{"plot(sin(x),x=0..1,y=0..1,nolines)", "x", "y", {{"sin(x)", kFormula}}, 0, 1,
                  0, 1, false, false},
        ParseCase{"plot(sin(x),x=0..1,y=0..1,cartesian)", "x", "y", {{"sin(x)", kFormula}}, 0, 1,
                  0, 1, false, false},
        // Items that are neither formulas nor arrays keep their places, empty.
        ParseCase{"plot((sin(x),zz(x),+,cos(x)),x=0..1,y=0..1)", "x", "y",
                  {{"sin(x)", kFormula}, {nullptr, kRefused}, {nullptr, kRefused},
                   {"cos(x)", kFormula}},
                  0, 1, 0, 1, false, false},
        // Only parentheses that enclose the whole list are removed.
        ParseCase{"plot((x+1)*(x-1),x=0..1,y=0..1)", "x", "y", {{"(x+1)*(x-1)", kFormula}}, 0, 1,
                  0, 1, false, false}));

TEST_F(PlotStatementTest, ItemsThatAreAllRefusedDrawNothingAndReportNothing) {
  WithPicture();
  Command("plot((zz(x),+),x=0..1,y=0..1)");
  EXPECT_EQ(host.TranscriptUtf8(), "");
  EXPECT_EQ(interpreter.ErrorCount(), 0);
  EXPECT_FALSE(plot.PlotFailed);
  EXPECT_EQ(plot.ItemCount(), 2);
  // Only the picture was cleared: no grid, no curve, no progress window.
  ASSERT_EQ(surface.calls.size(), 1u);
  EXPECT_EQ(surface.calls[0].op, "Rectangle");
  EXPECT_EQ(surface.calls[0].args, (std::vector<int>{0, 0, 691, 459}));
  EXPECT_EQ(surface.calls[0].colour, 15);
  EXPECT_TRUE(host.plotProgress.empty());
}

TEST_F(PlotStatementTest, TellsTheGraphWindowItsCommandAndLocksItsPicture) {
  Command("plot(sin(x),x=-5..5,y=-1..1)");
  ASSERT_EQ(host.graphCommands.size(), 1u);
  // As written, with the range written out again.
  EXPECT_EQ(host.graphCommands[0], "plot(sin(x),x=-5..5,y=-1..1)");
  EXPECT_EQ(host.windowShown, 1);
  EXPECT_EQ(host.locks, 1);
  EXPECT_EQ(host.unlocks, 1);
  // One progress window for the redraw, gone afterwards; its bar ran over the columns.
  ASSERT_EQ(host.plotProgress.size(), 1u);
  EXPECT_EQ(host.openPlotProgress, 0);
  const PlotProgressRecord& progress = host.plotProgress[0];
  ASSERT_EQ(progress.labels.size(), 1u);
  EXPECT_EQ(Win1251ToUtf8(progress.labels[0]),
            "Построение графиков \r\n Готово 0 из 1\r\nПрогресс:");
  EXPECT_EQ(progress.barMinimum, 1);
  EXPECT_EQ(progress.barMaximum, 691);
  EXPECT_EQ(progress.refreshes, 691 / 32);
  // A command of one statement never shows the command's progress window.
  ASSERT_EQ(host.progressWindows.size(), 1u);
  EXPECT_FALSE(host.progressWindows[0].everVisible);
}

// ---- Errors ------------------------------------------------------------------------

struct ErrorCase {
  const char* command;
  int error;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << orvanta::testing::Quoted(c.command); }

class PlotErrorTest : public PlotStatementTest,
                      public ::testing::WithParamInterface<ErrorCase> {};

std::string ReportLine(int error) {
  switch (error) {
    case 87:
      return "Код ошибки :       87;Ошибка в арифметическо-логическом выражении";
    case 91:
      return "Код ошибки :       91;Неправильные границы вычерчивания графика";
    case 92:
      return "Код ошибки :       92;Непонятные границы вычерчивания графика";
    case 67:
      return "Код ошибки :       67;Имена переменных  не могут начинаться с \"_\"";
  }
  return "?";
}

TEST_P(PlotErrorTest, IsReportedAndTheGraphIsMarkedFailed) {
  const ErrorCase& c = GetParam();
  Command(c.command);
  // Without a picture the report goes to the text output, line by line.
  const std::string report = host.TranscriptUtf8();
  EXPECT_EQ(report.substr(0, report.find("\r\n")), ReportLine(c.error));
  EXPECT_EQ(report.find("\r\n string : plot"), report.find("\r\n")) << report;
  EXPECT_EQ(interpreter.ErrorCount(), 1);
  EXPECT_TRUE(plot.PlotFailed);
  EXPECT_FALSE(interpreter.GraphOutputActive());
  EXPECT_EQ(plot.ItemCount(), 0);
  EXPECT_EQ(host.unlocks, 1);
  EXPECT_TRUE(host.plotProgress.empty());
  // The failed command is not kept.
  EXPECT_EQ(interpreter.LineCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, PlotErrorTest,
    ::testing::Values(
        ErrorCase{"plot(sin(x),x=5..-5,y=-1..1)", 91}, ErrorCase{"plot(sin(x),x=-5..5,y=1..1)", 91},
        ErrorCase{"plot(sin(x),x=1..1,y=0..1)", 91},
        // An end that is not a number is not below the other one.
        ErrorCase{"plot(sin(x),x=0..nan,y=0..1)", 91},
        ErrorCase{"plot(sin(x),x=-5,y=-1..1)", 92}, ErrorCase{"plot(sin(x),=1..2,y=0..1)", 92},
        // The range code must not come before position 4 of the second argument.
        ErrorCase{"plot(sin(x),x=..1,y=0..1)", 92}, ErrorCase{"plot(sin(x),x=0..1)", 92},
        ErrorCase{"plot(sin(x),x=0..1,y=0)", 92}, ErrorCase{"plot(sin(x),x=0..1,y..1)", 92},
        ErrorCase{"plot", 92}, ErrorCase{"plot()", 92},
        ErrorCase{"plot(sin(x),x=-5..5+,y=-1..1)", 87}, ErrorCase{"plot(sin(x),x=*..5,y=-1..1)", 87},
        ErrorCase{"plot(sin(x),x=0..1,y=0..)", 87},
        // The plotting variable is declared the way SHARED declares it.
        ErrorCase{"plot(sin(x),_x=0..1,y=0..1)", 67},
        // The checks come in order: the second argument, its ends, the third
        // argument, its ends, then the bounds.
        ErrorCase{"plot(sin(x),x=5..-5,y=0)", 92}, ErrorCase{"plot(sin(x),x=5+..1,y=0)", 87},
        ErrorCase{"plot(sin(x),x=5..-5,y=0..*)", 87}));

TEST_F(PlotStatementTest, ErrorReportIsPaintedOnTheGraphInsteadOfWritten) {
  WithPicture();
  Command("plot(sin(x),x=5..-5,y=-1..1)");
  EXPECT_EQ(host.TranscriptUtf8(), "");
  std::vector<std::string> painted;
  for (const DrawCall& call : surface.Calls("TextAt")) {
    EXPECT_EQ(call.args, (std::vector<int>{20, 20}));
    painted.push_back(Win1251ToUtf8(call.text));
  }
  const std::string blanks(60, ' ');
  EXPECT_EQ(painted, (std::vector<std::string>{
                         blanks, "Код ошибки : ", blanks,
                         "      91;Неправильные границы вычерчивания графика", blanks,
                         " string : ", blanks, "plot(sin(x),x=5..-5,y=-1..1)"}));
  EXPECT_TRUE(plot.PlotFailed);
}

TEST_F(PlotStatementTest, NextPlotClearsTheFailure) {
  Command("plot(sin(x),x=5..-5,y=-1..1)");
  ASSERT_TRUE(plot.PlotFailed);
  Command("plot(sin(x),x=-5..5,y=-1..1)");
  EXPECT_FALSE(plot.PlotFailed);
  EXPECT_EQ(plot.ItemCount(), 1);
}

TEST_F(PlotStatementTest, ErrorOfTheFormulaStopsTheDrawingAndIsPainted) {
  WithPicture();
  MakeArray("ys", 0, {0, 0.1, 0.2, 0.3, 0.4});
  // ys(x*10) leaves the array at x = 0.5 (the subscript is truncated).
  Command("plot((ys(x*10),cos(x)),x=0..1,y=-1..1)");
  EXPECT_EQ(host.TranscriptUtf8(), "");
  int reports = 0;
  for (const DrawCall& call : surface.Calls("TextAt")) {
    if (call.args == std::vector<int>{20, 20} && call.text.View().find("      26;") == 0) ++reports;
  }
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(interpreter.ErrorCount(), 1);
  EXPECT_TRUE(plot.PlotFailed);
  // The first curve ends one column before x = 0.5; the second is not drawn.
  const auto lines = CurveLines(11);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().args[2], ColumnOf(0.5, 0, 1) - 1);
  EXPECT_TRUE(CurveLines(12).empty());
}

// ---- What the interpreter gives the plotter -----------------------------------------

TEST_F(PlotStatementTest, FormulaIsSampledOncePerColumnThroughTheEngine) {
  WithPicture();
  Command("plot(sin(x),x=-5..5,y=-1..1)");
  EXPECT_DOUBLE_EQ(plot.stepX, 0.5);
  EXPECT_DOUBLE_EQ(plot.stepY, 0.125);
  const auto lines = CurveLines(11);
  ASSERT_EQ(lines.size(), 690u);
  for (int i = 2; i <= 691; ++i) {
    const double before = -5 + 10.0 * (i - 2) / 690;
    const double at = -5 + 10.0 * (i - 1) / 690;
    const std::vector<int> expected{i - 1, RowOf(std::sin(before), -1, 1), i,
                                    RowOf(std::sin(at), -1, 1)};
    ASSERT_EQ(lines[static_cast<size_t>(i - 2)].args, expected) << "column " << i;
  }
  // The plotting variable is an ordinary variable: it keeps the last sample.
  EXPECT_DOUBLE_EQ(Variable("x"), 5);
}

TEST_F(PlotStatementTest, CurvesTakeTheColoursAfterTheFrameColour) {
  WithPicture();
  Command("plot((sin(x),cos(x),x/5),x=-5..5,y=-1..1)");
  EXPECT_EQ(CurveLines(11).size(), 690u);
  EXPECT_EQ(CurveLines(12).size(), 690u);
  EXPECT_EQ(CurveLines(13).size(), 690u);
  // cos(0) = 1: the second curve reaches the top row at the column of x = 0.
  EXPECT_TRUE(surface.Has("Line", {345, RowOf(std::cos(-5 + 10.0 * 344 / 690), -1, 1), 346, 1}));
  EXPECT_EQ(plot.curveColour, 10);
}

TEST_F(PlotStatementTest, PlottingVariableIsSharedWithUserFunctions) {
  WithPicture();
  Command("g(a)=a*x");
  Command("x=7");
  const int variables = interpreter.VariableCount();
  Command("plot(g(2),x=0..1,y=0..2)");
  // g sees the plotting variable: the curve runs from (0, 0) to (1, 2).
  const auto lines = CurveLines(11);
  ASSERT_EQ(lines.size(), 690u);
  EXPECT_EQ(lines.front().args[1], 459);
  EXPECT_EQ(lines.back().args[3], RowOf(2, 0, 2));
  EXPECT_DOUBLE_EQ(Variable("x"), 1);
  // The existing x is used; plotting again adds no variable either.
  EXPECT_EQ(interpreter.VariableCount(), variables);
  Command("plot(g(2),x=0..1,y=0..2)");
  interpreter.Replot();
  EXPECT_EQ(interpreter.VariableCount(), variables);
}

TEST_F(PlotStatementTest, PairOfArraysIsReadThroughTheEngine) {
  WithPicture();
  MakeArray("ys", 1, {0.5, -0.5, 1, 0.25});
  MakeArray("xs", 1, {1, 4, 6, 9});
  MakeArray("v", 1, {-0.5, 0.5});
  MakeArray("u", 1, {2, 3});
  Command("plot((ys,xs,v,u),x=0..10,y=-1..1,noline)");
  ASSERT_EQ(plot.ItemCount(), 4);
  EXPECT_EQ(plot.items[0].kind, PlotItemKind::kArray);
  const int baseline = RowOf(0, -1, 1);
  const std::vector<double> ys{0.5, -0.5, 1, 0.25}, xs{1, 4, 6, 9};
  const auto stems = CurveLines(11);
  const auto circles = surface.Calls("Ellipse", 11, 3);
  ASSERT_EQ(stems.size(), 4u);
  ASSERT_EQ(circles.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const int col = ColumnOf(xs[i], 0, 10), row = RowOf(ys[i], -1, 1);
    EXPECT_EQ(stems[i].args, (std::vector<int>{col, baseline, col, row}));
    EXPECT_EQ(circles[i].args, (std::vector<int>{col, row, 8, 8}));
  }
  // The second pair, in the next colour, has X markers: a stem and two lines each.
  EXPECT_EQ(CurveLines(12).size(), 2u * 3);
  EXPECT_TRUE(surface.Calls("Ellipse", 12, 3).empty());
}

TEST_F(PlotStatementTest, StopEndsTheCurveAndTheItemsAfterIt) {
  WithPicture();
  // The first chance to see Stop is at column 32.
  host.onPendingEvents = [&](bool*) {
    if (interpreter.GraphOutputActive() && host.plotStopFlag) *host.plotStopFlag = true;
  };
  Command("plot((sin(x),cos(x)),x=-5..5,y=-1..1)");
  EXPECT_EQ(CurveLines(11).size(), 31u);
  EXPECT_TRUE(CurveLines(12).empty());
  // The grid stays; the command reports the interruption afterwards, as text.
  EXPECT_FALSE(surface.Calls("Line", 2, 1).empty());
  EXPECT_NE(host.TranscriptUtf8().find("Код ошибки :       40;"), std::string::npos);

  // The graph window's redraw after the interruption draws both curves in full.
  host.onPendingEvents = nullptr;
  surface.calls.clear();
  interpreter.Replot();
  EXPECT_EQ(CurveLines(11).size(), 690u);
  EXPECT_EQ(CurveLines(12).size(), 690u);
}

TEST_F(PlotStatementTest, DrawingRunsAtTheTopLevelAndRestoresTheBlockStack) {
  Command("x=0");
  BlockStack inWhile = BlockStack::TopLevel();
  inWhile.Push(BlockState::kWhileHeld);
  interpreter.SetBlocks(inWhile);
  Str255 text = "(x,x=0" + Str255::Of(kRangeCode) + "1,y=0" + Str255::Of(kRangeCode) + "1)";
  InterpreterProbe::PlotStatement(interpreter, text);
  EXPECT_FALSE(interpreter.HasError());
  EXPECT_EQ(interpreter.Blocks().States(), "16");
  EXPECT_EQ(plot.ItemCount(), 1);
}

TEST_F(PlotStatementTest, GraphKeysChangeTheViewAndRedraw) {
  WithPicture();
  Command("plot(x/10,x=-5..5,y=-1..1)");
  surface.calls.clear();
  interpreter.ChangeGraphView(GraphViewChange::kZoomIn);
  EXPECT_DOUBLE_EQ(plot.xMin, -3);
  EXPECT_DOUBLE_EQ(plot.xMax, 3);
  EXPECT_EQ(CurveLines(11).size(), 690u);
  interpreter.ChangeGraphView(GraphViewChange::kReset);
  EXPECT_DOUBLE_EQ(plot.xMin, -5);
  EXPECT_DOUBLE_EQ(plot.yMax, 1);
}

// An odd power keeps the sign of its base: the left half of x^3 lies below the x
// axis, the right half above it, and the curve runs through the origin.
TEST_F(PlotStatementTest, AnOddPowerOfNegativeValuesIsDrawnBelowTheAxis) {
  WithPicture();
  Command("plot(x^3,x=-2..2,y=-8..8)");
  const auto lines = CurveLines(11);
  ASSERT_EQ(lines.size(), 690u);
  const int axisRow = RowOf(0, -8, 8);
  const int middle = ColumnOf(0, -2, 2);
  const int quarterLeft = ColumnOf(-0.5, -2, 2), quarterRight = ColumnOf(0.5, -2, 2);
  for (const DrawCall& c : lines) {
    const int column = c.args[0], row = c.args[1];
    // Near 0 the values are too small to leave the axis row.
    if (column < middle) {
      EXPECT_GE(row, axisRow) << "column " << column;
    } else {
      EXPECT_LE(row, axisRow) << "column " << column;
    }
    if (column < quarterLeft) {
      EXPECT_GT(row, axisRow) << "column " << column;
    } else if (column > quarterRight) {
      EXPECT_LT(row, axisRow) << "column " << column;
    }
  }
  EXPECT_EQ(lines.front().args[1], RowOf(-8, -8, 8));  // x = -2 gives -8
  EXPECT_EQ(lines.back().args[3], RowOf(8, -8, 8));
}

}  // namespace
}  // namespace orvanta
