#pragma once
// The plot state: what the last PLOT asked for (its items, ranges and option) and how
// the picture is currently viewed (view, grid steps, pan and zoom steps, colours). It
// lives inside the interpreter; the graph window's keys and resizing redraw from it.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

enum class PlotItemKind : uint8_t { kRefused = 0, kFormula = 1, kArray = 2 };

// One entry of the PLOT list: a formula in the plotting variable or the name of an
// array. A refused entry keeps no text and is skipped when drawing.
struct PlotItem {
  std::optional<Str255> text;
  PlotItemKind kind = PlotItemKind::kRefused;

  bool Accepted() const { return text.has_value() && kind != PlotItemKind::kRefused; }
  bool IsArray() const { return Accepted() && kind == PlotItemKind::kArray; }
};

struct PlotState {
  static constexpr int kMaxItems = 255;

  // Names from the second and third PLOT argument, and the variable-store index of
  // the plotting variable.
  Str255 xName;
  Str255 yName;
  int xIndex = 0;
  // Text of the item being drawn.
  Str255 currentText;
  std::vector<PlotItem> items;

  // The ranges as written in the PLOT command.
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  bool polar = false;
  bool stems = false;
  // Set when the last PLOT stopped with an error; the graph window then neither
  // redraws nor reacts to keys until the next PLOT.
  bool PlotFailed = false;
  // Set while a plot is parsed or drawn: messages go onto the picture.
  bool GraphOutputActive = false;

  // The current view and grid.
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  double stepX = 0, stepY = 0;
  double panX = 0, panY = 0;
  double zoomFraction = 0, zoomFractionReset = 0;

  int curveColour = 10;  // next curve; also the frame and the outer circle
  int axisColour = 7;    // axes, arrows and rings
  int gridColour = 2;    // grid lines
  int spokeColour = 0;   // inner frame line and polar spokes

  // Whether a redraw ends with the legend: each item's text in its curve's colour.
  // The graph window sets it from its menu; other hosts leave it off.
  bool legend = false;

  // The drawing area, taken from the surface at every redraw.
  int left = 1, top = 1, width = 0, height = 0;
  bool pointInvalid = false;
  // Position (from 1) of the item being drawn.
  int itemIndex = 0;

  int ItemCount() const { return static_cast<int>(items.size()); }
  // Frees the item texts; the count becomes 0.
  void ClearItems() { items.clear(); }
  // Appends an item; a list that is full (255 items) takes no more. A refused item
  // is stored without text so that item positions stay as written.
  bool AddItem(const Str255& text, PlotItemKind kind);
};

}  // namespace orvanta
