/*
 * Fallbacks for hosts that don't override them: a message is painted on the graph or else goes to
 * the host's own Write or WriteLine, and both pauses end in ShowMessageBox.
 */
#include "interpreter/host.h"

#include "foundations/utf8.h"
#include "plot/graph_message.h"

namespace orvanta {

namespace {

// While a plot is drawn, messages are painted on the graph when there is one.
bool PaintOnGraph(Host& host, const Str255& text, bool graphActive) {
  if (!graphActive) return false;
  GraphicsSurface* surface = host.Graphics();
  // False makes the caller write the text instead, so a message is not lost when no picture
  // exists.
  if (!surface) return false;
  PaintGraphMessage(*surface, text);
  return true;
}

}  // namespace

void Host::WriteWhole(std::string_view text) {
  // 600 bytes go out as 255, 255 and 90; exactly 255, or an empty text, skips the loop and makes
  // one Write.
  while (text.size() > static_cast<size_t>(Str255::kCapacity)) {
    Write(Str255(text.substr(0, Str255::kCapacity)));
    text.remove_prefix(Str255::kCapacity);
  }
  Write(Str255(text));
}

void Host::WriteMessage(const Str255& text, bool graphActive) {
  if (!PaintOnGraph(*this, text, graphActive)) Write(text);
}

void Host::WriteMessageLine(const Str255& text, bool graphActive) {
  if (!PaintOnGraph(*this, text, graphActive)) WriteLine(text);
}

std::vector<std::string> Host::WholeSourceLines() {
  std::vector<std::string> lines;
  // These lines are already held to 255 characters, so a host with longer ones must override this
  // to deliver them whole.
  for (const Str255& line : SourceLines()) lines.push_back(line.ToString());
  return lines;
}

void Host::ShowEndOfRunMessage() { ShowMessageBox("Press any key to continue"); }

void Host::WaitForUser() { ShowMessageBox(Utf8ToStr255(" нажмите OK для продолжения")); }

}  // namespace orvanta
