#pragma once
// The view under the mouse: which point of the plot a pixel of the picture shows, the
// wheel's zoom about the point under the cursor and the pan of a drag. Pixels are
// those of the last redraw (the drawing area in PlotState); fractions of a pixel are
// allowed. The operations answer the new view and leave the state alone; the graph
// window sets it and redraws.

#include <optional>

#include "plot/plot_state.h"

namespace orvanta {

// The part of PlotState that panning and zooming change.
struct PlotView {
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  double panX = 0, panY = 0;

  static PlotView Of(const PlotState& s) { return {s.xMin, s.xMax, s.yMin, s.yMax, s.panX, s.panY}; }
  void ApplyTo(PlotState& s) const;
  bool operator==(const PlotView&) const = default;
};

// A point in the plot's own coordinates: x and y of a Cartesian plot; for a polar
// plot the angle (radians, 0 up to 2 pi) and the radius.
struct PlotPoint {
  double x = 0, y = 0;
};

// Whether the state has a drawing area and a view the pixels can be read in.
bool HasPixelGeometry(const PlotState& s);

// The point the pixel (column, row) shows; none without a drawing area.
std::optional<PlotPoint> PointAtPixel(const PlotState& s, double column, double row);

// The size of one pixel in plot units, along x and along y (for a polar plot both
// are the radius of one pixel).
PlotPoint PixelSize(const PlotState& s);

// The view after `notches` steps of the wheel (positive: zoom in) about the pixel
// (column, row): the point under it stays under it, and every notch takes away (or
// adds) the zoom keys' share of the view, zoomFraction on each side. The pan steps
// shrink and grow with the view, as with the keys. A polar plot keeps its centre:
// a notch changes the outer radius as the zoom keys do. The notches stop at the keys'
// limits; none when not one notch could be taken.
std::optional<PlotView> ZoomedAbout(const PlotState& s, double column, double row, int notches);

// `start` moved by a drag of (dx, dy) pixels: what was under the cursor stays under
// it. None for a polar plot (it does not pan) or beyond the pan keys' limits.
std::optional<PlotView> DraggedView(const PlotState& s, const PlotView& start, double dx,
                                    double dy);

// The zoom keys' view change, one step (in or out); none at their limits.
std::optional<PlotView> ZoomStep(const PlotState& s, bool zoomIn);

}  // namespace orvanta
