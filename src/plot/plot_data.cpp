// Data sets: a pair of arrays, the first giving y (or the radius), the second x (or
// the angle), drawn as lines or, with NOLINE, as stems with markers.

#include <cmath>
#include <numbers>

#include "plot/plot_geometry.h"
#include "plot/plotter.h"

namespace orvanta {

void Plotter::DrawCartesianData(const Str255& first, const Str255& second) {
  PlotState& s = state_;
  int low = 0, high = -1;
  if (!host_.ArrayBounds(first, low, high)) return;
  host_.SetProgressRange(low, high, low);
  surface_.SetColor(s.curveColour);

  const int16_t baseline = RowOf(s, 0);
  bool prevValid = false;
  int16_t prevCol = 0, prevRow = 0;
  for (int i = low; i <= high; ++i) {
    double y = host_.ArrayElement(first, i);
    if (host_.ErrorRaised()) break;
    double x = host_.ArrayElement(second, i);
    if (host_.ErrorRaised()) break;
    bool valid = s.xMin <= x && x <= s.xMax && s.yMin <= y && y <= s.yMax;
    s.pointInvalid = !valid;
    int16_t col = valid ? ColumnOf(s, x) : 0;
    int16_t row = valid ? RowOf(s, y) : 0;
    if (s.stems) {
      // The first point needs only itself; every later one also the point before.
      if (valid && (i == low || prevValid)) {
        surface_.Line(col, baseline, col, row);
        DrawMarker(col, row);
      }
    } else if (i > low && prevValid && valid) {
      surface_.Line(prevCol, prevRow, col, row);
    }
    prevValid = valid;
    prevCol = col;
    prevRow = row;
    host_.StepProgress();
    if (i % 32 == 0) Pause();
    if (Interrupted()) break;
  }
}

void Plotter::DrawPolarData(const Str255& first, const Str255& second) {
  PlotState& s = state_;
  int low = 0, high = -1;
  if (!host_.ArrayBounds(first, low, high)) return;
  const PolarFrame f = PolarFrame::Of(s);
  host_.SetProgressRange(low, high, low);
  surface_.SetColor(s.curveColour);

  bool prevShown = false;
  int16_t prevX = 0, prevY = 0;
  for (int i = low; i <= high; ++i) {
    double r = host_.ArrayElement(first, i);
    if (host_.ErrorRaised()) break;
    double theta = host_.ArrayElement(second, i);
    if (host_.ErrorRaised()) break;
    int16_t x = 0, y = 0;
    bool shown = f.Shows(r) && f.PointOf(theta, r, x, y);
    s.pointInvalid = !shown;
    if (i > low && prevShown && shown) surface_.Line(prevX, prevY, x, y);
    prevShown = shown;
    prevX = x;
    prevY = y;
    host_.StepProgress();
    double degrees = std::trunc(theta / std::numbers::pi * 180);
    if (std::isfinite(degrees) && std::fmod(degrees, 32.0) == 0) Pause();
    if (Interrupted()) break;
  }
}

// Markers are 16 pixels wide; their shape follows the position of the pair in the
// item list, so that the pairs of one plot can be told apart.
void Plotter::DrawMarker(int x, int y) {
  auto p = [](int v) { return ToPixel(v); };
  switch (state_.itemIndex) {
    case 3:
    case 4:
      surface_.Line(p(x - 8), p(y - 8), p(x + 8), p(y + 8));
      surface_.Line(p(x - 8), p(y + 8), p(x + 8), p(y - 8));
      break;
    case 5:
    case 6:
      surface_.Line(p(x - 8), p(y - 8), p(x + 8), p(y - 8));
      surface_.Line(p(x + 8), p(y - 8), p(x + 8), p(y + 8));
      surface_.Line(p(x + 8), p(y + 8), p(x - 8), p(y + 8));
      surface_.Line(p(x - 8), p(y + 8), p(x - 8), p(y - 8));
      break;
    case 7:
    case 8:
      surface_.Line(p(x), p(y - 8), p(x + 8), p(y + 8));
      surface_.Line(p(x + 8), p(y + 8), p(x - 8), p(y + 8));
      surface_.Line(p(x - 8), p(y + 8), p(x), p(y - 8));
      break;
    default:
      surface_.Ellipse(p(x), p(y), 8, 8);
      break;
  }
}

}  // namespace orvanta
