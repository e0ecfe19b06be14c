/*
 * Measures the contrast of colours and picks the text styles that suit a background. Channel
 * values are made linear, weighted into a luminance, and two luminances give a ratio. The
 * background's ratios to white and to black then decide between the two style tables.
 */
#include "ui/logic/highlight_colours.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

using Styles = std::array<HighlightStyle, kHighlightKindCount>;

// In HighlightKind order: keyword, function, constant, number, string, comment.
constexpr Styles kLightStyles = {{
    {{0x00, 0x00, 0xA0}, true, false},
    {{0x80, 0x00, 0x80}, false, false},
    {{0x80, 0x40, 0x00}, false, false},
    {{0x00, 0x60, 0x60}, false, false},
    {{0xA0, 0x00, 0x00}, false, false},
    {{0x00, 0x70, 0x00}, false, true},
}};

constexpr Styles kDarkStyles = {{
    {{0x8C, 0xB4, 0xFF}, true, false},
    {{0xE0, 0xA0, 0xFF}, false, false},
    {{0xF0, 0xB0, 0x70}, false, false},
    {{0x60, 0xD8, 0xD0}, false, false},
    {{0xFF, 0x99, 0x90}, false, false},
    {{0x8C, 0xD8, 0x8C}, false, true},
}};

double Channel(uint8_t value) {
  const double c = value / 255.0;
  // Undoes the sRGB gamma curve, which is linear near black: 0x80 gives about 0.216.
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * Channel(colour.r) + 0.7152 * Channel(colour.g) + 0.0722 * Channel(colour.b);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // The 0.05 keeps the divisor above zero for black; white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkBackground(Rgb background) {
  // The balance lies at a luminance of about 0.18, so mid grey 0x80 counts as light.
  return ContrastRatio(background, {0xFF, 0xFF, 0xFF}) > ContrastRatio(background, {0, 0, 0});
}

std::array<HighlightStyle, kHighlightKindCount> HighlightStyles(Rgb background) {
  return IsDarkBackground(background) ? kDarkStyles : kLightStyles;
}

}  // namespace orvanta
