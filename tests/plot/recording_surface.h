/*
 * Turns drawing calls into a list of plain records that tests can search. Colour and thickness are
 * kept as current state and copied into each record as it is made, so setting them leaves no entry
 * in the list. The list grows in drawing order and is never cleared here.
 */
#pragma once
// A graphics surface that records every drawing call with the pen colour and
// thickness in force, for pixel-free tests of the plotting code.

#include <string>
#include <string_view>
#include <vector>

#include "plot/graphics_surface.h"

namespace orvanta::testing {

struct DrawCall {
  std::string op;
  std::vector<int> args;
  Str255 text;
  int colour = 0;
  int thickness = 0;
};

class RecordingSurface : public GraphicsSurface {
 public:
  // The expected pixels in the plot tests follow from this default size.
  RecordingSurface(int width = 691, int height = 459)
      : width_(static_cast<int16_t>(width)), height_(static_cast<int16_t>(height)) {}

  std::vector<DrawCall> calls;

  // Returns copies in drawing order, so later drawing cannot invalidate the result.
  std::vector<DrawCall> Calls(std::string_view op) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }
  // Matches the pen at the time of the call, not the present one.
  std::vector<DrawCall> Calls(std::string_view op, int colour, int thickness) const {
    std::vector<DrawCall> out;
    for (const DrawCall& c : Calls(op))
      if (c.colour == colour && c.thickness == thickness) out.push_back(c);
    return out;
  }
  // Ignores the pen; the arguments must agree in full and in order.
  bool Has(std::string_view op, std::vector<int> args) const {
    for (const DrawCall& c : calls)
      if (c.op == op && c.args == args) return true;
    return false;
  }

  // Stored as offsets. No pen position is tracked, so a test finds the start of the line in the
  // MoveTo before it.
  void LineRel(int16_t dx, int16_t dy) override { Record("LineRel", {dx, dy}); }
  void Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) override {
    Record("Ellipse", {cx, cy, rx, ry});
  }
  void SetColor(int index) override { colour_ = index; }
  void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override {
    Record("Line", {x1, y1, x2, y2});
  }
  void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override {
    Record("Rectangle", {x1, y1, x2, y2});
  }
  void Box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) override {
    Record("Box", {x1, y1, x2, y2});
  }
  void MoveTo(int16_t x, int16_t y) override { Record("MoveTo", {x, y}); }
  void LineTo(int16_t x, int16_t y) override { Record("LineTo", {x, y}); }
  void Circle(int16_t cx, int16_t cy, int16_t r) override { Record("Circle", {cx, cy, r}); }
  void TextAt(int16_t x, int16_t y, const Str255& text) override {
    Record("TextAt", {x, y});
    // Record has just appended the entry, so back() is this call; the other operations leave the
    // text empty.
    calls.back().text = text;
  }
  int16_t GraphWidth() const override { return width_; }
  int16_t GraphHeight() const override { return height_; }
  void SetLineStyle(int, uint16_t, int thickness) override { thickness_ = thickness; }

 private:
  void Record(const char* op, std::vector<int> args) {
    calls.push_back(DrawCall{op, std::move(args), Str255(), colour_, thickness_});
  }

  int16_t width_, height_;
  int colour_ = 0;
  int thickness_ = 0;
};

}  // namespace orvanta::testing
