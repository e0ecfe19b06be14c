/*
 * Stores a new plot's starting values and redraws the picture from the state. Replot puts its work
 * between the host's opening and closing calls: it adapts the grid steps, draws the grid, walks
 * the item list and puts the legend on last. The position, text and colour of the current item are
 * kept in the state during that walk, and DrawItem picks the drawing method by item kind and plot
 * type.
 */
#include "plot/plotter.h"

#include <string>
#include <vector>

#include "plot/plot_legend.h"

#include "plot/plot_geometry.h"
#include "plot/plot_grid.h"

namespace orvanta {

namespace {


// "Построение графиков \r\n Готово <done> из <count>\r\nПрогресс:"
Str255 ProgressText(int done, int count) {
  Str255 text("\xCF\xEE\xF1\xF2\xF0\xEE\xE5\xED\xE8\xE5 \xE3\xF0\xE0\xF4\xE8\xEA\xEE\xE2 \r\n "
              "\xC3\xEE\xF2\xEE\xE2\xEE ");
  text += Str255(std::to_string(done));
  text += " \xE8\xE7 ";
  text += Str255(std::to_string(count));
  text += "\r\n";
  text += "\xCF\xF0\xEE\xE3\xF0\xE5\xF1\xF1:";
  return text;
}

// The colour after `colour`, passing over the base colour and white (a white curve
// would not show on the white picture).
int SkipHiddenColours(int colour, int base) {
  while (colour == base || colour % 16 == 15) ++colour;
  return colour;
}

}  // namespace

// Items, names and the polar flag are not touched here and must already be in the state, since the
// call ends by drawing from them.
void Plotter::SetUpPlot(double x1, double x2, double y1, double y2) {
  PlotState& s = state_;
  s.x1 = x1;
  s.x2 = x2;
  s.y1 = y1;
  s.y2 = y2;
  s.xMin = x1;
  s.xMax = x2;
  s.yMin = y1;
  s.yMax = y2;
  s.stepX = 0.5;
  s.stepY = 0.25;
  s.panX = (x2 - x1) * 0.2;
  s.panY = (y2 - y1) * 0.2;
  s.zoomFraction = 0.2;
  s.zoomFractionReset = 0.2;
  s.curveColour = 10;
  s.axisColour = 7;
  s.gridColour = 2;
  s.spokeColour = 0;
  Replot();
}

void Plotter::Replot() {
  PlotState& s = state_;
  surface_.SetLineStyle(1, kPlotPattern, kThinPen);
  s.GraphOutputActive = true;
  host_.ClearStopRequest();
  host_.OpenProgress();
  host_.BeginDrawing();

  s.xIndex = host_.DeclarePlotVariable(s.xName);
  s.left = 1;
  s.top = 1;
  s.width = surface_.GraphWidth();
  s.height = surface_.GraphHeight();

  // An error, an empty or reversed range or a zero step skips the drawing, but the closing calls
  // at the end still run. Doubling or halving a step of 0 would leave it 0.
  if (!host_.ErrorRaised() && s.xMax > s.xMin && s.yMax > s.yMin && s.stepX != 0 &&
      s.stepY != 0) {
    AdaptGridSteps(s);
    if (s.polar)
      DrawPolarGrid(s, surface_, host_);
    else
      DrawCartesianGrid(s, surface_, host_);
    host_.RefreshSurface();
    // The walk advances curveColour, so the base is kept here and put back after the loop, also
    // after a break; otherwise each redraw would start with other colours.
    const int base = s.curveColour;
    host_.SetProgressStep(1);

    const int count = s.ItemCount();
    std::vector<LegendEntry> legend;
    for (s.itemIndex = 1; s.itemIndex <= count;) {
      const PlotItem& item = s.items[s.itemIndex - 1];
      // itemIndex counts from 1, so as a vector index it already points at the following item.
      const PlotItem* next = s.itemIndex < count ? &s.items[s.itemIndex] : nullptr;
      const bool pair = item.IsArray() && next && next->IsArray();
      if (item.Accepted()) {
        host_.SetProgressLabel(ProgressText(s.itemIndex - 1, count));
        // With base 10 the first curve gets 11 and the fifth, which would get 15, gets 16.
        s.curveColour = SkipHiddenColours(s.curveColour, base);
        s.currentText = *item.text;
        surface_.SetLineStyle(1, kPlotPattern, kCurvePen);
        // An array without a partner draws nothing and so gets no legend entry, though it still
        // uses up a colour.
        if (item.kind == PlotItemKind::kFormula || pair)
          legend.push_back({pair ? *item.text + ", " + *next->text : *item.text, s.curveColour});
        DrawItem(item, next);
        surface_.SetLineStyle(1, kPlotPattern, kThinPen);
        host_.RefreshSurface();
        s.curveColour = SkipHiddenColours(s.curveColour + 1, base);
        // After a break the legend still lists the items reached so far, including the interrupted
        // one.
        if (Interrupted()) break;
      }
      // Two arrays in a row form one data set: of three arrays A, B and C, A is drawn with B, and
      // C is left without a partner.
      s.itemIndex += pair ? 2 : 1;
    }
    if (s.legend) DrawLegend(s, surface_, legend);
    s.curveColour = base;
  }

  host_.CloseProgress();
  host_.FocusGraph();
  s.GraphOutputActive = false;
  host_.EndDrawing();
}

// Expects an accepted item, because its text is dereferenced unchecked; for next, IsArray()
// already implies a text.
void Plotter::DrawItem(const PlotItem& item, const PlotItem* next) {
  if (item.kind == PlotItemKind::kFormula) {
    if (state_.polar)
      DrawPolarCurve();
    else
      DrawCartesianCurve();
    return;
  }
  // An array draws only together with the array after it.
  if (!next || !next->IsArray()) return;
  if (state_.polar)
    DrawPolarData(*item.text, *next->text);
  else
    DrawCartesianData(*item.text, *next->text);
}

void Plotter::Pause() {
  host_.RefreshProgress();
  host_.RefreshSurface();
  host_.ProcessMessages();
}

}  // namespace orvanta
