/*
 * Overwrites the previous message with blanks, so a longer one leaves no tail.
 */
#include "plot/graph_message.h"

namespace orvanta {

void PaintGraphMessage(GraphicsSurface& surface, const Str255& text) {
  Str255 blanks;
  blanks.SetLength(60, ' ');
  surface.TextAt(20, 20, blanks);
  surface.TextAt(20, 20, text);
}

}  // namespace orvanta
