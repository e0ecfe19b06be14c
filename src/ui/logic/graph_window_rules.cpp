#include "ui/logic/graph_window_rules.h"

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

std::vector<std::string> NameFiltersOf(std::string_view pairs) {
  std::vector<std::string> fields;
  size_t start = 0;
  while (start < pairs.size()) {
    size_t bar = pairs.find('|', start);
    if (bar == std::string_view::npos) bar = pairs.size();
    fields.emplace_back(pairs.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<std::string> filters;
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    std::string patterns = fields[i + 1];
    for (char& ch : patterns) {
      if (ch == ';') ch = ' ';
    }
    filters.push_back(fields[i] + " (" + patterns + ")");
  }
  return filters;
}

}  // namespace orvanta
