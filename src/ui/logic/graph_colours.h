#pragma once
// The graph drawn in the palette's colours: the drawing's own colours (the grid's
// green, a curve's purple or navy) kept where they read on the palette's background
// and mixed towards its ink where they do not, so that a dark theme leaves no curve
// dark on dark.

#include "ui/logic/highlight_colours.h"

namespace orvanta {

// The contrast a line or a curve needs against its background to be seen (the
// accessibility guidelines' figure for graphics).
inline constexpr double kGraphContrast = 3.0;

// `colour` if it stands out from `background` by kGraphContrast, else the first mix
// of it with `ink` (in tenths) that does, or `ink` itself.
Rgb ReadableOn(Rgb colour, Rgb background, Rgb ink);

}  // namespace orvanta
