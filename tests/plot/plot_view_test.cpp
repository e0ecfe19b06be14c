/*
 * Checks how panning, zooming and resetting change the ranges and pan steps of a view, and whether
 * a change redraws. The fixture draws a plot once and clears the counts from that drawing; the
 * test then sends a change and compares all six view numbers. Pan steps are state of their own, so
 * a test that edits the ranges by hand sets the steps too.
 */
#include <gtest/gtest.h>

#include "plot/fake_plot_callbacks.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

struct View {
  double xMin, xMax, yMin, yMax, panX, panY;
};

// Copies the numbers, so the result keeps the old view while the plotter changes the state.
View ViewOf(const PlotState& s) { return {s.xMin, s.xMax, s.yMin, s.yMax, s.panX, s.panY}; }

void ExpectView(const PlotState& s, const View& v) {
  EXPECT_DOUBLE_EQ(s.xMin, v.xMin);
  EXPECT_DOUBLE_EQ(s.xMax, v.xMax);
  EXPECT_DOUBLE_EQ(s.yMin, v.yMin);
  EXPECT_DOUBLE_EQ(s.yMax, v.yMax);
  EXPECT_DOUBLE_EQ(s.panX, v.panX);
  EXPECT_DOUBLE_EQ(s.panY, v.panY);
}

class PlotViewTest : public ::testing::Test {
 protected:
  // Assigning to state keeps the object that plotter was given at construction. The redraw count
  // and the output are cleared last, because setting up the plot draws it.
  void SetUpPlot(bool polar, double x1 = -5, double x2 = 5, double y1 = -1, double y2 = 1) {
    host.formulas["f"] = [](double) { return 0.0; };
    state = MakePlotState("x", "y", {{"f", PlotItemKind::kFormula}}, polar);
    plotter.SetUpPlot(x1, x2, y1, y2);
    host.progressOpened = 0;
    host.output.clear();
  }
  // Counts progress openings; the plot holds one formula, so a drawing adds one.
  int Redraws() const { return host.progressOpened; }

  PlotState state;
  RecordingSurface surface;
  FakePlotCallbacks host;
  Plotter plotter{state, surface, host};
};

TEST_F(PlotViewTest, SetUpGivesTheStartingValues) {
  SetUpPlot(false, -5, 5, -1, 1);
  // A width of 10 gives the step 0.2 * 10 = 2, and a height of 2 gives 0.4.
  ExpectView(state, {-5, 5, -1, 1, 2, 0.4});
  EXPECT_EQ(state.zoomFraction, 0.2);
  EXPECT_EQ(state.zoomFractionReset, 0.2);
  EXPECT_EQ(state.curveColour, 10);
  EXPECT_EQ(state.axisColour, 7);
  EXPECT_EQ(state.gridColour, 2);
  EXPECT_EQ(state.spokeColour, 0);
}

