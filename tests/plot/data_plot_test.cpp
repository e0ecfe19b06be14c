/*
 * Checks how pairs of arrays are plotted, by reading the pixel coordinates that reach a recording
 * surface. A test puts its arrays into the fake host, lets a Plotter draw the state built from
 * them, and then filters the recorded calls by operation, colour and thickness. Calls pile up on
 * the surface, so each test plots once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plot/fake_plot_callbacks.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

// Over the view x 0..3, y 0..9 the points (0, 0), (1, 1), (2, 4), (3, 9) sit at the
// columns 1, 231, 461, 691 and the rows 459, 408, 255, 1.
class DataPlotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host.arrays["y"] = {1, {0, 1, 4, 9}};
    host.arrays["x"] = {1, {0, 1, 2, 3}};
  }
  // The array named first holds the heights and the second the x values: y = 4 with x = 2 becomes
  // (461, 255). Both ranges start at 0.
  void Plot(std::vector<std::pair<const char*, PlotItemKind>> items, bool stems,
            bool polar = false, double x2 = 3, double y2 = 9) {
    state = MakePlotState("x", "y", std::move(items), polar, stems);
    Plotter(state, surface, host).SetUpPlot(0, x2, 0, y2);
  }

  PlotState state;
  RecordingSurface surface;
  FakePlotCallbacks host;
};

constexpr auto kArray = PlotItemKind::kArray;

TEST_F(DataPlotTest, PairOfArraysIsJoinedByLines) {
  Plot({{"y", kArray}, {"x", kArray}}, false);
  auto lines = surface.Calls("Line", 11, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].args, (std::vector<int>{1, 459, 231, 408}));
  EXPECT_EQ(lines[1].args, (std::vector<int>{231, 408, 461, 255}));
  EXPECT_EQ(lines[2].args, (std::vector<int>{461, 255, 691, 1}));
  // The pair is one item of the list.
  EXPECT_EQ(host.labels.size(), 1u);
}

TEST_F(DataPlotTest, PointOutsideTheViewBreaksTheLine) {
  // The third height, 40, lies above the view's 9. Both segments that touch it are dropped, so (3,
  // 9) has no neighbour to join and one line remains.
  host.arrays["y"] = {1, {0, 1, 40, 9}};
  Plot({{"y", kArray}, {"x", kArray}}, false);
  auto lines = surface.Calls("Line", 11, 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args, (std::vector<int>{1, 459, 231, 408}));
}

TEST_F(DataPlotTest, NolineDrawsStemsFromZeroAndCircleMarkers) {
  Plot({{"y", kArray}, {"x", kArray}}, true);
  auto stems = surface.Calls("Line", 11, 3);
  ASSERT_EQ(stems.size(), 4u);
  EXPECT_EQ(stems[1].args, (std::vector<int>{231, 459, 231, 408}));
  EXPECT_EQ(stems[3].args, (std::vector<int>{691, 459, 691, 1}));
  auto markers = surface.Calls("Ellipse", 11, 3);
  ASSERT_EQ(markers.size(), 4u);
  EXPECT_EQ(markers[2].args, (std::vector<int>{461, 255, 8, 8}));
}

TEST_F(DataPlotTest, MarkerShapeFollowsThePositionOfThePair) {
  host.arrays["y2"] = {1, {4}};
  host.arrays["x2"] = {1, {2}};
  host.arrays["y3"] = {1, {4}};
  host.arrays["x3"] = {1, {2}};
  host.arrays["y4"] = {1, {4}};
  host.arrays["x4"] = {1, {2}};
  host.arrays["y5"] = {1, {4}};
  host.arrays["x5"] = {1, {2}};
  Plot({{"y", kArray}, {"x", kArray}, {"y2", kArray}, {"x2", kArray}, {"y3", kArray},
        {"x3", kArray}, {"y4", kArray}, {"x4", kArray}, {"y5", kArray}, {"x5", kArray}},
       true);
  // Each single-point pair at (461, 255) draws its stem and then its marker.
  auto lines = [&](int colour) { return surface.Calls("Line", colour, 3); };
  ASSERT_EQ(lines(12).size(), 3u);  // stem and an X
  // The shape reaches 8 pixels each way from (461, 255): columns 453 to 469 and rows 247 to 263.
  // Entry 0 is the stem.
  EXPECT_EQ(lines(12)[1].args, (std::vector<int>{453, 247, 469, 263}));
  EXPECT_EQ(lines(12)[2].args, (std::vector<int>{453, 263, 469, 247}));
  ASSERT_EQ(lines(13).size(), 5u);  // stem and a square
  EXPECT_EQ(lines(13)[1].args, (std::vector<int>{453, 247, 469, 247}));
  ASSERT_EQ(lines(14).size(), 4u);  // stem and a triangle
  EXPECT_EQ(lines(14)[1].args, (std::vector<int>{461, 247, 469, 263}));
  EXPECT_EQ(lines(16).size(), 1u);  // the fifth pair: a circle again
  EXPECT_EQ(surface.Calls("Ellipse", 16, 3).size(), 1u);
}

TEST_F(DataPlotTest, StemAfterAPointOutsideTheViewIsLeftOut) {
  // The second point is outside at 40. The third, at column 461, is skipped as its follower
  // although its height 2 is in view; the fourth follows a point in view and is drawn.
  host.arrays["y"] = {1, {1, 40, 2, 3}};
  Plot({{"y", kArray}, {"x", kArray}}, true);
  std::vector<int> columns;
  for (const DrawCall& c : surface.Calls("Ellipse", 11, 3)) columns.push_back(c.args[0]);
  EXPECT_EQ(columns, (std::vector<int>{1, 691}));
}

TEST_F(DataPlotTest, LoneArrayDrawsNothingButTakesItsColour) {
  host.formulas["f"] = [](double) { return 1.0; };
  // The formula between the arrays keeps them from forming a pair. The arrays take colours 11 and
  // 13, and the formula's 690 segments in colour 12 join the 691 columns.
  Plot({{"y", kArray}, {"f", PlotItemKind::kFormula}, {"x", kArray}}, false);
  EXPECT_TRUE(surface.Calls("Line", 11, 3).empty());
  EXPECT_EQ(surface.Calls("Line", 12, 3).size(), 690u);
  EXPECT_TRUE(surface.Calls("Line", 13, 3).empty());
  EXPECT_EQ(host.labels.size(), 3u);
}

TEST_F(DataPlotTest, ShorterSecondArrayEndsTheDataSet) {
  // Indexes 1 and 2 give two points and so one segment. Reading x at index 3 fails in the fake,
  // which raises the error.
  host.arrays["x"] = {1, {0, 1}};
  Plot({{"y", kArray}, {"x", kArray}}, false);
  EXPECT_EQ(surface.Calls("Line", 11, 3).size(), 1u);
  EXPECT_TRUE(host.error);
}

TEST_F(DataPlotTest, PolarDataPlacesRadiusAndAngle) {
  const double pi = std::numbers::pi;
  // These arrays start at index 0. The last point has a valid radius but follows the negative one,
  // so no line leads to it.
  host.arrays["r"] = {0, {1, 1, -1, 1}};
  host.arrays["a"] = {0, {0, pi / 2, pi, pi}};
  state = MakePlotState("t", "r", {{"r", kArray}, {"a", kArray}}, /*polar=*/true);
  Plotter(state, surface, host).SetUpPlot(0, 6, 0, 3);
  // Radius 1 is 76 pixels from the centre (345, 229); the negative radius breaks.
  auto lines = surface.Calls("Line", 11, 3);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].args, (std::vector<int>{421, 229, 345, 152}));
}

TEST_F(DataPlotTest, DataProcessMessagesEvery32Indexes) {
  // Indexes start at the lower bound 1, so 0, which would be a fourth multiple of 32, does not
  // occur.
  FakeArray longY{1, std::vector<double>(100, 1.0)};
  FakeArray longX{1, std::vector<double>(100, 1.0)};
  host.arrays["y"] = longY;
  host.arrays["x"] = longX;
  Plot({{"y", kArray}, {"x", kArray}}, false);
  EXPECT_EQ(host.processedMessages, 3);  // indexes 32, 64, 96
}

}  // namespace
}  // namespace orvanta::testing
