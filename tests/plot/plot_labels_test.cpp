// Where the grid labels go when the picture is small: a label that would run into the
// one before it or stand under an axis name is left out; the legend lists the curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "plot/fake_plot_callbacks.h"
#include "plot/plot_geometry.h"
#include "plot/plotter.h"
#include "plot/recording_surface.h"

namespace orvanta::testing {
namespace {

constexpr int kGridColour = 2;

// Labels as the calculator's output format makes them: six columns, right-aligned,
// two decimals unless whole ("  0.50", "    -4").
class CalculatorLabels : public FakePlotCallbacks {
 public:
  Str255 FormatNumber(double value) override {
    char text[64];
    std::snprintf(text, sizeof text, "%6.*f", value == std::trunc(value) ? 0 : 2, value);
    return Str255(text);
  }
};

// A proportional font with the desktop font's widths: a blank or a point is half a
// digit. Lines of 15, baseline at 12.
class ProportionalSurface : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  static int Width(char c) { return c == ' ' || c == '.' ? 4 : c == '-' ? 5 : 8; }
  int TextWidth(const Str255& text) const override {
    int width = 0;
    for (int i = 1; i <= text.Length(); ++i) width += Width(text[i]);
    return width;
  }
};

struct Box {
  int left, top, right, bottom;
  bool Meets(const Box& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};
// What TextAt paints white, blanks included, and where its letters stand.
Box Painted(const DrawCall& t) {
  return {t.args[0], t.args[1], t.args[0] + ProportionalSurface().TextWidth(t.text),
          t.args[1] + 15};
}
Box Letters(const DrawCall& t) {
  Box box = Painted(t);
  for (int i = 1; i <= t.text.Length() && t.text[i] == ' '; ++i)
    box.left += ProportionalSurface::Width(' ');
  return box;
}
// Each label is left whole: no text drawn after it paints over its letters.
void ExpectNoneChopped(const std::vector<DrawCall>& texts) {
  for (size_t i = 0; i < texts.size(); ++i)
    for (size_t j = i + 1; j < texts.size(); ++j)
      EXPECT_FALSE(Painted(texts[j]).Meets(Letters(texts[i])))
          << "\"" << texts[j].text.ToString() << "\" at " << texts[j].args[0]
          << " paints over \"" << texts[i].text.ToString() << "\" at " << texts[i].args[0];
}

struct Drawn {
  PlotState state;
  ProportionalSurface surface;
  CalculatorLabels host;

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

int RightOf(const DrawCall& t) { return Painted(t).right; }
constexpr int kBlank = 4;  // labels stand at least a blank apart

TEST(PlotLabelsTest, DefaultSizeKeepsEveryLabelWhole) {
  Drawn d(691, 459, -5, 5, -1, 1);
  EXPECT_EQ(d.XLabels().size(), 19u);  // -4.5 .. 4.5: all but the one at the edge
  EXPECT_EQ(d.YLabels().size(), 16u);
  // " -2.50" ends where the blanks of "    -2" begin.
  ExpectNoneChopped(d.XLabels());
}

TEST(PlotLabelsTest, NarrowPictureLeavesOutLabelsThatWouldRunTogether) {
  for (const auto& [width, height] : {std::pair{250, 180}, std::pair{160, 120}}) {
    SCOPED_TRACE(width);
    Drawn d(width, height, -5, 5, -1, 1);
    ExpectNoneChopped(d.XLabels());
    std::vector<DrawCall> xs = d.XLabels();
    std::sort(xs.begin(), xs.end(),
              [](const DrawCall& a, const DrawCall& b) { return a.args[0] < b.args[0]; });
    ASSERT_GE(xs.size(), 3u);
    for (size_t i = 1; i < xs.size(); ++i)
      EXPECT_GE(Letters(xs[i]).left, RightOf(xs[i - 1]) + kBlank)
          << xs[i].text.ToString() << " runs into " << xs[i - 1].text.ToString();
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

TEST(PlotLabelsTest, LabelsOfANarrowPolarPictureDoNotRunTogether) {
  for (const auto& [width, height] :
       {std::pair{691, 459}, std::pair{240, 170}, std::pair{150, 110}}) {
    SCOPED_TRACE(width);
    PlotState state = MakePlotState("t", "r", {{"1", PlotItemKind::kFormula}}, /*polar=*/true);
    ProportionalSurface surface(width, height);
    CalculatorLabels host;
    host.formulas["1"] = [](double) { return 1.0; };
    Plotter(state, surface, host).SetUpPlot(0, 2 * std::numbers::pi, 0, 3);
    std::vector<DrawCall> rings;    // "  0.50" .. "     3"
    std::vector<DrawCall> degrees;  // " 20°" .. "340°", red
    for (const DrawCall& t : surface.Calls("TextAt")) {
      if (t.colour == state.gridColour) rings.push_back(t);
      if (t.colour == 4) degrees.push_back(t);
    }
    // All at the default size; in a small picture some, not all.
    if (width == 691) {
      EXPECT_EQ(rings.size(), 6u);
      EXPECT_EQ(degrees.size(), 17u);
    } else {
      EXPECT_GE(rings.size(), 2u);
      EXPECT_LT(rings.size(), 6u);
      EXPECT_GE(degrees.size(), 8u);
      EXPECT_LT(degrees.size(), 17u);
    }
    // Nothing drawn over another's letters: ring labels, the axis name "r(t)" and
    // the degrees.
    ExpectNoneChopped(surface.Calls("TextAt"));
    std::sort(rings.begin(), rings.end(),
              [](const DrawCall& a, const DrawCall& b) { return a.args[0] < b.args[0]; });
    for (size_t i = 1; i < rings.size(); ++i)
      EXPECT_GE(Letters(rings[i]).left, RightOf(rings[i - 1]) + kBlank)
          << rings[i].text.ToString() << " runs into " << rings[i - 1].text.ToString();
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
