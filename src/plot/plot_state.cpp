/*
 * Appends one entry to the plot's item list, dropping the text of a refused one.
 */
#include "plot/plot_state.h"

namespace orvanta {

bool PlotState::AddItem(const Str255& text, PlotItemKind kind) {
  if (ItemCount() >= kMaxItems) return false;
  PlotItem item;
  item.kind = kind;
  if (kind != PlotItemKind::kRefused) item.text = text;
  items.push_back(std::move(item));
  return true;
}

}  // namespace orvanta
