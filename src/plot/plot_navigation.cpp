/*
 * Converts pixels to plot coordinates and works out the views that zooming and dragging lead to.
 * Each operation starts from a PlotView, a copy of the bounds and pan steps, and a caller makes
 * the result current with ApplyTo. The wheel repeats a one-step helper until the notches or the
 * limits run out, while a drag applies its whole offset to the start view it is given.
 */
#include "plot/plot_navigation.h"

#include <cmath>
#include <numbers>

#include "plot/plot_geometry.h"

namespace orvanta {

namespace {

constexpr double kPanLimit = 5e18;
constexpr double kSmallestView = 1e-10;
constexpr double kLargestView = 1e18;

bool TooSmall(const PlotView& v) {
  return v.xMax - v.xMin <= kSmallestView || v.yMax - v.yMin <= kSmallestView;
}

bool TooLarge(const PlotView& v) {
  return v.xMax - v.xMin >= kLargestView || v.yMax - v.yMin >= kLargestView ||
         std::fabs(v.xMin) >= kLargestView || std::fabs(v.xMax) >= kLargestView ||
         std::fabs(v.yMin) >= kLargestView || std::fabs(v.yMax) >= kLargestView;
}

// One step of the zoom keys on the view v.
std::optional<PlotView> KeyZoom(PlotView v, double f, bool polar, bool zoomIn) {
  const double w = v.xMax - v.xMin;
  const double h = v.yMax - v.yMin;
  // The limit is tested before the step, so one step may still end beyond it: at f = 0.2 a width
  // of 1.5e-10 passes and becomes 0.9e-10.
  if (zoomIn ? TooSmall(v) : TooLarge(v)) return std::nullopt;
  const double sign = zoomIn ? 1 : -1;
  if (polar) {
    v.yMax -= sign * f * h;
    v.panY *= 1 - sign * 2 * f;
    return v;
  }
  // w and h were taken before a bound moved, so both sides shift equally: at f = 0.2, 0 to 10
  // becomes 2 to 8. A step in and a step out do not cancel, as 0.6 * 1.4 = 0.84.
  v.xMin += sign * f * w;
  v.xMax -= sign * f * w;
  v.yMin += sign * f * h;
  v.yMax -= sign * f * h;
  v.panX *= 1 - sign * 2 * f;
  v.panY *= 1 - sign * 2 * f;
  return v;
}

// One notch of the wheel on a Cartesian view about the point (x, y).
std::optional<PlotView> ZoomAboutPoint(PlotView v, double f, double x, double y, bool zoomIn) {
  if (zoomIn ? TooSmall(v) : TooLarge(v)) return std::nullopt;
  // Scaling each bound's distance to (x, y) by the same k keeps that point at its pixel. With k =
  // 0.6 and x = 2, 0 to 10 becomes 0.8 to 6.8, and 2 is still a fifth of the way along.
  const double k = zoomIn ? 1 - 2 * f : 1 + 2 * f;
  v.xMin = x - (x - v.xMin) * k;
  v.xMax = x + (v.xMax - x) * k;
  v.yMin = y - (y - v.yMin) * k;
  v.yMax = y + (v.yMax - y) * k;
  v.panX *= k;
  v.panY *= k;
  return v;
}

}  // namespace

void PlotView::ApplyTo(PlotState& s) const {
  s.xMin = xMin;
  s.xMax = xMax;
  s.yMin = yMin;
  s.yMax = yMax;
  s.panX = panX;
  s.panY = panY;
}

// The strict comparisons keep the divisors of the conversions below from being zero, and a NaN
// bound fails them too.
bool HasPixelGeometry(const PlotState& s) {
  return s.width > s.left && s.height > s.top && s.xMax > s.xMin && s.yMax > s.yMin;
}

std::optional<PlotPoint> PointAtPixel(const PlotState& s, double column, double row) {
  if (!HasPixelGeometry(s)) return std::nullopt;
  if (s.polar) {
    const PolarFrame f = PolarFrame::Of(s);
    if (f.radius <= 0) return std::nullopt;
    const double dx = column - f.cx;
    const double dy = f.cy - row;
    double angle = std::atan2(dy, dx);
    // atan2 answers from -pi to pi; a point straight below the centre has -pi/2 and becomes 3
    // pi/2.
    if (angle < 0) angle += 2 * std::numbers::pi;
    return PlotPoint{angle, std::hypot(dx, dy) * f.rMax / f.radius};
  }
  // Rows grow downwards, so row == height gives yMin and row == top gives yMax.
  return PlotPoint{s.xMin + (column - s.left) * (s.xMax - s.xMin) / (s.width - s.left),
                   s.yMin + (row - s.height) * (s.yMax - s.yMin) / (s.top - s.height)};
}

PlotPoint PixelSize(const PlotState& s) {
  if (!HasPixelGeometry(s)) return {};
  if (s.polar) {
    const PolarFrame f = PolarFrame::Of(s);
    const double r = f.radius > 0 ? f.rMax / f.radius : 0;
    return {r, r};
  }
  return {(s.xMax - s.xMin) / (s.width - s.left), (s.yMax - s.yMin) / (s.height - s.top)};
}

std::optional<PlotView> ZoomStep(const PlotState& s, bool zoomIn) {
  return KeyZoom(PlotView::Of(s), s.zoomFraction, s.polar, zoomIn);
}

std::optional<PlotView> ZoomedAbout(const PlotState& s, double column, double row, int notches) {
  // One conversion serves all the notches, because a Cartesian step leaves this point where it
  // was.
  const std::optional<PlotPoint> centre = PointAtPixel(s, column, row);
  if (!centre || notches == 0) return std::nullopt;
  const bool zoomIn = notches > 0;
  std::optional<PlotView> zoomed;
  PlotView v = PlotView::Of(s);
  for (int n = std::abs(notches); n > 0; --n) {
    const std::optional<PlotView> next =
        s.polar ? KeyZoom(v, s.zoomFraction, true, zoomIn)
                : ZoomAboutPoint(v, s.zoomFraction, centre->x, centre->y, zoomIn);
    if (!next) break;
    zoomed = v = *next;
  }
  return zoomed;
}

std::optional<PlotView> DraggedView(const PlotState& s, const PlotView& start, double dx,
                                    double dy) {
  if (s.polar || s.width <= s.left || s.height <= s.top) return std::nullopt;
  // Dragging right moves the view left: 50 pixels on an area 500 wide that shows 10 units shift it
  // by -1.
  const double shiftX = -dx * (start.xMax - start.xMin) / (s.width - s.left);
  const double shiftY = dy * (start.yMax - start.yMin) / (s.height - s.top);
  PlotView v = start;
  v.xMin += shiftX;
  v.xMax += shiftX;
  v.yMin += shiftY;
  v.yMax += shiftY;
  // The negated comparison also turns down a NaN bound.
  for (double bound : {v.xMin, v.xMax, v.yMin, v.yMax})
    if (!(std::fabs(bound) < kPanLimit)) return std::nullopt;
  return v;
}

}  // namespace orvanta
