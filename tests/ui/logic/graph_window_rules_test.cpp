/*
 * Checks the graph window's decisions without opening a window: whether a resize redraws the
 * picture, which view change a key asks for, and which formats saving offers. The resize cases
 * start from one ready state and alter only the flags they name. The two format tests belong
 * together, as the dialog's filter and the extension message must name the same six formats.
 */
#include "ui/logic/graph_window_rules.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// The baseline meets both preconditions of a redraw and leaves the other flags at their defaults,
// which by themselves cause none, as the row "same size" shows.
GraphResizeState Ready() {
  GraphResizeState s;
  s.interpreterBound = true;
  s.pictureExists = true;
  return s;
}

TEST(GraphWindowRulesTest, WhenAResizeRedraws) {
  struct Case {
    const char* what;
    GraphResizeState state;
    bool redraw;
  };
  // Every call changes a fresh copy, so no flag carries over from one row to the next.
  auto with = [](auto change) {
    GraphResizeState s = Ready();
    change(s);
    return s;
  };
  // A size change or the first resize is enough to redraw, unless something blocks it. The blocked
  // rows also set at least one of these triggers; otherwise they would expect false for the wrong
  // reason and prove nothing about the block.
  const Case cases[] = {
      {"same size", Ready(), false},
      {"size changed", with([](auto& s) { s.sizeChanged = true; }), true},
      {"first resize, same size", with([](auto& s) { s.firstResize = true; }), true},
      {"first resize after a failed plot",
       with([](auto& s) { s.firstResize = true; s.sizeChanged = true; s.plotFailed = true; }),
       false},
      {"after a failed plot",
       with([](auto& s) { s.sizeChanged = true; s.plotFailed = true; }), false},
      {"busy", with([](auto& s) { s.sizeChanged = true; s.busy = true; }), false},
      {"busy at the first resize", with([](auto& s) { s.firstResize = true; s.busy = true; }),
       false},
      {"main window closing",
       with([](auto& s) { s.firstResize = true; s.sizeChanged = true; s.mainWindowClosing = true; }),
       false},
      {"no interpreter",
       with([](auto& s) { s.firstResize = true; s.sizeChanged = true; s.interpreterBound = false; }),
       false},
      {"no picture",
       with([](auto& s) { s.firstResize = true; s.sizeChanged = true; s.pictureExists = false; }),
       false},
  };
  for (const Case& c : cases) EXPECT_EQ(RedrawOnResize(c.state), c.redraw) << c.what;
}

TEST(GraphWindowRulesTest, KeysOfTheView) {
  EXPECT_EQ(ViewChangeOf(GraphKey::kHome), GraphViewChange::kReset);
  EXPECT_EQ(ViewChangeOf(GraphKey::kLeft), GraphViewChange::kPanLeft);
  EXPECT_EQ(ViewChangeOf(GraphKey::kUp), GraphViewChange::kPanUp);
  EXPECT_EQ(ViewChangeOf(GraphKey::kRight), GraphViewChange::kPanRight);
  EXPECT_EQ(ViewChangeOf(GraphKey::kDown), GraphViewChange::kPanDown);
  EXPECT_EQ(ViewChangeOf(GraphKey::kKeypadPlus), GraphViewChange::kZoomIn);
  EXPECT_EQ(ViewChangeOf(GraphKey::kKeypadMinus), GraphViewChange::kZoomOut);
  // A key without a view meaning gives an empty result, not a default change.
  EXPECT_FALSE(ViewChangeOf(GraphKey::kOther).has_value());
}

TEST(GraphWindowRulesTest, SaveDialogOffersTheThreeFormatsThenPngSvgAndPdf) {
  EXPECT_EQ(PictureSaveDialogFilter(),
            "Bitmap-files(*.bmp);;jpeg-files(*.jpg);;Metafiles(*.emf);;"
            "PNG-files(*.png);;SVG-files(*.svg);;PDF-files(*.pdf)");
}

TEST(GraphWindowRulesTest, ExtensionMessageNamesEveryFormatTheDialogOffers) {
  const std::string message(kExtensionMessage);
  // Only the presence of each extension is checked, so the message may be reworded freely as long
  // as all six remain.
  for (const char* extension : {"bmp", "jpg", "emf", "png", "svg", "pdf"})
    EXPECT_NE(message.find(extension), std::string::npos) << extension;
}

}  // namespace
}  // namespace orvanta
