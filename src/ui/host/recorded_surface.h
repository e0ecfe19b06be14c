#pragma once
// A drawing kept as its graphics operations: every operation goes on to the surface
// below and is remembered, so that the same drawing can be painted again onto another
// surface (an SVG picture of what a PLOT drew).

#include <functional>
#include <vector>

#include "plot/graphics_surface.h"

namespace orvanta {

class RecordedSurface : public GraphicsSurface {
 public:
  explicit RecordedSurface(GraphicsSurface& target) : target_(target) {}

  // Forgets the operations so far; the colour, pen width and pen position they left
  // are kept as the start of the next drawing.
  void Forget();
  // Paints the remembered operations onto another surface.
  void Replay(GraphicsSurface& surface) const;

  void LineRel(int16_t dx, int16_t dy) override;
  void Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) override;
  void SetColor(int index) override;
  void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
  void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
  void MoveTo(int16_t x, int16_t y) override;
  void LineTo(int16_t x, int16_t y) override;
  void Circle(int16_t cx, int16_t cy, int16_t r) override;
  void TextAt(int16_t x, int16_t y, const Str255& text) override;
  void Box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override;
  void GraphIdle() override { target_.GraphIdle(); }
  int16_t GraphWidth() const override { return target_.GraphWidth(); }
  int16_t GraphHeight() const override { return target_.GraphHeight(); }
  void SetLineStyle(int style, uint16_t pattern, int thickness) override;
  void ColouredTextAt(int16_t x, int16_t y, const Str255& text) override;
  int TextWidth(const Str255& text) const override { return target_.TextWidth(text); }
  int TextHeight() const override { return target_.TextHeight(); }
  int TextAscent() const override { return target_.TextAscent(); }

 private:
  using Operation = std::function<void(GraphicsSurface&)>;
  void Record(Operation operation);

  GraphicsSurface& target_;
  std::vector<Operation> operations_;
  // What the operations left, for Forget.
  int colour_ = 0;
  int style_ = 0;
  uint16_t pattern_ = 0;
  int thickness_ = 1;
  int penX_ = 0;
  int penY_ = 0;
};

}  // namespace orvanta
