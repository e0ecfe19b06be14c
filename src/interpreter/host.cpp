#include "interpreter/host.h"

#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "plot/graphics_surface.h"

namespace orvanta {

namespace {

// Paints a message on the graph: a row of blanks wipes the previous piece first.
bool PaintOnGraph(Host& host, const Str255& text, bool graphActive) {
  if (!graphActive) return false;
  GraphicsSurface* surface = host.Graphics();
  if (!surface) return false;
  surface->TextAt(20, 20, CharStr(' ', 60));
  surface->TextAt(20, 20, text);
  return true;
}

}  // namespace

void Host::WriteMessage(const Str255& text, bool graphActive) {
  if (!PaintOnGraph(*this, text, graphActive)) Write(text);
}

void Host::WriteMessageLine(const Str255& text, bool graphActive) {
  if (!PaintOnGraph(*this, text, graphActive)) WriteLine(text);
}

void Host::WaitForUser() { ShowMessageBox(Utf8ToStr255(" нажмите OK для продолжения")); }

}  // namespace orvanta
