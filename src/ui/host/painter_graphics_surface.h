#pragma once
// The graphics operations on a QPainter, whatever it paints on: a picture in memory
// (QtGraphicsSurface) or an SVG or PDF document (vector_picture). Antialiasing is
// off, so every pixel lands where the integer coordinates put it. Like a window
// canvas, the surface paints with a white brush and an opaque white background:
// filled shapes clear what lies under them, text is drawn on white, and the gaps of
// dashed lines are white (the canvas colours may make "white" another colour).

#include <QColor>
#include <QFont>
#include <QPoint>
#include <array>
#include <optional>

#include "plot/graphics_surface.h"

class QPainter;

namespace orvanta {

// The two colours of the canvas: its white (background, brush, the palette's white)
// and its black (text, the palette's black). A picture that follows the window's
// palette takes them from it; every other colour of the palette stays.
struct CanvasColours {
  QColor background = Qt::white;
  QColor ink = Qt::black;
  // The drawing's other colours by their index, when they differ from the standard
  // ones (PainterGraphicsSurface::StandardColour).
  std::optional<std::array<QColor, 16>> pens;
  bool operator==(const CanvasColours&) const = default;
};

class PainterGraphicsSurface : public GraphicsSurface {
 public:
  QPoint PenPosition() const { return pen_; }
  void SetCanvasColours(const CanvasColours& colours) { colours_ = colours; }
  // The colour of an index (0 .. 15) on the standard white canvas.
  static QColor StandardColour(int index);
  const CanvasColours& Colours() const { return colours_; }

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
  void ColouredTextAt(int16_t x, int16_t y, const Str255& text) override;
  int TextWidth(const Str255& text) const override;
  int TextHeight() const override;
  int TextAscent() const override;

 protected:
  PainterGraphicsSurface();
  // A painter on the target for one operation, and the end of that operation. The
  // operations set every part of the painter's state they use.
  virtual QPainter& BeginPainting() = 0;
  virtual void EndPainting() = 0;
  const QFont& Font() const { return font_; }
  // The line of LineTo (and so of Line and LineRel) from one point to the other.
  virtual void StrokeLine(QPoint from, QPoint to);
  // Sets the painter's pen, brush, background and font for the current state.
  void Prepare(QPainter& painter) const;

 private:
  QColor PenColour() const;
  void DrawText(int16_t x, int16_t y, const Str255& text, const QColor& colour);
  // Outlines (and fills, when `filled`) the ellipse in the box x1..x2-1, y1..y2-1.
  void DrawEllipseIn(int x1, int y1, int x2, int y2, bool filled);

  QFont font_;
  QPoint pen_;
  int colour_ = 0;
  int thickness_ = 1;
  CanvasColours colours_;
};

}  // namespace orvanta
