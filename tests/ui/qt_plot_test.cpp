// Plots drawn onto the Qt picture, checked pixel by pixel.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plot/fake_plot_callbacks.h"
#include "plot/plotter.h"
#include "ui/host/qt_graphics_surface.h"
#include "ui/pixel_helpers.h"

namespace orvanta::testing {
namespace {

const QRgb kPurple = qRgb(128, 0, 128);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kBlack = qRgb(0, 0, 0);

class QtPlotTest : public ::testing::Test {
 protected:
  void Plot(std::vector<std::pair<const char*, PlotItemKind>> items, double x1, double x2,
            double y1, double y2, bool polar = false, bool stems = false) {
    state = MakePlotState("x", "y", std::move(items), polar, stems);
    Plotter(state, surface, host).SetUpPlot(x1, x2, y1, y2);
  }
  const QImage& Image() const { return surface.Image(); }

  PlotState state;
  QtGraphicsSurface surface;
  FakePlotCallbacks host;
};

TEST_F(QtPlotTest, SineCurveCrossesTheAxesAtTheOriginPixel) {
  host.formulas["sin(x)"] = [](double x) { return std::sin(x); };
  Plot({{"sin(x)", PlotItemKind::kFormula}}, -5, 5, -1, 1);

  EXPECT_EQ(PixelAt(Image(), 346, 230), kPurple);
  // Dashed axes along the row and the column of zero.
  EXPECT_GT(CountColour(Image(), QRect(1, 230, 690, 1), kSilver), 200);
  EXPECT_GT(CountColour(Image(), QRect(346, 1, 1, 458), kSilver), 100);
  // The top of the curve, sin(pi/2) = 1, at column 454 touches the top of the area.
  EXPECT_GT(CountColour(Image(), QRect(452, 0, 5, 4), kPurple), 0);
  EXPECT_EQ(CountColour(Image(), QRect(452, 20, 5, 200), kPurple), 0);
  // The inner frame, one pixel inside the right and bottom edges.
  EXPECT_GT(CountColour(Image(), QRect(690, 0, 1, 459), kBlack), 50);
  EXPECT_GT(CountColour(Image(), QRect(0, 1, 691, 1), kBlack), 100);
  // A grid label ("0.5", right of the y axis) is black text on white.
  EXPECT_GT(CountColour(Image(), QRect(348, 106, 25, 14), kBlack), 10);
}

TEST_F(QtPlotTest, TwoCurvesInTheirColours) {
  host.formulas["sin(x)"] = [](double x) { return std::sin(x); };
  host.formulas["cos(x)"] = [](double x) { return std::cos(x); };
  Plot({{"sin(x)", PlotItemKind::kFormula}, {"cos(x)", PlotItemKind::kFormula}}, -5, 5, -1, 1);
  // cos(0) = 1 at the top of the y axis, in red; the sine in purple below it.
  EXPECT_GT(CountColour(Image(), QRect(344, 0, 5, 4), kRed), 0);
  EXPECT_EQ(PixelAt(Image(), 346, 230), kPurple);
  EXPECT_GT(CountColour(Image(), Image().rect(), kRed), 1000);
  EXPECT_GT(CountColour(Image(), Image().rect(), kPurple), 1000);
}

TEST_F(QtPlotTest, PolarCurveAndRings) {
  host.formulas["1"] = [](double) { return 1.0; };
  Plot({{"1", PlotItemKind::kFormula}}, 0, 2 * std::numbers::pi, 0, 3, /*polar=*/true);
  // Centre (345, 229), circle radius 229: r = 1 lies 76 pixels out, the first ring 38.
  int onCurve = 0, onRing = 0, curveElsewhere = 0;
  for (int y = 0; y < Image().height(); ++y)
    for (int x = 0; x < Image().width(); ++x) {
      double d = std::hypot(x - 345, y - 229);
      QRgb p = PixelAt(Image(), x, y);
      // A three-pixel pen over points truncated to whole pixels.
      if (p == kPurple) (std::abs(d - 76.3) <= 4 ? onCurve : curveElsewhere)++;
      if (p == kSilver && std::abs(d - 38) <= 1.5) ++onRing;
    }
  EXPECT_GT(onCurve, 400);
  EXPECT_EQ(curveElsewhere, 0);
  EXPECT_GT(onRing, 40);
  // The polar axis, dashed in the frame colour (olive), right of the centre.
  EXPECT_GT(CountColour(Image(), QRect(430, 229, 130, 1), qRgb(128, 128, 0)), 40);
}

TEST_F(QtPlotTest, NolineMarkersClearWhatLiesUnderThem) {
  host.arrays["y"] = {1, {0, 1, 4, 9}};
  host.arrays["x"] = {1, {0, 1, 2, 3}};
  Plot({{"y", PlotItemKind::kArray}, {"x", PlotItemKind::kArray}}, 0, 3, 0, 9, false, true);
  // The point (2, 4) sits at (461, 255): a white-filled circle over its stem.
  EXPECT_EQ(PixelAt(Image(), 461, 255), kWhite);
  EXPECT_EQ(PixelAt(Image(), 453, 255), kPurple);
  EXPECT_EQ(PixelAt(Image(), 461, 350), kPurple);  // the stem, down to y = 0
  EXPECT_EQ(PixelAt(Image(), 400, 350), kWhite);   // and no line between points
}

}  // namespace
}  // namespace orvanta::testing
