// Where the grid labels go when the picture is small: a label that would run into the
// one before it or stand under an axis name is left out; the legend lists the curves.

#include <gtest/gtest.h>

#include <cmath>

#include "plot/fake_plot_callbacks.h"
#include "plot/plot_geometry.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

constexpr int kGridColour = 2;

struct Drawn {
  PlotState state;
  RecordingSurface surface;
  FakePlotCallbacks host;

  Drawn(int width, int height, double x1, double x2, double y1, double y2, bool legend = false,
        std::vector<std::pair<const char*, PlotItemKind>> items = {{"sin(x)",
                                                                     PlotItemKind::kFormula}})
      : surface(width, height) {
    host.formulas["sin(x)"] = [](double x) { return std::sin(x); };
    host.formulas["cos(x)"] = [](double x) { return std::cos(x); };
    state = MakePlotState("x", "y", std::move(items));
    state.legend = legend;
    Plotter(state, surface, host).SetUpPlot(x1, x2, y1, y2);
  }
  // The grid labels along the x axis (above it) and along the y axis (right of it).
  std::vector<DrawCall> XLabels() const {
    std::vector<DrawCall> out;
    for (const DrawCall& t : surface.Calls("TextAt"))
      if (t.colour == kGridColour && t.args[1] == RowOf(state, 0) - 9 && t.args[0] != YColumn())
        out.push_back(t);
    return out;
  }
  std::vector<DrawCall> YLabels() const {
    std::vector<DrawCall> out;
    for (const DrawCall& t : surface.Calls("TextAt"))
      if (t.colour == kGridColour && t.args[0] == YColumn()) out.push_back(t);
    return out;
  }
  int YColumn() const { return ColumnOf(state, 0) + 2; }
};

// The recording surface's font: 7 pixels a character, lines of 15, baseline at 12.
int RightOf(const DrawCall& t) { return t.args[0] + 7 * t.text.Length(); }

TEST(PlotLabelsTest, DefaultSizeKeepsEveryLabel) {
  Drawn d(691, 459, -5, 5, -1, 1);
  EXPECT_EQ(d.XLabels().size(), 19u);  // -4.5 .. 4.5: all but the one at the edge
  EXPECT_EQ(d.YLabels().size(), 16u);
}

TEST(PlotLabelsTest, NarrowPictureLeavesOutLabelsThatWouldRunTogether) {
  for (const auto& [width, height] : {std::pair{250, 180}, std::pair{160, 120}}) {
    SCOPED_TRACE(width);
    Drawn d(width, height, -5, 5, -1, 1);
    const std::vector<DrawCall> xs = d.XLabels();
    ASSERT_GE(xs.size(), 3u);
    for (size_t i = 1; i < xs.size(); ++i)
      EXPECT_GE(xs[i].args[0], RightOf(xs[i - 1])) << xs[i].text.ToString() << " runs into "
                                                    << xs[i - 1].text.ToString();
    const std::vector<DrawCall> ys = d.YLabels();
    ASSERT_GE(ys.size(), 3u);
    for (size_t i = 1; i < ys.size(); ++i) EXPECT_GE(ys[i - 1].args[1], ys[i].args[1] + 15);
    // None stands in the line of the y axis's name (at top + 12).
    for (const DrawCall& t : ys) {
      const int baseline = t.args[1] + 12;
      EXPECT_FALSE(baseline >= 13 && baseline < 28) << t.text.ToString();
    }
  }
}

TEST(PlotLabelsTest, LegendListsEachCurveInItsColour) {
  Drawn d(691, 459, -5, 5, -1, 1, true,
          {{"sin(x)", PlotItemKind::kFormula}, {"cos(x)", PlotItemKind::kFormula}});
  std::vector<DrawCall> entries;
  for (const DrawCall& t : d.surface.Calls("TextAt"))
    if (t.text == "sin(x)" || t.text == "cos(x)") entries.push_back(t);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].text, "sin(x)");
  EXPECT_EQ(entries[0].colour, 11);  // the colours the curves were drawn in
  EXPECT_EQ(entries[1].colour, 12);
  // In the top right corner, one line below the other, inside a box drawn after the curves.
  EXPECT_GT(entries[0].args[0], 691 / 2);
  EXPECT_LT(entries[0].args[1], 40);
  EXPECT_EQ(entries[1].args[1] - entries[0].args[1], 17);
  const std::vector<DrawCall> boxes = d.surface.Calls("Rectangle");
  ASSERT_EQ(boxes.size(), 2u);  // the frame, then the legend's box
  EXPECT_LT(boxes[1].args[0], entries[0].args[0]);
  EXPECT_GT(boxes[1].args[2], RightOf(entries[0]));
  // Without the option there is none.
  Drawn plain(691, 459, -5, 5, -1, 1, false,
              {{"sin(x)", PlotItemKind::kFormula}, {"cos(x)", PlotItemKind::kFormula}});
  for (const DrawCall& t : plain.surface.Calls("TextAt")) EXPECT_NE(t.text, "sin(x)");
  EXPECT_EQ(plain.surface.Calls("Rectangle").size(), 1u);
}

}  // namespace
}  // namespace orvanta::testing