TEST_F(PlotViewTest, CartesianKeysMoveAndScaleTheView) {
  struct Case {
    const char* name;
    GraphViewChange key;
    View after;
  };
  // Zooming in moves each edge inwards by one step: -5 + 2 = -3 and 5 - 2 = 3. The steps then
  // become 0.2 of the new ranges, 1.2 and 0.24.
  const Case cases[] = {
      {"up", GraphViewChange::kPanUp, {-5, 5, -0.6, 1.4, 2, 0.4}},
      {"down", GraphViewChange::kPanDown, {-5, 5, -1.4, 0.6, 2, 0.4}},
      {"right", GraphViewChange::kPanRight, {-3, 7, -1, 1, 2, 0.4}},
      {"left", GraphViewChange::kPanLeft, {-7, 3, -1, 1, 2, 0.4}},
      {"zoom in", GraphViewChange::kZoomIn, {-3, 3, -0.6, 0.6, 1.2, 0.24}},
      {"zoom out", GraphViewChange::kZoomOut, {-7, 7, -1.4, 1.4, 2.8, 0.56}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpPlot(false);
    plotter.Change(c.key);
    ExpectView(state, c.after);
    EXPECT_EQ(Redraws(), 1);
    EXPECT_TRUE(host.output.empty());
  }
}

TEST_F(PlotViewTest, ResetReturnsToTheRangesOfThePlot) {
  SetUpPlot(false);
  plotter.ZoomIn();
  plotter.Pan(PanDirection::kLeft);
  plotter.Pan(PanDirection::kUp);
  // The changed fraction shows that a reset restores it and does not use it for the steps: 0.5 of
  // the width would give 5, not 2.
  state.zoomFraction = 0.5;
  plotter.ResetView();
  ExpectView(state, {-5, 5, -1, 1, 2, 0.4});
  EXPECT_EQ(state.zoomFraction, 0.2);
  EXPECT_EQ(Redraws(), 4);
}

TEST_F(PlotViewTest, LimitsRingTheBellAndKeepTheViewButRedraw) {
  struct Case {
    const char* name;
    GraphViewChange key;
    View before;
  };
  const Case cases[] = {
      {"up", GraphViewChange::kPanUp, {0, 1, 5e18, 6e18, 1, 1}},
      {"down", GraphViewChange::kPanDown, {0, 1, -6e18, -5e18, 1, 1}},
      {"right", GraphViewChange::kPanRight, {5e18, 6e18, 0, 1, 1, 1}},
      {"left", GraphViewChange::kPanLeft, {-6e18, -5e18, 0, 1, 1, 1}},
      {"zoom in, narrow", GraphViewChange::kZoomIn, {0, 1e-10, 0, 1, 1, 1}},
      {"zoom in, flat", GraphViewChange::kZoomIn, {0, 1, 0, 5e-11, 1, 1}},
      {"zoom out, wide", GraphViewChange::kZoomOut, {-5e17, 5e17, 0, 1, 1, 1}},
      {"zoom out, far", GraphViewChange::kZoomOut, {0, 1, -1e18, -1e18 + 1e6, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpPlot(false);
    // Written after SetUpPlot, which would derive the steps from the ranges and so replace these.
    state.xMin = c.before.xMin;
    state.xMax = c.before.xMax;
    state.yMin = c.before.yMin;
    state.yMax = c.before.yMax;
    state.panX = c.before.panX;
    state.panY = c.before.panY;
    plotter.Change(c.key);
    ExpectView(state, c.before);
    ASSERT_EQ(host.output.size(), 1u);
    EXPECT_EQ(host.output[0], Str255::Of(7));
    EXPECT_EQ(Redraws(), 1);
  }
}

TEST_F(PlotViewTest, PolarPansDoNothingAtAll) {
  for (PanDirection direction :
       {PanDirection::kUp, PanDirection::kDown, PanDirection::kLeft, PanDirection::kRight}) {
    SetUpPlot(true, 0, 6, 0, 3);
    View before = ViewOf(state);
    plotter.Pan(direction);
    ExpectView(state, before);
    EXPECT_EQ(Redraws(), 0);
    EXPECT_TRUE(host.output.empty());
  }
}

TEST_F(PlotViewTest, PolarZoomChangesOnlyTheOuterRadius) {
  SetUpPlot(true, 0, 6, 0, 3);
  plotter.ZoomIn();
  // The radius loses 0.2 of itself, 3 - 0.6 = 2.4, and the y step goes from 0.6 to 0.36. Zooming
  // out then adds 0.2 of 2.4, which gives 2.88 and not the first 3.
  ExpectView(state, {0, 6, 0, 2.4, 1.2, 0.36});
  plotter.ZoomOut();
  ExpectView(state, {0, 6, 0, 2.4 + 0.2 * 2.4, 1.2, 0.36 * 1.4});
  EXPECT_EQ(Redraws(), 2);
}

}  // namespace
}  // namespace orvanta::testing
