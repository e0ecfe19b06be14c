/*
 * Draws polar plots on a recording surface and checks the recorded calls pixel by pixel. Plot
 * registers a formula with the host, builds a polar state and lets a Plotter draw it; state,
 * surface and host outlive that Plotter, so each test then reads the chosen steps, the draw calls
 * and the evaluations from them. The x range is the angle in radians, the y range the radius.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plot/fake_plot_callbacks.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

// Integer halves of the 691 x 459 surface: 691 / 2 = 345 and 459 / 2 = 229. The radius is the
// smaller half, so the circle fits the height.
constexpr int kCentreX = 345, kCentreY = 229, kRadius = 229;

class PolarPlotTest : public ::testing::Test {
 protected:
  // The formula text is also the key under which the host finds the function, so it must be
  // registered before SetUpPlot evaluates the curve.
  void Plot(const char* formula, std::function<double(double)> f, double x1, double x2,
            double y1, double y2) {
    host.formulas[formula] = std::move(f);
    state = MakePlotState("t", "r", {{formula, PlotItemKind::kFormula}}, /*polar=*/true);
    Plotter(state, surface, host).SetUpPlot(x1, x2, y1, y2);
  }

  PlotState state;
  RecordingSurface surface;
  FakePlotCallbacks host;
};

TEST_F(PolarPlotTest, CircleRingsAndAxis) {
  Plot("1", [](double) { return 1.0; }, 0, 2 * std::numbers::pi, 0, 3);

  EXPECT_EQ(state.stepY, 0.5);  // 6 divisions of 0..3
  EXPECT_TRUE(surface.Has("Ellipse", {kCentreX, kCentreY, kRadius - 1, kRadius - 1}));
  auto outer = surface.Calls("Circle", 10, 1);
  ASSERT_EQ(outer.size(), 1u);
  EXPECT_EQ(outer[0].args, (std::vector<int>{kCentreX, kCentreY, kRadius}));

  std::vector<int> rings;
  for (const DrawCall& c : surface.Calls("Circle", 7, 1)) rings.push_back(c.args[2]);
  // A ring at r has the radius 229 * r / 3 with the fraction dropped: 0.5 gives 38.17, so 38, and
  // 2.5 gives 190.83, so 190. The last ring falls on the outer circle.
  EXPECT_EQ(rings, (std::vector<int>{38, 76, 114, 152, 190, 229}));

  EXPECT_TRUE(surface.Has("Line", {kCentreX, kCentreY, kCentreX + kRadius, kCentreY}));
  // The flags gather over all text calls, so the order in which labels are drawn does not matter.
  bool axisName = false, ringLabel = false;
  for (const DrawCall& t : surface.Calls("TextAt")) {
    axisName |= t.text == "r(t)" && t.args == std::vector<int>{kCentreX + kRadius - 10, kCentreY + 15};
    // Ring labels stand on the polar axis: their (white) line ends above it.
    ringLabel |= t.text == "1.5" &&
                 t.args == std::vector<int>{kCentreX + 114 - 12, kCentreY - 1 - surface.TextHeight()};
  }
  EXPECT_TRUE(axisName);
  EXPECT_TRUE(ringLabel);
  for (const DrawCall& t : surface.Calls("TextAt")) {
    if (t.colour != state.gridColour) continue;
    EXPECT_LT(t.args[1] + surface.TextHeight(), kCentreY + 1) << t.text.ToString();
  }
}

