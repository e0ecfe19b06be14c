// Pan, zoom and reset: the graph window's keys. Each ends with a redraw; at a limit
// the view stays as it is and a bell (character 7) goes to the text output.

#include <cmath>

#include "plot/plotter.h"

namespace orvanta {

namespace {

// Tested before a move, so an edge may still pass the limit by up to one step.
constexpr double kPanLimit = 5e18;
constexpr double kSmallestView = 1e-10;
constexpr double kLargestView = 1e18;

}  // namespace

// A polar plot is neither panned nor redrawn. Otherwise low and high refer to the edges of the
// chosen axis, and both shift by the same step, which keeps the size of the view: 0..10 with step
// 2 becomes 2..12 going right.
void Plotter::Pan(PanDirection direction) {
  PlotState& s = state_;
  if (s.polar) return;
  const bool vertical = direction == PanDirection::kUp || direction == PanDirection::kDown;
  const bool towardsLarger = direction == PanDirection::kUp || direction == PanDirection::kRight;
  double& low = vertical ? s.yMin : s.xMin;
  double& high = vertical ? s.yMax : s.xMax;
  const double step = vertical ? s.panY : s.panX;
  // The edge tested against the limit is the lower one, but the upper one going left.
  const double edge = direction == PanDirection::kLeft ? high : low;
  if (towardsLarger ? edge >= kPanLimit : edge <= -kPanLimit) {
    host_.WriteOutput(Str255::Of(7));
  } else if (towardsLarger) {
    low += step;
    high += step;
  } else {
    low -= step;
    high -= step;
  }
  Replot();
}

// With a fraction of 0.2 the view 0..10 becomes 2..8, and a pan step of 2 becomes 1.2, still a
// fifth of the width.
void Plotter::ZoomIn() {
  PlotState& s = state_;
  const double f = s.zoomFraction;
  const double w = s.xMax - s.xMin;
  const double h = s.yMax - s.yMin;
  if (w <= kSmallestView || h <= kSmallestView) {
    host_.WriteOutput(Str255::Of(7));
  } else if (s.polar) {
    // Only the outer radius shrinks; the range of angles stays.
    s.yMax -= f * h;
    s.panY *= 1 - 2 * f;
  } else {
    s.xMin += f * w;
    s.xMax -= f * w;
    s.yMin += f * h;
    s.yMax -= f * h;
    s.panX *= 1 - 2 * f;
    s.panY *= 1 - 2 * f;
  }
  Replot();
}

// Widens by the fraction of the present size, so it does not undo ZoomIn: 2..8 becomes 0.8..9.2,
// not 0..10. ResetView restores the exact range.
void Plotter::ZoomOut() {
  PlotState& s = state_;
  const double f = s.zoomFraction;
  const double w = s.xMax - s.xMin;
  const double h = s.yMax - s.yMin;
  // The edges are tested as well as the size, because panning can carry a small view far from
  // zero.
  const bool tooLarge = w >= kLargestView || h >= kLargestView ||
                        std::fabs(s.xMin) >= kLargestView || std::fabs(s.xMax) >= kLargestView ||
                        std::fabs(s.yMin) >= kLargestView || std::fabs(s.yMax) >= kLargestView;
  if (tooLarge) {
    host_.WriteOutput(Str255::Of(7));
  } else if (s.polar) {
    s.yMax += f * h;
    s.panY *= 1 + 2 * f;
  } else {
    s.xMin -= f * w;
    s.xMax += f * w;
    s.yMin -= f * h;
    s.yMax += f * h;
    s.panX *= 1 + 2 * f;
    s.panY *= 1 + 2 * f;
  }
  Replot();
}

// Pan and zoom leave x1 to y2 alone, so the ranges as written can be copied back. The grid steps
// are not reset; Replot adapts them to the restored view.
void Plotter::ResetView() {
  PlotState& s = state_;
  s.xMin = s.x1;
  s.xMax = s.x2;
  s.yMin = s.y1;
  s.yMax = s.y2;
  s.zoomFraction = s.zoomFractionReset;
  s.panX = (s.x2 - s.x1) * s.zoomFraction;
  s.panY = (s.y2 - s.y1) * s.zoomFraction;
  Replot();
}

// Redrawing is left to the operation called.
void Plotter::Change(GraphViewChange change) {
  switch (change) {
    case GraphViewChange::kPanUp:
      return Pan(PanDirection::kUp);
    case GraphViewChange::kPanDown:
      return Pan(PanDirection::kDown);
    case GraphViewChange::kPanLeft:
      return Pan(PanDirection::kLeft);
    case GraphViewChange::kPanRight:
      return Pan(PanDirection::kRight);
    case GraphViewChange::kZoomIn:
      return ZoomIn();
    case GraphViewChange::kZoomOut:
      return ZoomOut();
    case GraphViewChange::kReset:
      return ResetView();
  }
}

}  // namespace orvanta
