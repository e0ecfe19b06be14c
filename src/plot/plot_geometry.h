#pragma once
// Real coordinates to pixels. Every conversion truncates toward zero; results beyond
// the 16-bit coordinate range are held at its ends (the surface clips them anyway).

#include <cmath>
#include <cstdint>
#include <limits>

#include "plot/plot_state.h"

namespace orvanta {

// The pens of SetLineStyle the plot draws with: the pattern it passes (unused by the
// surfaces), one solid pixel, the thin dashed lines of the grid and the curves.
inline constexpr uint16_t kPlotPattern = 43690;
inline constexpr int kSolidPen = 0;
inline constexpr int kThinPen = 1;
inline constexpr int kCurvePen = 3;

inline int16_t ToPixel(double v) {
  constexpr double kLow = std::numeric_limits<int16_t>::min();
  constexpr double kHigh = std::numeric_limits<int16_t>::max();
  if (std::isnan(v) || v <= kLow) return std::numeric_limits<int16_t>::min();
  if (v >= kHigh) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(std::trunc(v));
}

// The row of the value y in the current view (y grows downwards).
inline int16_t RowOf(const PlotState& s, double y) {
  return ToPixel(s.height + (y - s.yMin) * (s.top - s.height) / (s.yMax - s.yMin));
}

// The column of the value x in the current view.
inline int16_t ColumnOf(const PlotState& s, double x) {
  return ToPixel(s.left + (x - s.xMin) * (s.width - s.left) / (s.xMax - s.xMin));
}

// The circle a polar plot is drawn in: its centre, its radius in pixels and the
// radius value shown at its edge.
struct PolarFrame {
  int cx = 0, cy = 0, radius = 0;
  double rMax = 0;

  static PolarFrame Of(const PlotState& s) {
    PolarFrame f;
    f.cx = s.width / 2;
    f.cy = s.height / 2;
    f.radius = (s.width < s.height ? s.width : s.height) / 2;
    f.rMax = s.yMax;
    return f;
  }
  // Whether a radius is drawn at all.
  bool Shows(double r) const { return r >= 0 && r <= rMax; }
  // The pixel of the point at angle theta and radius r; false when it has no
  // finite position (an outer radius of 0, a value that is not a number).
  bool PointOf(double theta, double r, int16_t& x, int16_t& y) const {
    double scaled = r * radius / rMax;
    double px = cx + std::cos(theta) * scaled;
    double py = cy - std::sin(theta) * scaled;
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    x = ToPixel(px);
    y = ToPixel(py);
    return true;
  }
};

}  // namespace orvanta
