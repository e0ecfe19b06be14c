#pragma once
// A picture that keeps its size and paints nothing: what a plot draws on where no
// picture can be made. The plot still scales to the size, so its errors and messages
// come out as they would on a real picture.

#include "plot/graphics_surface.h"

namespace orvanta {

class NullGraphicsSurface : public GraphicsSurface {
 public:
  // The graph window's client area.
  static constexpr int16_t kDefaultWidth = 691;
  static constexpr int16_t kDefaultHeight = 459;

  NullGraphicsSurface(int16_t width = kDefaultWidth, int16_t height = kDefaultHeight)
      : width_(width), height_(height) {}

  void LineRel(int16_t, int16_t) override {}
  void Ellipse(int16_t, int16_t, int16_t, int16_t) override {}
  void SetColor(int) override {}
  void Line(int16_t, int16_t, int16_t, int16_t) override {}
  void Rectangle(int16_t, int16_t, int16_t, int16_t) override {}
  void MoveTo(int16_t, int16_t) override {}
  void LineTo(int16_t, int16_t) override {}
  void Circle(int16_t, int16_t, int16_t) override {}
  void TextAt(int16_t, int16_t, const Str255&) override {}
  int16_t GraphWidth() const override { return width_; }
  int16_t GraphHeight() const override { return height_; }
  void SetLineStyle(int, uint16_t, int) override {}

 private:
  int16_t width_;
  int16_t height_;
};

}  // namespace orvanta
