#pragma once
// The colours of a BASIC text (the editor and the command window's input line): one
// set for light backgrounds and one for dark ones, chosen by the background the
// palette gives, each readable on its background.

#include <array>
#include <cstdint>

#include "ui/logic/highlight_spans.h"

namespace orvanta {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct HighlightStyle {
  Rgb colour;
  bool bold = false;
  bool italic = false;
};

// The relative luminance of a colour (0 black ... 1 white) and the contrast ratio of
// two colours (1 ... 21), as accessibility guidelines measure readability.
double RelativeLuminance(Rgb colour);
double ContrastRatio(Rgb a, Rgb b);
// A background on which light text reads better than dark text.
bool IsDarkBackground(Rgb background);

// The style of each HighlightKind for text on that background.
std::array<HighlightStyle, kHighlightKindCount> HighlightStyles(Rgb background);

}  // namespace orvanta
