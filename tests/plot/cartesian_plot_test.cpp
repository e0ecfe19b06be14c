/*
 * Checks cartesian plots by the drawing calls they leave behind, without a real screen. Each test
 * gives the fake host formulas under their texts, lets the plotter draw into a recording surface,
 * and then looks at recorded lines, boxes and texts, at the host's counters and at the plot state.
 * The area is 691 by 459 pixels counted from 1, so a view from -5 to 5 has 69 columns to a unit
 * and x = 0 at column 346. Recorded lines are told apart by colour and pen: grid 2, axes 7, curves
 * from 11 upwards.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plot/fake_plot_callbacks.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

// Thickness separates curves from grid and axes when the recorded lines are filtered; one test
// below finds the curves by thickness alone.
constexpr int kCurvePen = 3;
constexpr int kThinPen = 1;

// Plot replaces the state on each call, but the surface and the host keep collecting. A test that
// plots more than once must clear them itself or allow for the sums.
class CartesianPlotTest : public ::testing::Test {
 protected:
  void Plot(std::vector<std::pair<const char*, PlotItemKind>> items, double x1, double x2,
            double y1, double y2) {
    state = MakePlotState("x", "y", std::move(items));
    Plotter(state, surface, host).SetUpPlot(x1, x2, y1, y2);
  }

  PlotState state;
  RecordingSurface surface;
  FakePlotCallbacks host;
};

TEST_F(CartesianPlotTest, SinePlotAdaptsStepsAndCrossesAxesAtOrigin) {
  host.formulas["sin(x)"] = [](double x) { return std::sin(x); };
  Plot({{"sin(x)", PlotItemKind::kFormula}}, -5, 5, -1, 1);

  // The steps are powers of two that cut the range into 10 to 20 parts: 10/0.5 = 20 and 2/0.125 =
  // 16.
  EXPECT_EQ(state.stepX, 0.5);
  EXPECT_EQ(state.stepY, 0.125);
  // The x axis lies on the row of y = 0, the y axis on the column of x = 0.
  EXPECT_TRUE(surface.Has("Line", {1, 230, 691, 230}));
  EXPECT_TRUE(surface.Has("Line", {346, 1, 346, 459}));
  EXPECT_EQ(surface.Calls("Line", 7, kThinPen).size(), 6u);  // two axes, two arrows each

  // The curve passes through the crossing: sin(0) is sampled at column 346.
  auto curve = surface.Calls("Line", 11, kCurvePen);
  // One sample for each of the 691 columns, joined pairwise, gives 690 segments, each one column
  // wide.
  ASSERT_EQ(curve.size(), 690u);
  bool throughOrigin = false;
  for (const DrawCall& c : curve) {
    EXPECT_EQ(c.args[2], c.args[0] + 1);
    // Only the segment that ends at column 346 decides: x = 0 must be drawn on row 230, the row of
    // y = 0.
    if (c.args[2] == 346) throughOrigin = c.args[3] == 230;
  }
  EXPECT_TRUE(throughOrigin);
  EXPECT_EQ(host.declaredName, "x");
}

TEST_F(CartesianPlotTest, GridLinesAndLabels) {
  host.formulas["f"] = [](double) { return 0.0; };
  Plot({{"f", PlotItemKind::kFormula}}, -5, 5, -1, 1);

  // 16 rows from -1 (on the bottom edge) to 0.875, 20 columns from -5 to 4.5.
  auto grid = surface.Calls("Line", 2, kThinPen);
  // The upper end of a range gets no grid line of its own, so the counts are 16 and 20 instead of
  // 17 and 21.
  ASSERT_EQ(grid.size(), 36u);
  EXPECT_TRUE(surface.Has("Line", {1, 459, 691, 459}));  // y = -1
  // y = 0.5 is a quarter of the way down: 1 + 458/4 = 115.5, drawn on row 115. In the same way x =
  // 2.5 gives 1 + 7.5*69 = 518.5, drawn at column 518.
  EXPECT_TRUE(surface.Has("Line", {1, 115, 691, 115}));  // y = 0.5
  EXPECT_TRUE(surface.Has("Line", {518, 1, 518, 459}));  // x = 2.5

  struct Label {
    int x, y;
    const char* text;
  };
  // Row labels stand 2 right of the axis and 9 above their line: 346+2 and 459-9 for -1. Column
  // labels start 15 left of their line and 9 above the axis: x = -4.5 is at column 35, so its text
  // starts at 20. For x = -5 that would be 1-15 = -14.
  const Label expected[] = {
      {348, 450, "-1"},   // row labels stand right of the y axis
      {348, 106, "0.5"},
      {20, 221, "-4.5"},  // column labels stand above the x axis
      {331, 221, "0"},
      {656 - 15, 221, "4.5"},
      {691 - 12, 205, "x"},  // axis names
      {346 + 14, 13, "y"},
  };
  auto texts = surface.Calls("TextAt");
  for (const Label& l : expected) {
    bool found = false;
    for (const DrawCall& t : texts) found |= t.args == std::vector<int>{l.x, l.y} && t.text == l.text;
    EXPECT_TRUE(found) << l.text << " at " << l.x << "," << l.y;
  }
  // No label for x = -5: it would start left of the area.
  for (const DrawCall& t : texts) EXPECT_FALSE(t.text == "-5");
}

TEST_F(CartesianPlotTest, FrameIsFilledThenOutlinedInTheInnerColour) {
  host.formulas["f"] = [](double) { return 0.0; };
  Plot({{"f", PlotItemKind::kFormula}}, -5, 5, -1, 1);
  ASSERT_GE(surface.calls.size(), 2u);
  // The positions 0 and 1 are the point of the test: the filled box covers whatever lies under it,
  // so it has to come before everything else.
  EXPECT_EQ(surface.calls[0].op, "Box");
  EXPECT_EQ(surface.calls[0].colour, 10);
  EXPECT_EQ(surface.calls[1].op, "Rectangle");
  EXPECT_EQ(surface.calls[1].colour, 0);
  EXPECT_EQ(surface.calls[1].args, (std::vector<int>{1, 1, 691, 459}));
}

TEST_F(CartesianPlotTest, AxesMoveToTheEdgeWhenZeroIsOutsideTheView) {
  struct Case {
    double x1, x2, y1, y2;
    int axisColumn, axisRow;
  };
  // An axis whose zero is outside the view stands 8 pixels inside the left or bottom edge: 1+8 = 9
  // and 459-8 = 451. The side does not depend on where zero lies; for -10..-2 it would be to the
  // right, yet the axis is at the left.
  const Case cases[] = {
      {-5, 5, -1, 1, 346, 230},
      {1, 5, -1, 1, 9, 230},     // 8 pixels right of the left edge
      {-5, 5, 1, 5, 346, 451},   // 8 pixels above the bottom
      {-10, -2, 2, 9, 9, 451},
      {0, 5, 0, 5, 9, 451},      // zero on the edge of the view is not inside it
  };
  // This value is above all the views used here, so no curve adds lines to the recording.
  host.formulas["f"] = [](double) { return 1e300; };
  for (const Case& c : cases) {
    surface.calls.clear();
    Plot({{"f", PlotItemKind::kFormula}}, c.x1, c.x2, c.y1, c.y2);
    EXPECT_TRUE(surface.Has("Line", {1, c.axisRow, 691, c.axisRow})) << c.x1 << ".." << c.x2;
    EXPECT_TRUE(surface.Has("Line", {c.axisColumn, 1, c.axisColumn, 459})) << c.y1 << ".." << c.y2;
  }
}

TEST_F(CartesianPlotTest, StepsAdaptToTheRange) {
  struct Case {
    double low, high, stepX;
  };
  // 100/8 = 12.5 and 1e6/65536 = 15.3 parts. Where two powers of two fit, the smaller step wins: a
  // range of 20 takes 1 with 20 parts, not 2 with 10.
  const Case cases[] = {{0, 1, 1.0 / 16}, {0, 100, 8}, {-5, 5, 0.5}, {0, 20, 1}, {0, 1e6, 65536}};
  host.formulas["f"] = [](double) { return 0.0; };
  for (const Case& c : cases) {
    Plot({{"f", PlotItemKind::kFormula}}, c.low, c.high, -1, 1);
    EXPECT_EQ(state.stepX, c.stepX) << c.low << ".." << c.high;
    double divisions = (c.high - c.low) / state.stepX;
    EXPECT_TRUE(divisions >= 10 && divisions <= 20);
  }
}

TEST_F(CartesianPlotTest, CurvesBreakWhereValuesLeaveTheViewOrAreNotNumbers) {
  host.formulas["1/x"] = [](double x) { return 1 / x; };
  host.formulas["sqrt(x)"] = [](double x) { return std::sqrt(x); };
  Plot({{"1/x", PlotItemKind::kFormula}, {"sqrt(x)", PlotItemKind::kFormula}}, -5, 5, -1, 1);

  // |1/x| > 1 for |x| < 1, i.e. between the columns 277 and 415.
  auto hyperbola = surface.Calls("Line", 11, kCurvePen);
  ASSERT_FALSE(hyperbola.empty());
  bool left = false, right = false;
  for (const DrawCall& c : hyperbola) {
    // x = -1 falls on column 1 + 4*69 = 277 and x = 1 on 1 + 6*69 = 415. A segment must lie wholly
    // on one side; one joining the two branches across the gap would fail here.
    EXPECT_TRUE(c.args[2] <= 277 || c.args[0] >= 415) << c.args[0];
    left |= c.args[2] <= 277;
    right |= c.args[0] >= 415;
  }
  // Both branches must have been drawn, otherwise the loop could pass with half of the curve
  // missing.
  EXPECT_TRUE(left && right);
  // sqrt of a negative number is not a number: nothing left of x = 0.
  auto root = surface.Calls("Line", 12, kCurvePen);
  ASSERT_FALSE(root.empty());
  for (const DrawCall& c : root) EXPECT_GE(c.args[0], 346);
}

TEST_F(CartesianPlotTest, CurvesTakeTheColourSequenceAndPassOverWhite) {
  std::vector<std::pair<const char*, PlotItemKind>> items;
  static const char* names[] = {"f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10",
                                "f11", "f12", "f13", "f14", "f15", "f16", "f17", "f18", "f19",
                                "f20", "f21", "f22"};
  // Counting on from 11 without 15, the 20th curve would get colour 31, so 22 curves reach the
  // second multiple that has to be passed over.
  for (const char* n : names) {
    host.formulas[n] = [](double) { return 0.0; };
    items.push_back({n, PlotItemKind::kFormula});
  }
  Plot(items, -5, 5, -1, 1);

  std::vector<int> colours;
  // Neighbouring segments of one colour are merged into one entry, so 22 entries also mean that no
  // two successive curves share a colour.
  for (const DrawCall& c : surface.Calls("Line"))
    if (c.thickness == kCurvePen && (colours.empty() || colours.back() != c.colour))
      colours.push_back(c.colour);
  ASSERT_EQ(colours.size(), 22u);
  const std::vector<int> first6(colours.begin(), colours.begin() + 6);
  EXPECT_EQ(first6, (std::vector<int>{11, 12, 13, 14, 16, 17}));
  for (int c : colours) EXPECT_NE(c % 16, 15) << c;
  // The colour starts from the base again at the next redraw.
  EXPECT_EQ(state.curveColour, 10);
}

TEST_F(CartesianPlotTest, RefusedItemsAreSkippedAndTheProgressLabelCountsPositions) {
  host.formulas["a"] = [](double) { return 0.0; };
  host.formulas["b"] = [](double) { return 0.5; };
  Plot({{"a", PlotItemKind::kFormula}, {"?", PlotItemKind::kRefused}, {"b", PlotItemKind::kFormula}},
       -5, 5, -1, 1);

  EXPECT_EQ(surface.Calls("Line", 11, kCurvePen).size(), 690u);
  // The refused item uses up no colour: b gets 12, directly after a.
  EXPECT_EQ(surface.Calls("Line", 12, kCurvePen).size(), 690u);
  ASSERT_EQ(host.labels.size(), 2u);
  const char* prefix =
      "\xCF\xEE\xF1\xF2\xF0\xEE\xE5\xED\xE8\xE5 \xE3\xF0\xE0\xF4\xE8\xEA\xEE\xE2 \r\n "
      "\xC3\xEE\xF2\xEE\xE2\xEE ";
  const char* suffix = "\r\n\xCF\xF0\xEE\xE3\xF0\xE5\xF1\xF1:";
  // The label gives the number of positions before the item out of all three, refused ones
  // included, so it goes from 0 to 2.
  EXPECT_EQ(host.labels[0], Str255(prefix) + "0 \xE8\xE7 3" + suffix);
  EXPECT_EQ(host.labels[1], Str255(prefix) + "2 \xE8\xE7 3" + suffix);
}

TEST_F(CartesianPlotTest, MessagesAreProcessedEvery32Columns) {
  host.formulas["f"] = [](double) { return 0.0; };
  Plot({{"f", PlotItemKind::kFormula}, {"f", PlotItemKind::kFormula}}, -5, 5, -1, 1);
  // The division is by whole numbers: 691/32 = 21 for each curve, 42 together.
  EXPECT_EQ(host.processedMessages, 2 * (691 / 32));
  EXPECT_EQ(host.evaluations, 2 * 691);
  EXPECT_EQ(host.evaluatedAt.front(), -5);
  // Index 690 is the last sample of the first curve. The ends of the view are sampled exactly,
  // without rounding drift.
  EXPECT_EQ(host.evaluatedAt[690], 5);
}

TEST_F(CartesianPlotTest, StopEndsTheCurveAndTheItemsButKeepsTheGrid) {
  host.formulas["f"] = [](double) { return 0.0; };
  host.formulas["g"] = [](double) { return 0.5; };
  host.stopAfterEvaluations = 100;
  Plot({{"f", PlotItemKind::kFormula}, {"g", PlotItemKind::kFormula}}, -5, 5, -1, 1);

  EXPECT_EQ(host.evaluations, 100);
  // 100 samples join into 99 segments. The second item is not begun, and the progress display is
  // closed all the same.
  EXPECT_EQ(surface.Calls("Line", 11, kCurvePen).size(), 99u);
  EXPECT_TRUE(surface.Calls("Line", 12, kCurvePen).empty());
  EXPECT_EQ(surface.Calls("Line", 2, kThinPen).size(), 36u);
  EXPECT_EQ(host.progressOpened, 1);
  EXPECT_EQ(host.progressClosed, 1);
}

TEST_F(CartesianPlotTest, AnEvaluationErrorEndsTheDrawing) {
  host.formulas["g"] = [](double) { return 0.5; };
  Plot({{"unknown", PlotItemKind::kFormula}, {"g", PlotItemKind::kFormula}}, -5, 5, -1, 1);
  // The host has no formula under this text, so the first evaluation fails. The second item is
  // then left out, but the drawing is still ended and the output flag cleared.
  EXPECT_EQ(host.evaluations, 1);
  EXPECT_TRUE(surface.Calls("Line", 12, kCurvePen).empty());
  EXPECT_FALSE(state.GraphOutputActive);
  EXPECT_EQ(host.drawingsEnded, 1);
}

TEST_F(CartesianPlotTest, EmptyViewOrZeroStepDrawsNothingButStillShowsProgress) {
  host.formulas["f"] = [](double) { return 0.0; };
  struct Case {
    double x1, x2, y1, y2;
  };
  // The views are one of zero width, one with y reversed and one with NaN. NaN compares false with
  // everything, so a test such as x1 >= x2 would let it through.
  for (const Case& c : {Case{1, 1, -1, 1}, Case{-1, 1, 3, 2}, Case{NAN, 1, -1, 1}}) {
    surface.calls.clear();
    // The counters would add up over the cases, so the host is made anew; that also drops its
    // formulas.
    host = FakePlotCallbacks();
    host.formulas["f"] = [](double) { return 0.0; };
    Plot({{"f", PlotItemKind::kFormula}}, c.x1, c.x2, c.y1, c.y2);
    EXPECT_TRUE(surface.calls.empty());
    EXPECT_EQ(host.progressOpened, 1);
    EXPECT_EQ(host.progressClosed, 1);
    EXPECT_EQ(host.evaluations, 0);
  }
  surface.calls.clear();
  // SetUpPlot works out the steps itself and would replace a zero step, so the view is set by hand
  // and only redrawn.
  state.xMin = -1;
  state.xMax = 1;
  state.yMin = -1;
  state.yMax = 1;
  state.stepX = 0;
  Plotter(state, surface, host).Replot();
  EXPECT_TRUE(surface.calls.empty());
}

TEST_F(CartesianPlotTest, RedrawBracketsTheDrawing) {
  host.formulas["f"] = [](double) { return 0.0; };
  host.stop = true;  // left over from before: every redraw starts afresh
  Plot({{"f", PlotItemKind::kFormula}}, -5, 5, -1, 1);
  EXPECT_EQ(host.stopClears, 1);
  // A full curve of 691 samples shows that the old stop request was cleared before the first
  // evaluation.
  EXPECT_EQ(host.evaluations, 691);
  EXPECT_EQ(host.drawingsBegun, 1);
  EXPECT_EQ(host.drawingsEnded, 1);
  EXPECT_FALSE(state.GraphOutputActive);
  EXPECT_EQ(state.width, 691);
  EXPECT_EQ(state.height, 459);
}

TEST_F(CartesianPlotTest, HugeViewsFinishWithoutEndlessGrids) {
  host.formulas["f"] = [](double x) { return x; };
  // Ranges that could keep a grid loop from ending: the width 2e308 exceeds the largest double,
  // about 1.8e308, and becomes infinite, as does the one from -INFINITY. At 1e17 neighbouring
  // doubles are 16 apart, so a smaller step might not move the position at all.
  const double views[][4] = {{1e17, 1e17 + 1e4, -1, 1}, {-1e308, 1e308, -1e308, 1e308},
                             {0, 1e-300, 0, 1e-300}, {-INFINITY, 0, -1, 1}};
  for (const auto& v : views) {
    surface.calls.clear();
    Plot({{"f", PlotItemKind::kFormula}}, v[0], v[1], v[2], v[3]);
    EXPECT_LT(surface.Calls("Line", 2, kThinPen).size(), 2100u);
    // The host is not reset between views, so the two sums are compared with each other and not
    // with 1.
    EXPECT_EQ(host.progressClosed, host.progressOpened);
  }
}

}  // namespace
}  // namespace orvanta::testing
