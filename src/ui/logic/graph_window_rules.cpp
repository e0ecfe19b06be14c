#include "ui/logic/graph_window_rules.h"

#include "ui/logic/file_commands.h"

namespace orvanta {

bool RedrawOnResize(const GraphResizeState& s) {
  if (!s.interpreterBound || !s.pictureExists || s.mainWindowClosing || s.busy) return false;
  // A failed PLOT's report stays on the picture until the next PLOT, even when the
  // window has not been redrawn by a resize yet (it is first shown by a PLOT, busy).
  if (s.plotFailed) return false;
  return s.firstResize || s.sizeChanged;
}

std::optional<GraphViewChange> ViewChangeOf(GraphKey key) {
  switch (key) {
    case GraphKey::kHome:
      return GraphViewChange::kReset;
    case GraphKey::kLeft:
      return GraphViewChange::kPanLeft;
    case GraphKey::kUp:
      return GraphViewChange::kPanUp;
    case GraphKey::kRight:
      return GraphViewChange::kPanRight;
    case GraphKey::kDown:
      return GraphViewChange::kPanDown;
    case GraphKey::kKeypadPlus:
      return GraphViewChange::kZoomIn;
    case GraphKey::kKeypadMinus:
      return GraphViewChange::kZoomOut;
    case GraphKey::kOther:
      break;
  }
  return std::nullopt;
}

std::string PictureSaveDialogFilter() {
  return QtFileFilter(std::string(kPictureSaveFilter) + std::string(kExtraPictureFilter) +
                      std::string(kPdfPictureFilter));
}

}  // namespace orvanta
