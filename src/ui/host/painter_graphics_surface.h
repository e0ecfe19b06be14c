#pragma once
// The graphics operations on a QPainter, whatever it paints on: a picture in memory
// (QtGraphicsSurface) or an SVG document (svg_picture). Antialiasing is off, so every
// pixel lands where the integer coordinates put it. Like a window canvas, the surface
// paints with a white brush and an opaque white background: filled shapes clear what
// lies under them, text is drawn on white, and the gaps of dashed lines are white.

#include <QFont>
#include <QPoint>

#include "plot/graphics_surface.h"

class QPainter;

namespace orvanta {

class PainterGraphicsSurface : public GraphicsSurface {
 public:
  QPoint PenPosition() const { return pen_; }

  void LineRel(int16_t dx, int16_t dy) override;
  void Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) override;
  void SetColor(int index) override;
  void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
  void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
  void MoveTo(int16_t x, int16_t y) override;
  void LineTo(int16_t x, int16_t y) override;
  void Circle(int16_t cx, int16_t cy, int16_t r) override;
  void TextAt(int16_t x, int16_t y, const Str255& text) override;
  void SetLineStyle(int style, uint16_t pattern, int thickness) override;

 protected:
  PainterGraphicsSurface();
  // A painter on the target for one operation, and the end of that operation. The
  // operations set every part of the painter's state they use.
  virtual QPainter& BeginPainting() = 0;
  virtual void EndPainting() = 0;
  const QFont& Font() const { return font_; }

 private:
  void Prepare(QPainter& painter) const;
  // Outlines (and fills, when `filled`) the ellipse in the box x1..x2-1, y1..y2-1.
  void DrawEllipseIn(int x1, int y1, int x2, int y2, bool filled);

  QFont font_;
  QPoint pen_;
  int colour_ = 0;
  int thickness_ = 1;
};

}  // namespace orvanta
