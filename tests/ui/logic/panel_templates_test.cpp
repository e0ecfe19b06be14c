/*
 * Covers the button panels from their templates to their place on the screen. CutTemplate cuts a
 * panel's template text at "|" into items, each with the caption of a button and the text it
 * pastes; ComputePanelGeometry lays the buttons out in a grid, and PlacePanel puts a panel beside
 * its owner window. The definitions are also compared with the main menu table, since the two
 * repeat the same item names and captions and must be changed together.
 */
#include "ui/logic/panel_templates.h"

#include "ui/logic/main_menu_model.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

std::vector<std::string> Captions(const std::vector<PanelItem>& items) {
  std::vector<std::string> result;
  for (const PanelItem& item : items) result.push_back(item.caption);
  return result;
}

TEST(PanelTemplates, FourPanelsWithTheirMenuItemsAndGrids) {
  struct Expected {
    PanelKind kind;
    const char* caption;
    const char* menuItem;
    const char* menuCaption;
    int columns;
    int rows;
    size_t items;
  };
  const Expected expected[] = {
      {PanelKind::kCalculator, "Калькулятор", "miCalculator", "&Калькулятор", 3, 6, 18},
      {PanelKind::kTrigonometry, "Тригонометрия", "miTrigonometric", "&Тригонометрия", 3, 2, 6},
      {PanelKind::kSymbolics, "Символика", "miSymbolics", "&Символика", 2, 1, 2},
      {PanelKind::kGraphics, "Графики", "miGraphics", "&Графики", 1, 1, 1},
  };
  for (const Expected& e : expected) {
    const PanelDefinition& d = PanelDefinitionOf(e.kind);
    SCOPED_TRACE(e.menuItem);
    EXPECT_EQ(d.caption, e.caption);
    EXPECT_EQ(d.menuItemName, e.menuItem);
    EXPECT_EQ(d.menuCaption, e.menuCaption);
    EXPECT_EQ(d.columns, e.columns);
    EXPECT_EQ(d.rows, e.rows);
    // Every panel fills its grid exactly.
    EXPECT_EQ(CutTemplate(d.templateText, true).size(), e.items);
    EXPECT_EQ(static_cast<size_t>(d.columns * d.rows), e.items);
  }
  ASSERT_EQ(PanelDefinitions().size(), 4u);
  EXPECT_EQ(PanelDefinitions()[0].kind, PanelKind::kCalculator);
  EXPECT_EQ(PanelDefinitions()[3].kind, PanelKind::kGraphics);
}

TEST(PanelTemplates, TheirItemsAreCheckableItemsOfTheMainMenu) {
  for (const PanelDefinition& d : PanelDefinitions()) {
    const MenuItemSpec* item = FindMenuItem(MainMenuItems(), d.menuItemName);
    ASSERT_NE(item, nullptr) << d.menuItemName;
    EXPECT_EQ(item->caption, d.menuCaption);
    EXPECT_TRUE(item->checkable);
    EXPECT_EQ(item->parent, "miPanelsMenu");
  }
}

