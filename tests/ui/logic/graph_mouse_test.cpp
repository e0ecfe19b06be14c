// The graph window's mouse without a window: wheel notches, the drag from its press,
// and the readout's text at known pixels of a plot of 691 x 459 points.

#include <gtest/gtest.h>

#include "ui/logic/graph_mouse.h"

namespace orvanta {
namespace {

PlotState SinePlot(bool polar = false) {
  PlotState s;
  s.xName = polar ? "t" : "x";
  s.yName = polar ? "r" : "y";
  s.polar = polar;
  s.left = 1;
  s.top = 1;
  s.width = 691;
  s.height = 459;
  s.xMin = polar ? 0 : -5;
  s.xMax = polar ? 6 : 5;
  s.yMin = polar ? 0 : -1;
  s.yMax = polar ? 3 : 1;
  s.panX = (s.xMax - s.xMin) * 0.2;
  s.panY = (s.yMax - s.yMin) * 0.2;
  s.zoomFraction = 0.2;
  return s;
}

TEST(GraphMouseTest, WheelZoomsByWholeNotches) {
  PlotState s = SinePlot();
  GraphMouse mouse;
  // Two halves of a notch (a touchpad) make one.
  EXPECT_FALSE(mouse.Wheel(s, 346, 230, 60));
  const std::optional<PlotView> in = mouse.Wheel(s, 346, 230, 60);
  ASSERT_TRUE(in);
  EXPECT_NEAR(in->xMin, -3, 1e-12);
  EXPECT_NEAR(in->xMax, 3, 1e-12);
  // Two notches towards the user zoom out twice.
  const std::optional<PlotView> out = mouse.Wheel(s, 346, 230, -240);
  ASSERT_TRUE(out);
  EXPECT_NEAR(out->xMax, 5 * 1.4 * 1.4, 1e-12);
}

TEST(GraphMouseTest, DragFollowsThePressedPoint) {
  PlotState s = SinePlot();
  GraphMouse mouse;
  EXPECT_FALSE(mouse.Drag(s, 400, 300));  // no press, no drag
  mouse.Press(s, 346, 230);
  EXPECT_TRUE(mouse.Dragging());
  EXPECT_FALSE(mouse.Drag(s, 346, 230));  // not moved: nothing to draw
  std::optional<PlotView> v = mouse.Drag(s, 346 - 69, 230);
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->xMin, -4, 1e-12);
  v->ApplyTo(s);
  // Each position counts from the press, not from the last position.
  v = mouse.Drag(s, 346 - 138, 230);
  ASSERT_TRUE(v);
  EXPECT_NEAR(v->xMin, -3, 1e-12);
  mouse.Release();
  EXPECT_FALSE(mouse.Dragging());
  EXPECT_FALSE(mouse.Drag(s, 0, 0));
}

TEST(GraphMouseTest, ReadoutAtKnownPixels) {
  struct Case {
    bool polar;
    double x, y;
    const char* text;
  };
  const Case cases[] = {
      // One pixel is 0.0145 of x and 0.0044 of y: two and three decimals.
      {false, 346, 230, "x = 0.00   y = 0.000"},
      {false, 1, 459, "x = -5.00   y = -1.000"},
      {false, 518.5, 115.5, "x = 2.50   y = 0.500"},
      // Polar: the angle in radians and degrees, the radius.
      {true, 345 + 229, 229, "t = 0.000 (0.0\xB0)   r = 3.00"},
      {true, 345, 229 - 229 / 3.0, "t = 1.571 (90.0\xB0)   r = 1.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(GraphReadout(SinePlot(c.polar), c.x, c.y), c.text);
  EXPECT_EQ(GraphReadout(PlotState{}, 10, 10), "");  // nothing drawn yet
}

}  // namespace
}  // namespace orvanta
