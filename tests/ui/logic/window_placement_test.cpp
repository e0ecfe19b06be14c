#include "ui/logic/window_placement.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(WindowPlacement, NoWindowOpensLargerThanTheArea) {
  const struct {
    ScreenSize wanted, area, expected;
  } cases[] = {
      {{622, 425}, {1280, 800}, {622, 425}},
      {{1400, 425}, {1280, 800}, {1280, 425}},
      {{698, 977}, {1280, 768}, {698, 768}},
      {{2000, 2000}, {640, 480}, {640, 480}},
  };
  for (const auto& c : cases) EXPECT_EQ(FitInto(c.wanted, c.area), c.expected);
}

TEST(WindowPlacement, KeptInsideTheArea) {
  const ScreenRect area{0, 24, 1280, 776};
  EXPECT_EQ(KeepInside({100, 100, 300, 200}, area), (ScreenRect{100, 100, 300, 200}));
  EXPECT_EQ(KeepInside({1200, 700, 300, 200}, area), (ScreenRect{980, 600, 300, 200}));
  EXPECT_EQ(KeepInside({-50, 0, 300, 200}, area), (ScreenRect{0, 24, 300, 200}));
  // Larger than the area: its top-left corner stays in it.
  EXPECT_EQ(KeepInside({10, 10, 2000, 900}, area), (ScreenRect{0, 24, 2000, 900}));
}

TEST(WindowPlacement, TheProgressWindowOpensBesideItsOwner) {
  const ScreenRect area{0, 0, 1280, 800};
  // Room on the right.
  EXPECT_EQ(PlaceBeside({100, 100, 640, 480}, {200, 150}, area), (ScreenRect{748, 100, 200, 150}));
  // None on the right, room on the left.
  EXPECT_EQ(PlaceBeside({600, 100, 640, 480}, {200, 150}, area), (ScreenRect{392, 100, 200, 150}));
  // Neither: over the owner's top-right corner.
  EXPECT_EQ(PlaceBeside({100, 100, 1100, 480}, {200, 150}, area), (ScreenRect{992, 108, 200, 150}));
  // Never off the screen: an owner near the bottom.
  EXPECT_EQ(PlaceBeside({100, 700, 640, 480}, {200, 150}, area), (ScreenRect{748, 650, 200, 150}));
}

}  // namespace
}  // namespace orvanta
