// The graph's colours on the palette's background: kept where they read, mixed
// towards the ink where they do not.

#include "ui/logic/graph_colours.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

constexpr Rgb kDark{0x20, 0x20, 0x20}, kLightInk{0xE0, 0xE0, 0xE0};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF}, kBlack{0, 0, 0};

struct Case {
  const char* name;
  Rgb colour, background, ink;
  bool kept;
};

TEST(GraphColoursTest, EachColourReadsOnItsBackground) {
  const Case cases[] = {
      {"purple on dark", {128, 0, 128}, kDark, kLightInk, false},
      {"navy on dark", {0, 0, 128}, kDark, kLightInk, false},
      {"green grid on dark", {0, 128, 0}, kDark, kLightInk, true},
      {"blue on dark", {0, 0, 255}, kDark, kLightInk, false},
      {"red on dark", {255, 0, 0}, kDark, kLightInk, true},
      {"silver axis on dark", {192, 192, 192}, kDark, kLightInk, true},
      {"yellow on white", {255, 255, 0}, kWhite, kBlack, false},
      {"navy on white", {0, 0, 128}, kWhite, kBlack, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Rgb shown = ReadableOn(c.colour, c.background, c.ink);
    EXPECT_GE(ContrastRatio(shown, c.background), kGraphContrast);
    EXPECT_EQ(shown == c.colour, c.kept);
    if (!c.kept) {
      // Mixed only part of the way: it keeps something of its own colour.
      EXPECT_FALSE(shown == c.ink);
      EXPECT_LT(ContrastRatio(c.colour, c.background), kGraphContrast);
    }
  }
}

TEST(GraphColoursTest, AColourTheInkCannotRescueBecomesTheInk) {
  // Ink as dark as the background: nothing reads, the ink is the answer.
  EXPECT_EQ(ReadableOn({128, 0, 128}, kDark, {0x22, 0x22, 0x22}), (Rgb{0x22, 0x22, 0x22}));
}

}  // namespace
}  // namespace orvanta
