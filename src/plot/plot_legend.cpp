/*
 * Lays out the legend and then draws it. The number of lines that fit the height is fixed first,
 * and just those texts are shortened and measured to size the box. The box is drawn before the pen
 * samples and texts, so that they lie on top of it.
 */
#include "plot/plot_legend.h"

#include <algorithm>

#include "plot/plot_geometry.h"

namespace orvanta {

namespace {

constexpr int kMargin = 8;     // from the picture's edges
constexpr int kPadding = 6;    // inside the box
constexpr int kStroke = 24;    // the sample of the curve's pen
constexpr int kLongestText = 40;

// A text of 41 characters becomes its first 37 and three dots, 40 in all; one of exactly 40 stays
// whole.
Str255 Shortened(const Str255& text) {
  if (text.Length() <= kLongestText) return text;
  return Copy(text, 1, kLongestText - 3) + "...";
}

}  // namespace

void DrawLegend(const PlotState& s, GraphicsSurface& g, const std::vector<LegendEntry>& entries) {
  if (entries.empty()) return;
  const int line = g.TextHeight() + 2;
  const int fitting = std::max(0, (s.height - s.top - 2 * kMargin - 2 * kPadding) / line);
  const int shown = std::min<int>(fitting, static_cast<int>(entries.size()));
  if (shown == 0) return;
  std::vector<Str255> texts;
  int widest = 0;
  for (int i = 0; i < shown; ++i) {
    texts.push_back(Shortened(entries[static_cast<size_t>(i)].text));
    widest = std::max(widest, g.TextWidth(texts.back()));
  }
  const int boxWidth = kPadding + kStroke + kPadding + widest + kPadding;
  const int boxHeight = kPadding + shown * line + kPadding;
  // When the box is too wide, its left edge stays in the drawing area and the excess goes to the
  // right.
  const int left = std::max(s.left, s.width - kMargin - boxWidth);
  const int top = s.top + kMargin;

  g.SetLineStyle(0, kPlotPattern, kSolidPen);
  g.SetColor(s.spokeColour);
  g.Rectangle(ToPixel(left), ToPixel(top), ToPixel(left + boxWidth), ToPixel(top + boxHeight));
  for (int i = 0; i < shown; ++i) {
    const int y = top + kPadding + i * line;
    const int middle = y + line / 2;
    g.SetColor(entries[static_cast<size_t>(i)].colour);
    g.SetLineStyle(1, kPlotPattern, kCurvePen);
    g.Line(ToPixel(left + kPadding), ToPixel(middle), ToPixel(left + kPadding + kStroke),
           ToPixel(middle));
    g.ColouredTextAt(ToPixel(left + 2 * kPadding + kStroke), ToPixel(y + 1),
                     texts[static_cast<size_t>(i)]);
  }
  g.SetLineStyle(1, kPlotPattern, kThinPen);
}

}  // namespace orvanta