// Spokes stand 20 degrees apart from 20 to 340, so index i is the angle 20 * (i + 1). The
// direction of 0 degrees has the polar axis instead.
TEST_F(PolarPlotTest, SeventeenSpokesWithDegreeLabels) {
  Plot("1", [](double) { return 1.0; }, 0, 1, 0, 3);
  auto spokes = surface.Calls("LineRel", 0, 1);
  ASSERT_EQ(spokes.size(), 17u);
  EXPECT_EQ(spokes[8].args, (std::vector<int>{-kRadius, 0}));  // 180 degrees
  // 229 * cos 80 = 39.77 and 229 * sin 80 = 225.52, both cut to whole pixels; y is negative
  // because rows grow downwards.
  EXPECT_EQ(spokes[3].args, (std::vector<int>{39, -225}));  // 80 degrees

  std::vector<DrawCall> labels;
  for (const DrawCall& t : surface.Calls("TextAt"))
    if (t.colour == 4) labels.push_back(t);
  ASSERT_EQ(labels.size(), 17u);
  EXPECT_EQ(labels[0].text, " 20\xB0");
  EXPECT_EQ(labels[16].text, "340\xB0");
  // Labels near the top are kept 10 pixels inside the circle.
  EXPECT_EQ(labels[3].args, (std::vector<int>{kCentreX + 39 - 12, kCentreY - (kRadius - 10) - 10}));
  // Each spoke starts from the centre again.
  int moves = 0;
  for (const DrawCall& c : surface.Calls("MoveTo")) moves += c.args == std::vector<int>{kCentreX, kCentreY};
  EXPECT_EQ(moves, 18);
}

TEST_F(PolarPlotTest, CurveOfConstantRadiusIsACircle) {
  Plot("1", [](double) { return 1.0; }, 0, 2 * std::numbers::pi, 0, 3);
  auto curve = surface.Calls("Line", 11, 3);
  // A full turn at one sample a degree makes about 360 segments; the bounds leave open whether the
  // last one, closing at 2 pi, is drawn.
  ASSERT_GE(curve.size(), 359u);
  ASSERT_LE(curve.size(), 360u);
  for (const DrawCall& c : curve) {
    double d = std::hypot(c.args[2] - kCentreX, c.args[3] - kCentreY);
    // Radius 1 of 3 is 76.33 pixels; the tolerance covers end points cut to whole pixels.
    EXPECT_NEAR(d, kRadius / 3.0, 1.5);
  }
  // One sample per degree.
  EXPECT_NEAR(host.evaluatedAt[90], std::numbers::pi / 2, 1e-9);
}

TEST_F(PolarPlotTest, NegativeAndTooLargeRadiiAreNotDrawn) {
  // r = t - 3 is negative for t < 3; above 3 it leaves the circle after t = 6.
  Plot("t-3", [](double t) { return t - 3; }, 0, 8, 0, 3);
  auto curve = surface.Calls("Line", 11, 3);
  ASSERT_FALSE(curve.empty());
  // Only t from 3 to 6 gives a radius within 0 to 3. Those 3 radians are about 172 degrees, hence
  // fewer than 180 one-degree segments.
  EXPECT_LT(curve.size(), 180u);
  for (const DrawCall& c : curve) {
    double d = std::hypot(c.args[0] - kCentreX, c.args[1] - kCentreY);
    EXPECT_LE(d, kRadius + 1.0);
  }
  EXPECT_TRUE(surface.Calls("Line", 12, 3).empty());
}

TEST_F(PolarPlotTest, StepsAdaptBetweenFourAndSevenDivisions) {
  Plot("1", [](double) { return 1.0; }, 0, 6, 0, 10);
  EXPECT_EQ(state.stepX, 1);  // 6 divisions of 0..6
  EXPECT_EQ(state.stepY, 2);  // 5 divisions of 0..10
  // Rings at 2, 4, 6, 8 and 10: the outer radius counts, the centre does not.
  EXPECT_EQ(surface.Calls("Circle", 7, 1).size(), 5u);
}

// The radius range -1 to 0 puts the outer edge at 0, which leaves no scale for turning a radius
// into pixels. Neither curve nor rings may appear, even though the formula's value 0 does not
// exceed that edge.
TEST_F(PolarPlotTest, OuterRadiusOfZeroDrawsNoPoints) {
  Plot("0", [](double) { return 0.0; }, 0, 1, -1, 0);
  EXPECT_TRUE(surface.Calls("Line", 11, 3).empty());
  EXPECT_TRUE(surface.Calls("Circle", 7, 1).empty());
}

TEST_F(PolarPlotTest, MessagesAreProcessedAtMultiplesOf32Degrees) {
  Plot("1", [](double) { return 1.0; }, 0, 2 * std::numbers::pi, 0, 3);
  // Degrees 0, 32, ..., 352.
  EXPECT_EQ(host.processedMessages, 12);
}

}  // namespace
}  // namespace orvanta::testing
