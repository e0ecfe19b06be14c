// Curves of formulas: one sample per pixel column (Cartesian) or per degree (polar).

#include <cmath>
#include <numbers>

#include "plot/plot_geometry.h"
#include "plot/plotter.h"

namespace orvanta {

namespace {

// Whole degrees of an angle, held within the range of int.
int WholeDegrees(double angle) {
  double d = std::trunc(angle / std::numbers::pi * 180);
  // Converting NaN or a value beyond int is undefined, so these cases are settled before the cast.
  if (std::isnan(d)) return 0;
  if (d > 2e9) return 2000000000;
  if (d < -2e9) return -2000000000;
  return static_cast<int>(d);
}

}  // namespace

// Maps each column back to an x, evaluates the formula there and joins neighbouring samples. With
// columns 1 to 691 and x from 0 to 69, column 11 gives 69 * 10 / 690 = 1.
void Plotter::DrawCartesianCurve() {
  PlotState& s = state_;
  const int c1 = s.left, c2 = s.width;
  host_.SetProgressRange(c1, c2, 0);
  surface_.SetColor(s.curveColour);
  // An area without width would make sample divide by zero.
  if (c1 >= c2) return;

  auto sample = [&](int column, int16_t& row) {
    double x = s.xMin + (s.xMax - s.xMin) * (column - s.left) / (s.width - s.left);
    double y = host_.EvaluateAt(s.xIndex, s.currentText, x);
    // NaN fails both comparisons, so an undefined value counts as invalid.
    bool valid = s.yMin <= y && y <= s.yMax;
    s.pointInvalid = !valid;
    if (valid) row = RowOf(s, y);
    return valid;
  };

  int16_t prevRow = 0;
  bool prevValid = sample(c1, prevRow);
  if (Interrupted()) return;
  for (int i = c1 + 1; i <= c2; ++i) {
    host_.StepProgress();
    if (i % 32 == 0) Pause();
    int16_t row = 0;
    bool valid = sample(i, row);
    // Both ends must be in view; a curve leaving the range is broken there, not clipped at the
    // edge.
    if (prevValid && valid) surface_.Line(ToPixel(i - 1), prevRow, ToPixel(i), row);
    prevValid = valid;
    prevRow = row;
    if (Interrupted()) break;
  }
}

// Here xMin and xMax are angles in radians and yMax is the outer radius. A range of one full turn
// takes about 360 samples, and a hidden point leaves a gap.
void Plotter::DrawPolarCurve() {
  PlotState& s = state_;
  const PolarFrame f = PolarFrame::Of(s);
  surface_.SetColor(s.curveColour);
  host_.SetProgressRange(WholeDegrees(s.xMin), WholeDegrees(s.xMax), WholeDegrees(s.xMin));

  constexpr double kDegree = std::numbers::pi / 180;
  bool first = true;
  bool prevShown = false;
  int16_t prevX = 0, prevY = 0;
  for (double theta = s.xMin; theta <= s.xMax; theta += kDegree) {
    double r = host_.EvaluateAt(s.xIndex, s.currentText, theta);
    int16_t x = 0, y = 0;
    bool shown = f.Shows(r) && f.PointOf(theta, r, x, y);
    s.pointInvalid = !shown;
    host_.StepProgress();
    if (WholeDegrees(theta) % 32 == 0) Pause();
    if (!first && prevShown && shown) surface_.Line(prevX, prevY, x, y);
    first = false;
    prevShown = shown;
    prevX = x;
    prevY = y;
    if (Interrupted()) break;
    // An angle so large that one degree no longer changes it would never end.
    if (theta + kDegree == theta) break;
  }
}

}  // namespace orvanta
