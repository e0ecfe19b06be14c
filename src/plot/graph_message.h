#pragma once
// Messages painted on the graph while a plot is drawn (error reports among them).

#include "foundations/str255.h"
#include "plot/graphics_surface.h"

namespace orvanta {

// Clears the message place at (20, 20) with 60 blanks and paints the text there, so
// that of a message written in several pieces only the last one stays visible.
void PaintGraphMessage(GraphicsSurface& surface, const Str255& text);

}  // namespace orvanta
