#include "plot/plot_grid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "plot/plot_geometry.h"

namespace orvanta {

namespace {

// More halvings or doublings than this cannot change a double any further.
constexpr int kMaxStepChanges = 2200;
// A safety bound on the lines of one grid direction; adapted steps give about 20.
constexpr int kMaxGridLines = 1000;
constexpr int kMaxRings = 1000;

// Range 100 with step 0.5 holds 200 steps; doubling to 1, 2, 4 and 8 leaves 12.5, which lies
// between 10 and 20. The step must not be zero, since changing it would have no effect.
double AdaptStep(double step, double range, double above, double below) {
  for (int n = 0; n < kMaxStepChanges && range / step > above; ++n) step *= 2;
  for (int n = 0; n < kMaxStepChanges && range / step < below; ++n) step /= 2;
  return step;
}

// Calls draw(v) for the grid values v = step * (T + k), T = Int(low / step), k from
// 1 (from 0 when low is negative), while v < high.
template <typename Draw>
void ForEachGridValue(double low, double high, double step, Draw draw) {
  // Truncation goes toward zero. For low = -1.1 and step 0.5, T is -2 and k = 0 gives -1, already
  // inside; for low = 1.1, T is 2 and gives 1, outside, so k starts at 1.
  double t = std::trunc(low / step);
  if (!std::isfinite(t)) return;
  for (int k = low < 0 ? 0 : 1; k < kMaxGridLines; ++k) {
    double v = step * (t + k);
    if (!(v < high)) break;
    draw(v);
  }
}

// The vertical axis stands at x = 0 while that is in view, otherwise 8 pixels from the left edge.
int AxisColumn(const PlotState& s) {
  if (s.xMin < 0 && 0 < s.xMax) return ColumnOf(s, 0);
  return s.left + 8;
}

// Likewise the horizontal axis, otherwise 8 pixels above the bottom.
int AxisRow(const PlotState& s) {
  if (s.yMin < 0 && 0 < s.yMax) return RowOf(s, 0);
  return s.height - 8;
}

int16_t P(int v) { return ToPixel(v); }

// Where the letters of a text stand when TextAt puts it at (x, y): from the first
// to the last that is not a blank, the height of a line. Labels come with blanks in
// front (the output format aligns numbers); the blanks' white still covers what lies
// under it, as it always did, but it is the letters that must stay readable.
struct TextBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  static TextBox At(const GraphicsSurface& g, int x, int y, const Str255& text) {
    int first = 1;
    while (first <= text.Length() && text[first] == ' ') ++first;
    int last = text.Length();
    while (last >= first && text[last] == ' ') --last;
    const int left = x + g.TextWidth(Copy(text, 1, first - 1));
    return {left, y, left + g.TextWidth(Copy(text, first, last - first + 1)), y + g.TextHeight()};
  }
  // All that TextAt paints over, the blanks' white included.
  static TextBox Painted(const GraphicsSurface& g, int x, int y, const Str255& text) {
    return {x, y, x + g.TextWidth(text), y + g.TextHeight()};
  }
  bool SharesColumnsWith(const TextBox& o) const { return left < o.right && o.left < right; }
  bool Meets(const TextBox& o) const {
    return SharesColumnsWith(o) && top < o.bottom && o.top < bottom;
  }
};

// Whether a label's digits would stand inside the line of `name` (they stand on the
// label's baseline): then the name, drawn after the labels, covers them. A name
// that only touches the tops of the digits leaves them readable.
bool NameCovers(const GraphicsSurface& g, const TextBox& label, const TextBox& name) {
  const int baseline = label.top + g.TextAscent();
  return label.SharesColumnsWith(name) && name.top <= baseline && baseline < name.bottom;
}

// A grid label and the place TextAt puts it.
struct PlacedLabel {
  int x = 0, y = 0;
  Str255 text;
  TextBox Box(const GraphicsSurface& g) const { return TextBox::At(g, x, y, text); }
};

// Whether the label `next`, to the right of `before`, leaves a blank's width between
// their digits: without it "0.50" and "1" would read as "0.501".
bool StandsApart(const GraphicsSurface& g, const PlacedLabel& before, const PlacedLabel& next) {
  return next.Box(g).left >= before.Box(g).right + g.TextWidth(Str255(" "));
}

void DrawLabels(GraphicsSurface& g, const std::vector<PlacedLabel>& labels) {
  for (const PlacedLabel& l : labels) g.TextAt(P(l.x), P(l.y), l.text);
}

// Labels in a row, left to right, drawn from the right: the white of a label's
// blanks, which reaches back towards the one before it, then lies under that one's
// digits instead of over them.
void DrawLabelsFromTheRight(GraphicsSurface& g, const std::vector<PlacedLabel>& labels) {
  for (auto l = labels.rbegin(); l != labels.rend(); ++l) g.TextAt(P(l->x), P(l->y), l->text);
}

}  // namespace

void AdaptGridSteps(PlotState& s) {
  double above = s.polar ? 7 : 20;
  double below = s.polar ? 4 : 10;
  s.stepX = AdaptStep(s.stepX, s.xMax - s.xMin, above, below);
  s.stepY = AdaptStep(s.stepY, s.yMax - s.yMin, above, below);
}

