// The view under the mouse: pixels read back as plot coordinates, the wheel's zoom
// about a point and the pan of a drag, on a plot set up as PLOT sets it up.

#include <gtest/gtest.h>

#include <numbers>

#include "plot/fake_plot_callbacks.h"
#include "plot/plot_geometry.h"
#include "plot/plot_navigation.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

class PlotNavigationTest : public ::testing::Test {
 protected:
  void SetUpPlot(bool polar, double x1, double x2, double y1, double y2) {
    host.formulas["f"] = [](double) { return 0.0; };
    state = MakePlotState(polar ? "t" : "x", polar ? "r" : "y", {{"f", PlotItemKind::kFormula}},
                          polar);
    Plotter(state, surface, host).SetUpPlot(x1, x2, y1, y2);
  }

  PlotState state;
  RecordingSurface surface;  // 691 x 459
  FakePlotCallbacks host;
};

TEST_F(PlotNavigationTest, PixelsReadBackAsThePointsTheyShow) {
  SetUpPlot(false, -5, 5, -1, 1);
  // The axes cross at the pixel of (0, 0); the corners of the area are the view's.
  struct Case {
    double column, row, x, y;
  };
  const Case cases[] = {{346, 230, 0, 0}, {1, 459, -5, -1}, {691, 1, 5, 1}, {518.5, 115.5, 2.5, 0.5}};
  for (const Case& c : cases) {
    const std::optional<PlotPoint> p = PointAtPixel(state, c.column, c.row);
    ASSERT_TRUE(p);
    EXPECT_NEAR(p->x, c.x, 1e-12) << c.column;
    EXPECT_NEAR(p->y, c.y, 1e-12) << c.row;
    // And the plot puts that point on that pixel.
    EXPECT_EQ(ColumnOf(state, p->x), static_cast<int>(c.column));
  }
  // Before any redraw there is no drawing area to read.
  EXPECT_FALSE(PointAtPixel(PlotState{}, 10, 10));
}

TEST_F(PlotNavigationTest, PolarPixelsReadAsAngleAndRadius) {
  SetUpPlot(true, 0, 6, 0, 3);
  const PolarFrame f = PolarFrame::Of(state);
  const std::optional<PlotPoint> right = PointAtPixel(state, f.cx + f.radius, f.cy);
  ASSERT_TRUE(right);
  EXPECT_NEAR(right->x, 0, 1e-12);
  EXPECT_NEAR(right->y, 3, 1e-12);  // the edge of the circle is rMax
  const std::optional<PlotPoint> below = PointAtPixel(state, f.cx, f.cy + f.radius / 3.0);
  ASSERT_TRUE(below);
  EXPECT_NEAR(below->x, 1.5 * std::numbers::pi, 1e-12);  // angles run 0 up to 2 pi
  EXPECT_NEAR(below->y, 1, 1e-12);
}

TEST_F(PlotNavigationTest, WheelKeepsThePointUnderTheCursor) {
  SetUpPlot(false, -5, 5, -1, 1);
  const double column = 518.5, row = 115.5;  // the point (2.5, 0.5)
  const std::optional<PlotView> in = ZoomedAbout(state, column, row, 1);
  ASSERT_TRUE(in);
  // One notch takes the zoom keys' share away: 60 % of the width and height remain.
  EXPECT_NEAR(in->xMax - in->xMin, 6, 1e-12);
  EXPECT_NEAR(in->yMax - in->yMin, 1.2, 1e-12);
  EXPECT_NEAR(in->panX, state.panX * 0.6, 1e-12);
  in->ApplyTo(state);
  const std::optional<PlotPoint> still = PointAtPixel(state, column, row);
  ASSERT_TRUE(still);
  EXPECT_NEAR(still->x, 2.5, 1e-12);
  EXPECT_NEAR(still->y, 0.5, 1e-12);
  // Three notches out from there: 1.4 ^ 3 of the width, about the same point.
  const std::optional<PlotView> out = ZoomedAbout(state, column, row, -3);
  ASSERT_TRUE(out);
  EXPECT_NEAR(out->xMax - out->xMin, 6 * 1.4 * 1.4 * 1.4, 1e-9);
  out->ApplyTo(state);
  EXPECT_NEAR(PointAtPixel(state, column, row)->x, 2.5, 1e-9);
}

TEST_F(PlotNavigationTest, WheelStopsAtTheZoomKeysLimits) {
  SetUpPlot(false, 0, 2e-10, 0, 1);
  // 2e-10 wide: two notches take it below 1e-10, and the third finds it too small.
  const std::optional<PlotView> in = ZoomedAbout(state, 300, 200, 5);
  ASSERT_TRUE(in);
  EXPECT_NEAR(in->xMax - in->xMin, 2e-10 * 0.6 * 0.6, 1e-22);  // then 7.2e-11: too small
  in->ApplyTo(state);
  EXPECT_FALSE(ZoomedAbout(state, 300, 200, 1));
  SetUpPlot(false, -6e17, 6e17, 0, 1);
  EXPECT_FALSE(ZoomedAbout(state, 300, 200, -1));
  EXPECT_FALSE(ZoomedAbout(state, 300, 200, 0));
}

TEST_F(PlotNavigationTest, PolarWheelChangesTheOuterRadiusAsTheKeysDo) {
  SetUpPlot(true, 0, 6, 0, 3);
  const std::optional<PlotView> wheel = ZoomedAbout(state, 100, 100, 1);
  const std::optional<PlotView> key = ZoomStep(state, true);
  ASSERT_TRUE(wheel && key);
  EXPECT_EQ(*wheel, *key);
  EXPECT_DOUBLE_EQ(wheel->yMax, 3 - 0.2 * 3);
  EXPECT_EQ(wheel->xMin, 0);
  EXPECT_EQ(wheel->xMax, 6);
}

TEST_F(PlotNavigationTest, DragMovesTheViewWithTheCursor) {
  SetUpPlot(false, -5, 5, -1, 1);
  const PlotView start = PlotView::Of(state);
  // 69 pixels to the right and 229 down: one unit of x, one unit of y.
  const std::optional<PlotView> moved = DraggedView(state, start, 69, 229);
  ASSERT_TRUE(moved);
  EXPECT_NEAR(moved->xMin, -6, 1e-12);
  EXPECT_NEAR(moved->xMax, 4, 1e-12);
  EXPECT_NEAR(moved->yMin, 0, 1e-12);
  EXPECT_NEAR(moved->yMax, 2, 1e-12);
  EXPECT_EQ(moved->panX, start.panX);
  // What was under the cursor at the press is under it after the drag.
  moved->ApplyTo(state);
  EXPECT_NEAR(PointAtPixel(state, 346 + 69, 230 + 229)->x, 0, 1e-12);
  EXPECT_NEAR(PointAtPixel(state, 346 + 69, 230 + 229)->y, 0, 1e-12);
  // Beyond the pan keys' limit nothing moves; a polar plot does not pan.
  SetUpPlot(false, 4e18, 4.9e18, 0, 1);
  EXPECT_FALSE(DraggedView(state, PlotView::Of(state), -1000, 0));
  SetUpPlot(true, 0, 6, 0, 3);
  EXPECT_FALSE(DraggedView(state, PlotView::Of(state), 10, 10));
}

}  // namespace
}  // namespace orvanta::testing
