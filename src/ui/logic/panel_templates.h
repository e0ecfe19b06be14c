#pragma once
// The button panels without a window: the four panels, cutting a template into
// buttons, and the grid geometry.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

enum class PanelKind { kCalculator, kTrigonometry, kSymbolics, kGraphics };
inline constexpr int kPanelKindCount = 4;

struct PanelDefinition {
  PanelKind kind;
  std::string_view caption;       // the window caption the menu toggle gives, UTF-8
  std::string_view menuItemName;  // the main menu item that toggles the panel
  std::string_view menuCaption;   // that item's caption, UTF-8 with its "&" mark
  int columns;
  int rows;
  std::string_view templateText;  // items separated by "|"
};

// calculator, trigonometry, symbolics, graphics: in that order.
const std::array<PanelDefinition, kPanelKindCount>& PanelDefinitions();
const PanelDefinition& PanelDefinitionOf(PanelKind kind);

inline constexpr char kTemplateItemSeparator = '|';
inline constexpr char kCaptionTextSeparator = ':';
inline constexpr char kShortCaptionEnd = '(';

// One button: what it shows and what it pastes.
struct PanelItem {
  std::string caption;
  std::string text;
};

// The template cut at each "|", left to right. "caption:text" shows the part before
// the first ":" and pastes the part after it; an item without ":" shows and pastes
// itself. With shortCaptions, a shown part holding "(" is cut before its first "(".
std::vector<PanelItem> CutTemplate(std::string_view templateText, bool shortCaptions);

struct PanelRect {
  int left;
  int top;
  int width;
  int height;
  friend bool operator==(const PanelRect&, const PanelRect&) = default;
};

// Sizes of a panel from the button font's height H, the widest caption and the width
// of the letter "A", all in pixels.
struct PanelGeometry {
  int columns = 1;
  int rows = 1;
  int margin = 0;        // H div 2: the gap around each button
  int buttonWidth = 0;   // widest caption + width of "A"
  int buttonHeight = 0;  // 1.5 H, truncated
  int clientWidth = 0;   // columns * (2 margin + buttonWidth)
  int clientHeight = 0;  // rows * (2 margin + buttonHeight)

  // Button k (from 0) in the grid, filled row by row.
  PanelRect ButtonRect(int k) const;
};

// columns and rows below 1 count as 1.
PanelGeometry ComputePanelGeometry(int columns, int rows, int fontHeight, int widestCaption,
                                   int widthOfA);

// Where a new panel of width x height opens: beside the right edge of its owner's
// window, at the owner's top, below the open panels it would cover; kept on the
// screen (moved left, over the owner, when there is no room on the right).
PanelRect PlacePanel(const PanelRect& owner, const std::vector<PanelRect>& openPanels,
                     int width, int height, const PanelRect& screen);

}  // namespace orvanta
