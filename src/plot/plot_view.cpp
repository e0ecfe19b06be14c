// Pan, zoom and reset: the graph window's keys. Each ends with a redraw; at a limit
// the view stays as it is and a bell (character 7) goes to the text output.

#include <cmath>

#include "plot/plot_navigation.h"
#include "plot/plotter.h"

namespace orvanta {

namespace {

constexpr double kPanLimit = 5e18;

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

void Plotter::ZoomIn() { Zoom(true); }

void Plotter::ZoomOut() { Zoom(false); }

void Plotter::Zoom(bool zoomIn) {
  if (const std::optional<PlotView> zoomed = ZoomStep(state_, zoomIn)) {
    zoomed->ApplyTo(state_);
  } else {
    host_.WriteOutput(Str255::Of(7));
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