TEST(PanelTemplates, CalculatorButtonsAndTheEnterButton) {
  const std::vector<PanelItem> items =
      CutTemplate(PanelDefinitionOf(PanelKind::kCalculator).templateText, true);
  // Three per row in reading order, so "1" is at the top left and the last row is "^", "sqrt",
  // "?=".
  const std::vector<std::string> shown = {"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                          "0", ".", "+", "-", "*", "/", "^", "sqrt", "?="};
  EXPECT_EQ(Captions(items), shown);
  EXPECT_EQ(items[6].text, "7");
  // The caption is cut at "(" because short captions are asked for, while the pasted text keeps
  // its brackets.
  EXPECT_EQ(items[16].text, "sqrt()");
  // "?=" pastes a single carriage return, which executes the line.
  EXPECT_EQ(items[17].text, "\r");
}

TEST(PanelTemplates, TemplatesOfTheOtherPanels) {
  const auto trig = CutTemplate(PanelDefinitionOf(PanelKind::kTrigonometry).templateText, true);
  EXPECT_EQ(Captions(trig),
            (std::vector<std::string>{"sin", "cos", "tan", "sinh", "cosh", "tanh"}));
  EXPECT_EQ(trig[0].text, "sin()");
  EXPECT_EQ(trig[5].text, "tanh()");
  const auto symbolics = CutTemplate(PanelDefinitionOf(PanelKind::kSymbolics).templateText, true);
  EXPECT_EQ(Captions(symbolics), (std::vector<std::string>{"simplify", "diff"}));
  EXPECT_EQ(symbolics[1].text, "diff(,)");
  const auto graphics = CutTemplate(PanelDefinitionOf(PanelKind::kGraphics).templateText, true);
  ASSERT_EQ(graphics.size(), 1u);
  EXPECT_EQ(graphics[0].caption, "plot");
  EXPECT_EQ(graphics[0].text, "plot(,=..,=..)");
}

TEST(PanelTemplates, CuttingItems) {
  struct Case {
    const char* templateText;
    bool shortCaptions;
    std::vector<PanelItem> items;
  };
  // Without ":" an item serves as both caption and text. With short captions "x(1):y" shows "x",
  // without them "x(1)", and both paste "y". Three bars in "|a||" make four items, and an empty
  // template still makes one.
  const Case cases[] = {
      // Only the first ":" divides; the pasted part may hold more of them.
      {"a:b:c", true, {{"a", "b:c"}}},
      {"x(1):y", true, {{"x", "y"}}},
      {"x(1):y", false, {{"x(1)", "y"}}},
      {"sin()", false, {{"sin()", "sin()"}}},
      // The caption is cut at "(" only in the shown part.
      {"go:f(x)", true, {{"go", "f(x)"}}},
      // Empty items between, before and after the bars are buttons too.
      {"|a||", true, {{"", ""}, {"a", "a"}, {"", ""}, {"", ""}}},
      {"", true, {{"", ""}}},
      {":x", true, {{"", "x"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateText);
    const std::vector<PanelItem> items = CutTemplate(c.templateText, c.shortCaptions);
    ASSERT_EQ(items.size(), c.items.size());
    for (size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i].caption, c.items[i].caption) << i;
      EXPECT_EQ(items[i].text, c.items[i].text) << i;
    }
  }
}

TEST(PanelGeometry, SizesFromTheFontHeightAndTheWidestCaption) {
  // H = 15: margin 7, B = 22 (22.5 truncated); W = 30 + 9.
  const PanelGeometry g = ComputePanelGeometry(3, 6, 15, 30, 9);
  EXPECT_EQ(g.margin, 7);
  EXPECT_EQ(g.buttonWidth, 39);
  EXPECT_EQ(g.buttonHeight, 22);
  // Each cell is a button with a margin on both sides, so neighbours stand two margins apart: 3 *
  // 53 = 159 wide, 6 * 36 = 216 high.
  EXPECT_EQ(g.clientWidth, 3 * (14 + 39));
  EXPECT_EQ(g.clientHeight, 6 * (14 + 22));
  EXPECT_EQ(g.ButtonRect(0), (PanelRect{7, 7, 39, 22}));
  // Row by row: button 4 is the second of the second row, button 17 the last.
  EXPECT_EQ(g.ButtonRect(4), (PanelRect{53 + 7, 36 + 7, 39, 22}));
  EXPECT_EQ(g.ButtonRect(17), (PanelRect{2 * 53 + 7, 5 * 36 + 7, 39, 22}));

  // An even height: B = 1.5 H exactly.
  const PanelGeometry even = ComputePanelGeometry(2, 1, 16, 50, 10);
  EXPECT_EQ(even.margin, 8);
  EXPECT_EQ(even.buttonHeight, 24);
  EXPECT_EQ(even.clientWidth, 2 * (16 + 60));
  EXPECT_EQ(even.clientHeight, 16 + 24);
  EXPECT_EQ(even.ButtonRect(1), (PanelRect{76 + 8, 8, 60, 24}));
}

// Counts below one are raised to one, so index 0 stays valid. With H = 12 the margin is 6, the
// width 20 + 8 = 28 and the height 18.
TEST(PanelGeometry, AGridWithoutColumnsOrRowsStillHasOneCell) {
  const PanelGeometry g = ComputePanelGeometry(0, -2, 12, 20, 8);
  EXPECT_EQ(g.columns, 1);
  EXPECT_EQ(g.rows, 1);
  EXPECT_EQ(g.ButtonRect(0), (PanelRect{6, 6, 28, 18}));
}

}  // namespace
}  // namespace orvanta

namespace orvanta {
namespace {

TEST(PanelPlacement, BesideTheOwnerBelowTheOpenPanelsAndOnTheScreen) {
  const PanelRect screen{0, 0, 1280, 800};
  const PanelRect owner{100, 50, 640, 480};
  struct Case {
    const char* what;
    std::vector<PanelRect> open;
    PanelRect ownerRect;
    PanelRect expected;
  };
  // The start is the owner's right edge and top: 100 + 640 = 740 and 50. Open panels in the way
  // push the new one below the lowest bottom, 120 + 60 = 180 for the stacked pair, although the
  // lower one is listed first. The result is kept on the screen: 700 + 560 = 1260 leaves too
  // little room for 150, so x becomes 1280 - 150 = 1130. With no room below, y becomes 800 - 70 =
  // 730 even though this overlaps the open panel, and a top of -40 becomes 0.
  const Case cases[] = {
      {"first panel", {}, owner, {740, 50, 150, 70}},
      {"below an open one", {{740, 50, 160, 300}}, owner, {740, 350, 150, 70}},
      {"below two stacked ones", {{740, 120, 150, 60}, {740, 50, 150, 70}}, owner, {740, 180, 150, 70}},
      {"an open panel elsewhere", {{0, 0, 90, 90}}, owner, {740, 50, 150, 70}},
      {"no room on the right", {}, {700, 50, 560, 400}, {1130, 50, 150, 70}},
      {"no room below", {{740, 50, 150, 740}}, owner, {740, 730, 150, 70}},
      {"owner above the screen", {}, {100, -40, 300, 200}, {400, 0, 150, 70}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlacePanel(c.ownerRect, c.open, 150, 70, screen), c.expected);
  }
}

}  // namespace
}  // namespace orvanta
