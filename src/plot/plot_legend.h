#pragma once
// The legend of a plot: a white box in the top right corner of the picture with one
// line per curve, a short stroke of the curve's pen and its formula (for a data set,
// the names of its two arrays) in the curve's colour.

#include <vector>

#include "foundations/str255.h"
#include "plot/graphics_surface.h"
#include "plot/plot_state.h"

namespace orvanta {

struct LegendEntry {
  Str255 text;
  int colour = 0;
};

// Draws the entries that fit the picture; nothing for no entries. Leaves the thin
// pen of the grid.
void DrawLegend(const PlotState& s, GraphicsSurface& g, const std::vector<LegendEntry>& entries);

}  // namespace orvanta
