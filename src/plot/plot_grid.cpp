/*
 * Draws the background that curves are later painted over, and picks grid steps that suit the
 * current view. AdaptGridSteps has to run before either drawing function, because both divide by
 * the steps or count lines with them. The Cartesian grid first fills the frame, which wipes the
 * earlier picture, then draws grid lines and labels, and the axes last so that they lie on top.
 * The polar grid fills its circle, then adds the axis, the rings and the spokes. Label texts come
 * from the host, in its output format.
 */
#include "plot/plot_grid.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "plot/plot_geometry.h"

namespace orvanta {

namespace {

// More halvings or doublings than this cannot change a double any further.
constexpr int kMaxStepChanges = 2200;
// A safety bound on the lines of one grid direction; adapted steps give about 20.
constexpr int kMaxGridLines = 1000;
constexpr int kMaxRings = 1000;

// Range 100 with step 0.5 holds 200 steps; doubling to 1, 2, 4 and 8 leaves 12.5, which lies
// between 10 and 20. The step must not be zero, since changing it would have no effect.
double AdaptStep(double step, double range, double above, double below) {
  for (int n = 0; n < kMaxStepChanges && range / step > above; ++n) step *= 2;
  for (int n = 0; n < kMaxStepChanges && range / step < below; ++n) step /= 2;
  return step;
}

// Calls draw(v) for the grid values v = step * (T + k), T = Int(low / step), k from
// 1 (from 0 when low is negative), while v < high.
template <typename Draw>
void ForEachGridValue(double low, double high, double step, Draw draw) {
  // Truncation goes toward zero. For low = -1.1 and step 0.5, T is -2 and k = 0 gives -1, already
  // inside; for low = 1.1, T is 2 and gives 1, outside, so k starts at 1.
  double t = std::trunc(low / step);
  if (!std::isfinite(t)) return;
  for (int k = low < 0 ? 0 : 1; k < kMaxGridLines; ++k) {
    double v = step * (t + k);
    if (!(v < high)) break;
    draw(v);
  }
}

// The vertical axis stands at x = 0 while that is in view, otherwise 8 pixels from the left edge.
int AxisColumn(const PlotState& s) {
  if (s.xMin < 0 && 0 < s.xMax) return ColumnOf(s, 0);
  return s.left + 8;
}

// Likewise the horizontal axis, otherwise 8 pixels above the bottom.
int AxisRow(const PlotState& s) {
  if (s.yMin < 0 && 0 < s.yMax) return RowOf(s, 0);
  return s.height - 8;
}

int16_t P(int v) { return ToPixel(v); }

}  // namespace

void AdaptGridSteps(PlotState& s) {
  double above = s.polar ? 7 : 20;
  double below = s.polar ? 4 : 10;
  s.stepX = AdaptStep(s.stepX, s.xMax - s.xMin, above, below);
  s.stepY = AdaptStep(s.stepY, s.yMax - s.yMin, above, below);
}

void DrawCartesianGrid(const PlotState& s, GraphicsSurface& g, PlotCallbacks& host) {
  const int left = s.left, top = s.top, width = s.width, height = s.height;
  g.SetColor(s.curveColour);
  g.Box(P(left), P(top), P(width), P(height));
  g.SetColor(s.spokeColour);
  g.Rectangle(P(left), P(top), P(width), P(height));

  const int axisX = AxisColumn(s);
  g.SetColor(s.gridColour);
  ForEachGridValue(s.yMin, s.yMax, s.stepY, [&](double v) {
    int row = RowOf(s, v);
    g.Line(P(left), P(row), P(width), P(row));
    // A label is left out when its top left corner would not fall inside the frame.
    if (left < axisX + 2 && axisX + 2 < width && top < row - 9 && row - 9 < height)
      g.TextAt(P(axisX + 2), P(row - 9), host.FormatNumber(v));
  });

  const int axisY = AxisRow(s);
  ForEachGridValue(s.xMin, s.xMax, s.stepX, [&](double v) {
    int col = ColumnOf(s, v);
    g.Line(P(col), P(top), P(col), P(height));
    if (left < col - 15 && col - 15 < width && top < axisY - 9 && axisY - 9 < height)
      g.TextAt(P(col - 15), P(axisY - 9), host.FormatNumber(v));
  });

  g.SetColor(s.axisColour);
  g.Line(P(left), P(axisY), P(width), P(axisY));
  g.Line(P(width), P(axisY), P(width - 12), P(axisY - 15));
  g.Line(P(width), P(axisY), P(width - 12), P(axisY + 15));
  g.TextAt(P(width - 12), P(axisY - 25), s.xName);

  g.Line(P(axisX), P(top), P(axisX), P(height));
  g.Line(P(axisX), P(top), P(axisX + 12), P(top + 20));
  g.Line(P(axisX), P(top), P(axisX - 12), P(top + 20));
  g.TextAt(P(axisX + 14), P(top + 12), s.yName);
}

void DrawPolarGrid(const PlotState& s, GraphicsSurface& g, PlotCallbacks& host) {
  const PolarFrame f = PolarFrame::Of(s);
  const int cx = f.cx, cy = f.cy, r = f.radius;

  g.SetColor(15);
  g.Ellipse(P(cx), P(cy), P(r - 1), P(r - 1));
  g.SetColor(s.curveColour);
  g.Circle(P(cx), P(cy), P(r));

  g.Line(P(cx), P(cy), P(cx + r), P(cy));
  g.Line(P(cx + r - 12), P(cy - 8), P(cx + r), P(cy));
  g.Line(P(cx + r - 12), P(cy + 8), P(cx + r), P(cy));
  g.TextAt(P(cx + r - 10), P(cy + 15), s.yName + "(" + s.xName + ")");

  double rings = std::trunc(f.rMax / s.stepY);
  // The negated test also turns NaN into 0, before the conversion to int.
  if (!(rings > 0)) rings = 0;
  if (rings > kMaxRings) rings = kMaxRings;
  for (int k = 1; k <= static_cast<int>(rings); ++k) {
    // With an outer value of 10, a step of 2 and a radius of 200 pixels, ring 3 lies at 3 * 2 *
    // 200 / 10 = 120.
    int rho = ToPixel(k * s.stepY * r / f.rMax);
    g.SetColor(s.axisColour);
    g.Circle(P(cx), P(cy), P(rho));
    g.SetColor(s.gridColour);
    g.TextAt(P(cx + rho - 12), P(cy - 10), host.FormatNumber(k * s.stepY));
  }

  g.MoveTo(P(cx), P(cy));
  // Spokes at 20 to 340 degrees; the axis above already serves as the one at 0.
  for (int j = 1; j <= 17; ++j) {
    double phi = j * 2 * std::numbers::pi / 18;
    int px = ToPixel(r * std::cos(phi));
    int py = ToPixel(r * std::sin(phi));
    g.SetColor(s.spokeColour);
    g.LineRel(P(px), P(-py));
    g.SetColor(4);
    char degrees[8];
    std::snprintf(degrees, sizeof degrees, "%3d", j * 20);
    // Keeps the labels of the upper spokes from starting above the top of the circle.
    if (py > r - 10) py = r - 10;
    g.TextAt(P(cx + px - 12), P(cy - py - 10), Str255(degrees) + '\xB0');
    // LineRel leaves the pen at the rim, so each spoke has to start from the centre again.
    g.MoveTo(P(cx), P(cy));
  }
}

}  // namespace orvanta
