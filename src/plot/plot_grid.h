#pragma once
// The background of a plot: the adapted grid steps, the Cartesian frame, grid, axes
// and labels, and the polar circle, rings and spokes.

#include "plot/graphics_surface.h"
#include "plot/plot_callbacks.h"
#include "plot/plot_state.h"

namespace orvanta {

// Doubles each step while its range holds more than 20 steps (7 for a polar plot),
// then halves it while the range holds fewer than 10 (4). The steps stay adapted.
void AdaptGridSteps(PlotState& state);

void DrawCartesianGrid(const PlotState& state, GraphicsSurface& surface, PlotCallbacks& host);
void DrawPolarGrid(const PlotState& state, GraphicsSurface& surface, PlotCallbacks& host);

}  // namespace orvanta
