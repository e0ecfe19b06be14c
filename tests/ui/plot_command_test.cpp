// PLOT statements of the calculator drawn onto the Qt picture: the pixels land where
// the scales put them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/array_store.h"
#include "engine/fp_environment.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"
#include "ui/host/qt_graphics_surface.h"
#include "ui/pixel_helpers.h"

namespace orvanta::testing {
namespace {

const QRgb kPurple = qRgb(128, 0, 128);  // colour 11, the first curve
const QRgb kRed = qRgb(255, 0, 0);       // colour 12, the second
const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kGreen = qRgb(0, 128, 0);

// Rows and columns of the 691 x 459 picture (drawing area from 1, 1).
int RowOf(double y, double yMin, double yMax) {
  return static_cast<int>(std::trunc(459 + (y - yMin) * (1 - 459) / (yMax - yMin)));
}
int ColumnOf(double x, double xMin, double xMax) {
  return static_cast<int>(std::trunc(1 + (x - xMin) * (691 - 1) / (xMax - xMin)));
}

class PlotCommandTest : public ::testing::Test {
 protected:
  PlotCommandTest() : interpreter(&host) {
    InitFloatingPoint();
    host.graphics = &surface;
    interpreter.StartCalculator();
  }

  void Command(const std::string& utf8) { interpreter.ExecuteCommandLine(Utf8ToStr255(utf8)); }
  const QImage& Image() const { return surface.Image(); }

  void MakeArray(const char* name, const std::vector<double>& values) {
    auto store = std::make_shared<ArrayStore>();
    int32_t lower = 1;
    int32_t upper = static_cast<int32_t>(values.size());
    ASSERT_TRUE(store->Create(&upper, &lower, 1));
    for (size_t i = 0; i < values.size(); ++i) {
      store->SetElement(store->ElementIndex({static_cast<int64_t>(i) + 1}), values[i]);
    }
    ASSERT_NE(interpreter.AppendArray(name, store), 0);
  }

  // Columns (rows) inside the band of rows (columns) that hold this colour.
  std::set<int> ColumnsWith(QRgb colour, int firstRow, int lastRow) const {
    std::set<int> found;
    for (int x = 0; x < Image().width(); ++x)
      for (int y = firstRow; y <= lastRow; ++y)
        if (PixelAt(Image(), x, y) == colour) found.insert(x);
    return found;
  }
  std::set<int> RowsWith(QRgb colour, int firstColumn, int lastColumn) const {
    std::set<int> found;
    for (int y = 0; y < Image().height(); ++y)
      for (int x = firstColumn; x <= lastColumn; ++x)
        if (PixelAt(Image(), x, y) == colour) found.insert(y);
    return found;
  }

  // Checks that in every column the curve's pixels lie around its samples (a pen of
  // three pixels joining the rows of the neighbouring columns) and that there are some.
  void ExpectCurveAlongSamples(QRgb colour, const std::function<double(double)>& f) {
    auto sampleRow = [&](int column) {
      column = std::clamp(column, 1, 691);
      return RowOf(f(-5 + 10.0 * (column - 1) / 690), -1, 1);
    };
    for (int column = 3; column <= 689; ++column) {
      int low = 459, high = 0;
      for (int c = column - 2; c <= column + 2; ++c) {
        low = std::min(low, sampleRow(c));
        high = std::max(high, sampleRow(c));
      }
      int inside = 0, outside = 0;
      for (int y = 0; y < Image().height(); ++y) {
        if (PixelAt(Image(), column, y) != colour) continue;
        (y >= low - 2 && y <= high + 2 ? inside : outside)++;
      }
      ASSERT_GT(inside, 0) << "column " << column;
      ASSERT_EQ(outside, 0) << "column " << column;
    }
  }

