/*
 * Checks that the syntax highlighting colours suit the editor's background. Each sample background
 * must first be classed as light or dark, and then every style returned for it must reach the
 * contrast limit. Further tests pin some of the light set's values and the two ends of the
 * contrast scale.
 */
#include "ui/logic/highlight_colours.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Backgrounds of common light and dark themes: white, Fusion's and Breeze's bases,
// Adwaita dark, a near-black terminal.
constexpr Rgb kLightBackgrounds[] = {{0xFF, 0xFF, 0xFF}, {0xFC, 0xFC, 0xFC}, {0xEF, 0xF0, 0xF1}};
constexpr Rgb kDarkBackgrounds[] = {{0x2A, 0x2A, 0x2A}, {0x23, 0x26, 0x29}, {0x35, 0x35, 0x35}, {0x12, 0x12, 0x12}};

TEST(HighlightColours, EverySetIsReadableOnItsBackgrounds) {
  // 4.5 is the contrast accessibility guidelines ask of normal text.
  for (const Rgb& background : kLightBackgrounds) {
    EXPECT_FALSE(IsDarkBackground(background));
    for (const HighlightStyle& style : HighlightStyles(background))
      EXPECT_GE(ContrastRatio(style.colour, background), 4.5);
  }
  for (const Rgb& background : kDarkBackgrounds) {
    EXPECT_TRUE(IsDarkBackground(background));
    for (const HighlightStyle& style : HighlightStyles(background))
      EXPECT_GE(ContrastRatio(style.colour, background), 4.5);
  }
}

TEST(HighlightColours, LightBackgroundsKeepTheClassicColours) {
  const auto light = HighlightStyles({0xFF, 0xFF, 0xFF});
  // Styles are looked up by the enum's value, so their order in the returned array has to follow
  // HighlightKind.
  EXPECT_EQ(light[static_cast<size_t>(HighlightKind::kKeyword)].colour, (Rgb{0x00, 0x00, 0xA0}));
  EXPECT_TRUE(light[static_cast<size_t>(HighlightKind::kKeyword)].bold);
  EXPECT_EQ(light[static_cast<size_t>(HighlightKind::kString)].colour, (Rgb{0xA0, 0x00, 0x00}));
  EXPECT_TRUE(light[static_cast<size_t>(HighlightKind::kComment)].italic);
  const auto dark = HighlightStyles({0x2A, 0x2A, 0x2A});
  // The light set's keyword blue has a contrast of only about 1.03 on this grey, so the dark set
  // needs another colour.
  EXPECT_NE(dark[static_cast<size_t>(HighlightKind::kKeyword)].colour,
            light[static_cast<size_t>(HighlightKind::kKeyword)].colour);
}

TEST(HighlightColours, ContrastRatioBounds) {
  // With relative luminances of 1 and 0 the ratio is (1 + 0.05) / (0 + 0.05) = 21, the largest
  // possible; equal colours give 1, the smallest.
  EXPECT_NEAR(ContrastRatio({0, 0, 0}, {0xFF, 0xFF, 0xFF}), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, {0x77, 0x77, 0x77}), 1.0, 1e-9);
}

}  // namespace
}  // namespace orvanta