void DrawCartesianGrid(const PlotState& s, GraphicsSurface& g, PlotCallbacks& host) {
  const int left = s.left, top = s.top, width = s.width, height = s.height;
  g.SetColor(s.curveColour);
  g.Box(P(left), P(top), P(width), P(height));
  g.SetColor(s.spokeColour);
  g.Rectangle(P(left), P(top), P(width), P(height));

  // A label that would run into the one drawn before it, or that an axis name would
  // cover, is left out: in a small window the labels come closer than their width.
  // The labels of a direction are drawn after its lines, so that a line (and the
  // white gaps of its dashes) does not run through a label put before it.
  const int axisX = AxisColumn(s);
  const int axisY = AxisRow(s);
  const TextBox xNameBox = TextBox::At(g, width - 12, axisY - 25, s.xName);
  const TextBox yNameBox = TextBox::At(g, axisX + 14, top + 12, s.yName);
  std::vector<PlacedLabel> labels;
  g.SetColor(s.gridColour);
  ForEachGridValue(s.yMin, s.yMax, s.stepY, [&](double v) {
    int row = RowOf(s, v);
    g.Line(P(left), P(row), P(width), P(row));
    if (left < axisX + 2 && axisX + 2 < width && top < row - 9 && row - 9 < height) {
      PlacedLabel label{axisX + 2, row - 9, host.FormatNumber(v)};
      const TextBox box = label.Box(g);
      // Rows go up the picture: the label before lies below.
      const bool runsIntoBelow = !labels.empty() && box.bottom > labels.back().Box(g).top;
      if (!runsIntoBelow && !NameCovers(g, box, yNameBox)) labels.push_back(label);
    }
  });
  DrawLabels(g, labels);

  labels.clear();
  ForEachGridValue(s.xMin, s.xMax, s.stepX, [&](double v) {
    int col = ColumnOf(s, v);
    g.Line(P(col), P(top), P(col), P(height));
    if (left < col - 15 && col - 15 < width && top < axisY - 9 && axisY - 9 < height) {
      PlacedLabel label{col - 15, axisY - 9, host.FormatNumber(v)};
      const TextBox box = label.Box(g);
      const bool runsIntoBefore = !labels.empty() && !StandsApart(g, labels.back(), label);
      if (!runsIntoBefore && !NameCovers(g, box, xNameBox)) labels.push_back(label);
    }
  });
  DrawLabelsFromTheRight(g, labels);

  g.SetColor(s.axisColour);
  g.Line(P(left), P(axisY), P(width), P(axisY));
  g.Line(P(width), P(axisY), P(width - 12), P(axisY - 15));
  g.Line(P(width), P(axisY), P(width - 12), P(axisY + 15));
  g.TextAt(P(width - 12), P(axisY - 25), s.xName);

  g.Line(P(axisX), P(top), P(axisX), P(height));
  g.Line(P(axisX), P(top), P(axisX + 12), P(top + 20));
  g.Line(P(axisX), P(top), P(axisX - 12), P(top + 20));
  g.TextAt(P(axisX + 14), P(top + 12), s.yName);
}

void DrawPolarGrid(const PlotState& s, GraphicsSurface& g, PlotCallbacks& host) {
  const PolarFrame f = PolarFrame::Of(s);
  const int cx = f.cx, cy = f.cy, r = f.radius;

  g.SetColor(15);
  g.Ellipse(P(cx), P(cy), P(r - 1), P(r - 1));
  g.SetColor(s.curveColour);
  g.Circle(P(cx), P(cy), P(r));

  g.Line(P(cx), P(cy), P(cx + r), P(cy));
  g.Line(P(cx + r - 12), P(cy - 8), P(cx + r), P(cy));
  g.Line(P(cx + r - 12), P(cy + 8), P(cx + r), P(cy));
  const Str255 axisName = s.yName + "(" + s.xName + ")";
  g.TextAt(P(cx + r - 10), P(cy + 15), axisName);

  double rings = std::trunc(f.rMax / s.stepY);
  if (!(rings > 0)) rings = 0;
  if (rings > kMaxRings) rings = kMaxRings;
  // The ring labels stand just above the polar axis, so that their white boxes
  // leave it whole; one that would run into the label before it is left out. They
  // are drawn after the rings, from the outside in, as the x axis's labels are.
  const int labelTop = cy - 1 - g.TextHeight();
  std::vector<PlacedLabel> labels;
  g.SetColor(s.axisColour);
  for (int k = 1; k <= static_cast<int>(rings); ++k) {
    int rho = ToPixel(k * s.stepY * r / f.rMax);
    g.Circle(P(cx), P(cy), P(rho));
    PlacedLabel label{cx + rho - 12, labelTop, host.FormatNumber(k * s.stepY)};
    if (labels.empty() || StandsApart(g, labels.back(), label))
      labels.push_back(label);
  }
  g.SetColor(s.gridColour);
  DrawLabelsFromTheRight(g, labels);

  // The letters already drawn: a degree label that would paint over them (in a small
  // picture "340°" over the axis name, or over its neighbours) is left out.
  std::vector<TextBox> drawn{TextBox::At(g, cx + r - 10, cy + 15, axisName)};
  for (const PlacedLabel& l : labels) drawn.push_back(l.Box(g));
  g.MoveTo(P(cx), P(cy));
  for (int j = 1; j <= 17; ++j) {
    double phi = j * 2 * std::numbers::pi / 18;
    int px = ToPixel(r * std::cos(phi));
    int py = ToPixel(r * std::sin(phi));
    g.SetColor(s.spokeColour);
    g.LineRel(P(px), P(-py));
    g.SetColor(4);
    char degrees[8];
    std::snprintf(degrees, sizeof degrees, "%3d", j * 20);
    if (py > r - 10) py = r - 10;
    const Str255 label = Str255(degrees) + '\xB0';
    const int x = cx + px - 12, y = cy - py - 10;
    const TextBox painted = TextBox::Painted(g, x, y, label);
    if (std::none_of(drawn.begin(), drawn.end(),
                     [&](const TextBox& b) { return painted.Meets(b); })) {
      g.TextAt(P(x), P(y), label);
      drawn.push_back(TextBox::At(g, x, y, label));
    }
    g.MoveTo(P(cx), P(cy));
  }
}

}  // namespace orvanta
