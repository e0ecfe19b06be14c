/*
 * Supplies the fixed button panels and the pixel arithmetic for laying them out. A panel's
 * template is cut into items, the caller measures the captions, ComputePanelGeometry turns the
 * measurements into sizes, and ButtonRect derives each button's place from those. PlacePanel works
 * apart from this, on screen rectangles alone, and knows other open panels only from the list
 * passed to it.
 */
#include "ui/logic/panel_templates.h"

namespace orvanta {

namespace {

// The calculator's last item "?=" pastes a single carriage return: Enter.
constexpr std::string_view kCalculatorTemplate = "1|2|3|4|5|6|7|8|9|0|.|+|-|*|/|^|sqrt()|?=:\r";

// Columns times rows has to cover the template's items, or the extra buttons fall below the client
// area: the calculator's 18 items fill 3 x 6 cells.
constexpr std::array<PanelDefinition, kPanelKindCount> kDefinitions = {{
    {PanelKind::kCalculator, "Калькулятор", "miCalculator", "&Калькулятор", 3, 6,
     kCalculatorTemplate},
    {PanelKind::kTrigonometry, "Тригонометрия", "miTrigonometric", "&Тригонометрия", 3, 2,
     "sin()|cos()|tan()|sinh()|cosh()|tanh()"},
    {PanelKind::kSymbolics, "Символика", "miSymbolics", "&Символика", 2, 1,
     "simplify()|diff(,)"},
    {PanelKind::kGraphics, "Графики", "miGraphics", "&Графики", 1, 1, "plot(,=..,=..)"},
}};

PanelItem ItemOf(std::string_view item, bool shortCaptions) {
  PanelItem result;
  const size_t colon = item.find(kCaptionTextSeparator);
  std::string_view shown = item;
  std::string_view pasted = item;
  if (colon != std::string_view::npos) {
    shown = item.substr(0, colon);
    pasted = item.substr(colon + 1);
  }
  // Only the caption is shortened: "sqrt()" shows "sqrt" but still pastes "sqrt()".
  if (shortCaptions) {
    const size_t parenthesis = shown.find(kShortCaptionEnd);
    if (parenthesis != std::string_view::npos) shown = shown.substr(0, parenthesis);
  }
  result.caption = std::string(shown);
  result.text = std::string(pasted);
  return result;
}

}  // namespace

const std::array<PanelDefinition, kPanelKindCount>& PanelDefinitions() { return kDefinitions; }

const PanelDefinition& PanelDefinitionOf(PanelKind kind) {
  for (const PanelDefinition& d : kDefinitions)
    if (d.kind == kind) return d;
  return kDefinitions[0];
}

std::vector<PanelItem> CutTemplate(std::string_view templateText, bool shortCaptions) {
  std::vector<PanelItem> items;
  size_t start = 0;
  while (true) {
    const size_t bar = templateText.find(kTemplateItemSeparator, start);
    // The last item has no bar after it, so it runs to the end; an empty template therefore gives
    // one empty item.
    const size_t end = bar == std::string_view::npos ? templateText.size() : bar;
    items.push_back(ItemOf(templateText.substr(start, end - start), shortCaptions));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return items;
}

PanelRect PanelGeometry::ButtonRect(int k) const {
  PanelRect r;
  // For sizes from ComputePanelGeometry the division is exact and gives one cell. With 3 columns,
  // k = 4 falls in row 1, column 1.
  r.top = (clientHeight / rows) * (k / columns) + margin;
  r.left = (clientWidth / columns) * (k % columns) + margin;
  r.width = buttonWidth;
  r.height = buttonHeight;
  return r;
}

PanelGeometry ComputePanelGeometry(int columns, int rows, int fontHeight, int widestCaption,
                                   int widthOfA) {
  PanelGeometry g;
  g.columns = columns < 1 ? 1 : columns;
  g.rows = rows < 1 ? 1 : rows;
  // With H = 13, widest caption 40 and "A" 9, the margin is 6, a button 49 x 19, and 3 columns by
  // 6 rows take 183 x 186.
  g.margin = fontHeight / 2;
  g.buttonWidth = widestCaption + widthOfA;
  g.buttonHeight = fontHeight * 3 / 2;
  g.clientWidth = g.columns * (2 * g.margin + g.buttonWidth);
  g.clientHeight = g.rows * (2 * g.margin + g.buttonHeight);
  return g;
}

namespace {

// The comparisons are strict, so a panel moved to another's bottom edge touches it but no longer
// covers it.
bool Overlap(const PanelRect& a, const PanelRect& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

}  // namespace

PanelRect PlacePanel(const PanelRect& owner, const std::vector<PanelRect>& openPanels,
                     int width, int height, const PanelRect& screen) {
  PanelRect r{owner.left + owner.width, owner.top, width, height};
  const int screenRight = screen.left + screen.width;
  const int screenBottom = screen.top + screen.height;
  // The left edge is checked after the right one, so it wins when the panel is wider than the
  // screen.
  if (r.left + width > screenRight) r.left = screenRight - width;
  if (r.left < screen.left) r.left = screen.left;
  if (r.top < screen.top) r.top = screen.top;
  // Each move goes down past one open panel, so this ends after as many steps.
  for (size_t step = 0; step <= openPanels.size(); ++step) {
    const PanelRect* covered = nullptr;
    for (const PanelRect& other : openPanels)
      if (Overlap(r, other)) covered = &other;
    if (!covered) break;
    r.top = covered->top + covered->height;
  }
  // Runs after the moves, so staying on the screen outranks avoiding other panels.
  if (r.top + height > screenBottom) r.top = screenBottom - height;
  if (r.top < screen.top) r.top = screen.top;
  return r;
}

}  // namespace orvanta
