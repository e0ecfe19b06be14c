#pragma once
// The pixel graphics operations the plotting code draws with. A host binds them to a
// picture (the graph window's canvas, or an image kept in memory by the console).
// Coordinates are pixels, (0, 0) at the top left, x to the right, y downwards; all
// coordinates, sizes and displacements are 16-bit signed integers. Drawing outside the
// picture is clipped. The pen position, colour and width persist between calls.

#include <cstdint>

#include "foundations/str255.h"

namespace orvanta {

class GraphicsSurface {
 public:
  virtual ~GraphicsSurface() = default;

  // Line from the pen position (x, y) to (x + dx, y + dy); the pen ends there.
  virtual void LineRel(int16_t dx, int16_t dy) = 0;
  // The ellipse inside the box (cx - rx, cy - ry)..(cx + rx, cy + ry), outlined with
  // the pen and filled with the white brush.
  virtual void Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) = 0;
  // Pen colour from the 16-colour palette; the index is taken modulo 16.
  virtual void SetColor(int index) = 0;
  // Moves the pen to (x1, y1) and draws a line to (x2, y2); the pen ends at (x2, y2).
  virtual void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) = 0;
  // Rectangle with these corners, outlined with the pen and filled with the brush.
  virtual void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) = 0;
  virtual void MoveTo(int16_t x, int16_t y) = 0;
  virtual void LineTo(int16_t x, int16_t y) = 0;
  // Outline of the circle of radius r, not filled.
  virtual void Circle(int16_t cx, int16_t cy, int16_t r) = 0;
  // Text (Windows-1251) with its top left corner at (x, y), over the brush.
  virtual void TextAt(int16_t x, int16_t y, const Str255& text) = 0;
  // The same as Rectangle.
  virtual void Box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { Rectangle(x1, y1, x2, y2); }
  virtual void GraphIdle() {}
  // The advance of a text and the height of a line in the font of TextAt, for
  // placing texts so that they do not cover each other. A surface without a font
  // answers about what the picture's 13-pixel font takes.
  virtual int TextWidth(const Str255& text) const { return 7 * text.Length(); }
  virtual int TextHeight() const { return 15; }
  // From the top of a line to the baseline the digits stand on.
  virtual int TextAscent() const { return 12; }
  // Like TextAt, but in the pen's colour rather than the font's (a legend entry).
  virtual void ColouredTextAt(int16_t x, int16_t y, const Str255& text) { TextAt(x, y, text); }
  virtual int16_t GraphWidth() const = 0;
  virtual int16_t GraphHeight() const = 0;
  // Only the thickness is used: pen width := thickness pixels, pen style := the style
  // numbered thickness in the order solid 0, dash 1, dot 2, dash-dot 3, dash-dot-dot 4,
  // clear 5, inside-frame 6. Pens wider than one pixel are drawn solid.
  virtual void SetLineStyle(int style, uint16_t pattern, int thickness) = 0;
};

}  // namespace orvanta