  RecordingHost host;
  QtGraphicsSurface surface;
  Interpreter interpreter;
};

TEST_F(PlotCommandTest, SineAxesCrossAtTheOriginAndTheGridFollowsItsSteps) {
  Command("plot(sin(x),x=-5..5,y=-1..1)");
  ASSERT_EQ(host.TranscriptUtf8(), "");
  const int axisColumn = ColumnOf(0, -5, 5), axisRow = RowOf(0, -1, 1);
  ASSERT_EQ(axisColumn, 346);
  ASSERT_EQ(axisRow, 230);
  // Both axes are dashed silver lines through the pixel of (0, 0), which the curve
  // covers.
  EXPECT_GT(CountColour(Image(), QRect(1, axisRow, 690, 1), kSilver), 200);
  EXPECT_GT(CountColour(Image(), QRect(axisColumn, 1, 1, 458), kSilver), 100);
  // (Left of the arrow head at the right end.)
  EXPECT_EQ(CountColour(Image(), QRect(1, axisRow + 3, 670, 1), kSilver), 0);
  EXPECT_EQ(PixelAt(Image(), axisColumn, axisRow), kPurple);

  // Vertical grid lines every 0.5, seen between two horizontal ones (0.375, 0.5).
  std::set<int> gridColumns;
  for (int k = -10; k < 10; ++k) gridColumns.insert(ColumnOf(0.5 * k, -5, 5));
  const std::set<int> greenColumns = ColumnsWith(kGreen, RowOf(0.5, -1, 1) + 3, RowOf(0.375, -1, 1) - 3);
  std::set<int> expectedColumns = gridColumns;
  expectedColumns.erase(axisColumn);  // where the y axis lies over the grid
  EXPECT_EQ(greenColumns, expectedColumns);
  // Horizontal grid lines every 0.125, seen between two vertical ones (1, 1.5).
  std::set<int> expectedRows;
  for (int k = -8; k < 8; ++k) expectedRows.insert(RowOf(0.125 * k, -1, 1));
  expectedRows.erase(axisRow);
  expectedRows.erase(459);  // y = -1 is the bottom edge of the area, below the picture
  EXPECT_EQ(RowsWith(kGreen, ColumnOf(1, -5, 5) + 3, ColumnOf(1.5, -5, 5) - 3), expectedRows);
}

TEST_F(PlotCommandTest, CurveRunsThroughTheSamplesOfItsFormula) {
  Command("plot(sin(x),x=-5..5,y=-1..1)");
  ExpectCurveAlongSamples(kPurple, [](double x) { return std::sin(x); });
}

TEST_F(PlotCommandTest, TwoCurvesInTheNextTwoColours) {
  Command("plot((sin(x),cos(x)/2),x=-5..5,y=-1..1)");
  // The red curve lies over the purple one where they cross, so only the second
  // curve is checked column by column.
  ExpectCurveAlongSamples(kRed, [](double x) { return std::cos(x) / 2; });
  EXPECT_GT(CountColour(Image(), Image().rect(), kPurple), 1500);
  // sin reaches 1 at x = pi/2, where cos/2 is 0.
  EXPECT_GT(CountColour(Image(), QRect(ColumnOf(M_PI / 2, -5, 5) - 2, 0, 5, 4), kPurple), 0);
}

TEST_F(PlotCommandTest, PolarCurveInsideItsRings) {
  Command("plot((1,-1),t=0..6.3,r=0..3,polar)");
  ASSERT_EQ(host.TranscriptUtf8(), "");
  EXPECT_DOUBLE_EQ(interpreter.Plot().stepY, 0.5);
  // Centre (345, 229), radius 229 for r = 3: r = 1 lies 76.3 pixels out.
  int onCurve = 0, curveElsewhere = 0;
  std::vector<int> ringPixels(7, 0);
  for (int y = 0; y < Image().height(); ++y)
    for (int x = 0; x < Image().width(); ++x) {
      const double d = std::hypot(x - 345, y - 229);
      const QRgb p = PixelAt(Image(), x, y);
      // Points truncated to whole pixels, joined with a pen of three.
      if (p == kPurple) (std::abs(d - 76.3) <= 3.5 ? onCurve : curveElsewhere)++;
      if (p == kSilver) {
        for (int k = 1; k <= 6; ++k)
          if (std::abs(d - std::trunc(k * 0.5 * 229 / 3)) <= 1) ++ringPixels[static_cast<size_t>(k)];
      }
    }
  EXPECT_GT(onCurve, 400);
  EXPECT_EQ(curveElsewhere, 0);
  // Six dashed rings every 0.5; the second lies under the curve.
  for (int k : {1, 3, 4, 5, 6}) EXPECT_GT(ringPixels[static_cast<size_t>(k)], 50) << "ring " << k;
  // A negative radius is not drawn.
  EXPECT_EQ(CountColour(Image(), Image().rect(), kRed), 0);
}

TEST_F(PlotCommandTest, PolarOptionWrittenEitherWayDrawsTheSamePicture) {
  Command("plot(1/t,t=0.1..6,r=0..3,coords=polar)");
  const QImage first = Image().copy();
  EXPECT_GT(CountColour(first, first.rect(), kPurple), 300);
  Command("plot(1/t,t=0.1..6,r=0..3,POLAR)");
  EXPECT_TRUE(Image() == first);
}

TEST_F(PlotCommandTest, ArrayPairsWithNolineGetStemsAndMarkers) {
  MakeArray("ys", {0.5, -0.5, 1, 0.25});
  MakeArray("xs", {1, 4, 6, 9});
  MakeArray("v", {0.5});
  MakeArray("u", {2.5});
  Command("plot((ys,xs,v,u),x=0..10,y=-1..1,noline)");
  ASSERT_EQ(host.TranscriptUtf8(), "");
  const int baseline = RowOf(0, -1, 1);
  const std::vector<double> ys{0.5, -0.5, 1, 0.25}, xs{1, 4, 6, 9};
  for (size_t i = 0; i < ys.size(); ++i) {
    const int col = ColumnOf(xs[i], 0, 10), row = RowOf(ys[i], -1, 1);
    // A circle 16 pixels wide filled white, over a stem that comes from the row of
    // y = 0.
    EXPECT_EQ(PixelAt(Image(), col + 3, row - 1), kWhite) << i;
    EXPECT_EQ(PixelAt(Image(), col + 6, row - 1), kPurple) << i;
    EXPECT_EQ(PixelAt(Image(), col - 8, row - 1), kPurple) << i;
    EXPECT_EQ(PixelAt(Image(), col, row + (row < baseline ? 12 : -12)), kPurple) << i;
    EXPECT_EQ(PixelAt(Image(), col, (row + baseline) / 2), kPurple) << i;
  }
  // No line joins the points: halfway between the first two there is no purple.
  const int between = (ColumnOf(1, 0, 10) + ColumnOf(4, 0, 10)) / 2;
  EXPECT_EQ(CountColour(Image(), QRect(between, 1, 1, 458), kPurple), 0);
  // The second pair has an X marker in red.
  const int col = ColumnOf(2.5, 0, 10), row = RowOf(0.5, -1, 1);
  EXPECT_EQ(PixelAt(Image(), col + 5, row + 5), kRed);
  EXPECT_EQ(PixelAt(Image(), col - 5, row + 5), kRed);
}

TEST_F(PlotCommandTest, ErrorReplacesThePictureByItsMessage) {
  Command("plot(sin(x),x=-5..5,y=-1..1)");
  Command("plot(sin(x),x=5..-5,y=-1..1)");
  EXPECT_EQ(host.TranscriptUtf8(), "");
  EXPECT_TRUE(interpreter.Plot().PlotFailed);
  // Everything is white but the message at (20, 20).
  const QRect message(20, 20, 671, 25);
  const int all = Image().width() * Image().height();
  EXPECT_EQ(CountColour(Image(), Image().rect(), kWhite) + (message.width() * message.height() -
                                                           CountColour(Image(), message, kWhite)),
            all);
  EXPECT_GT(message.width() * message.height() - CountColour(Image(), message, kWhite), 50);
}

}  // namespace
}  // namespace orvanta::testing
