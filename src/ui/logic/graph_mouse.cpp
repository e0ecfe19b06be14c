/*
 * Turns wheel and drag input into new plot views and formats the position under the cursor. The
 * plot state is only read: a changed view is returned for the caller to apply. Press must come
 * before Drag, since it stores the view and position that later moves are measured from.
 */
#include "ui/logic/graph_mouse.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace orvanta {

namespace {

constexpr int kMostDecimals = 12;

// The decimals that tell values `resolution` apart.
int DecimalsFor(double resolution) {
  if (!(resolution > 0) || !std::isfinite(resolution)) return 2;
  // A pixel of 0.02 gives ceil(1.7) = 2 decimals; one of 5 gives 0.
  return std::clamp(static_cast<int>(std::ceil(-std::log10(resolution))), 0, kMostDecimals);
}

std::string Number(double value, int decimals) {
  // A value that rounds to zero is shown without a sign.
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  char text[64];
  if (std::fabs(value) >= 1e15)
    std::snprintf(text, sizeof text, "%.6g", value);
  else
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string Name(const Str255& name) { return name.ToString(); }

}  // namespace

std::optional<PlotView> GraphMouse::Wheel(const PlotState& s, double x, double y, int angleDelta) {
  wheelRest_ += angleDelta;
  // Division truncates towards zero, so both directions need a full notch. Three turns of 50 make
  // 150: one notch, with 30 kept for the next call.
  const int notches = wheelRest_ / kNotch;
  if (notches == 0) return std::nullopt;
  wheelRest_ -= notches * kNotch;
  return ZoomedAbout(s, x, y, notches);
}

void GraphMouse::Press(const PlotState& s, double x, double y) {
  start_ = PlotView::Of(s);
  pressX_ = x;
  pressY_ = y;
}

std::optional<PlotView> GraphMouse::Drag(const PlotState& s, double x, double y) const {
  if (!start_) return std::nullopt;
  // The offset is the whole way from the press, applied to the view stored then, so moves do not
  // accumulate rounding errors.
  const std::optional<PlotView> view = DraggedView(s, *start_, x - pressX_, y - pressY_);
  if (!view || *view == PlotView::Of(s)) return std::nullopt;
  return view;
}

std::string GraphReadout(const PlotState& s, double x, double y) {
  const std::optional<PlotPoint> point = PointAtPixel(s, x, y);
  if (!point) return {};
  const PlotPoint pixel = PixelSize(s);
  const std::string gap = "   ";
  if (s.polar) {
    // An angle to a thousandth of a radian, a tenth of a degree.
    const double degrees = point->x * 180 / std::numbers::pi;
    return Name(s.xName) + " = " + Number(point->x, 3) + " (" + Number(degrees, 1) + "\xB0)" +
           gap + Name(s.yName) + " = " + Number(point->y, DecimalsFor(pixel.y));
  }
  return Name(s.xName) + " = " + Number(point->x, DecimalsFor(pixel.x)) + gap + Name(s.yName) +
         " = " + Number(point->y, DecimalsFor(pixel.y));
}

}  // namespace orvanta
