#pragma once
// The graph window's mouse without a window: the wheel zooms about the point under
// the cursor, a drag with the left button pans the view along with the cursor, and
// the position under the cursor is read out in the plot's coordinates. Positions are
// the picture's points (those the plot is drawn in), fractions allowed.

#include <optional>
#include <string>

#include "plot/plot_navigation.h"
#include "plot/plot_state.h"

namespace orvanta {

class GraphMouse {
 public:
  // One notch of a wheel, in the toolkit's eighths of a degree.
  static constexpr int kNotch = 120;

  // The wheel turned by `angleDelta` (positive: away from the user, zoom in): the
  // view after the whole notches turned so far, if it changes. Parts of a notch (a
  // touchpad's) add up.
  std::optional<PlotView> Wheel(const PlotState& s, double x, double y, int angleDelta);

  // The left button went down at (x, y): a drag starts from the current view.
  void Press(const PlotState& s, double x, double y);
  // The cursor is at (x, y) with the button held: the view that keeps the point
  // pressed on under the cursor, if it differs from the state's. Nothing without a
  // press, or for a plot that does not pan (polar).
  std::optional<PlotView> Drag(const PlotState& s, double x, double y) const;
  // The button went up.
  void Release() { start_.reset(); }
  bool Dragging() const { return start_.has_value(); }

 private:
  int wheelRest_ = 0;
  std::optional<PlotView> start_;
  double pressX_ = 0, pressY_ = 0;
};

// The status bar's text for the cursor at (x, y), Windows-1251: "x = 1.25   y = -0.5"
// with the plot's own names; for a polar plot the angle, also in degrees, and the
// radius: "t = 0.785 (45°)   r = 1.5". The values have as many decimals as tell
// neighbouring pixels apart. Empty when there is no plot to read.
std::string GraphReadout(const PlotState& s, double x, double y);

}  // namespace orvanta
