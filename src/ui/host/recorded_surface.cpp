/*
 * Each drawing call becomes a closure that runs on the target at once and is stored in order for
 * Replay. The setters and line calls also track colour, line style and pen position. Forget needs
 * these to replace a long list with one closure that restores the state. Measuring calls go
 * straight to the target and are not recorded.
 */
#include "ui/host/recorded_surface.h"

#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

int16_t Clamp16(int v) {
  return static_cast<int16_t>(std::clamp<int>(v, std::numeric_limits<int16_t>::min(),
                                              std::numeric_limits<int16_t>::max()));
}

}  // namespace

void RecordedSurface::Record(Operation operation) {
  // Runs before the move below, which may leave `operation` empty.
  operation(target_);
  operations_.push_back(std::move(operation));
}

void RecordedSurface::Forget() {
  operations_.clear();
  // Local copies make the closure hold values; capturing the members would capture `this` and
  // replay whatever state is current by then.
  const int colour = colour_, style = style_, thickness = thickness_;
  const uint16_t pattern = pattern_;
  const int16_t x = Clamp16(penX_), y = Clamp16(penY_);
  // Pushed directly rather than through Record, as the target has already received this state.
  operations_.push_back([=](GraphicsSurface& s) {
    s.SetColor(colour);
    s.SetLineStyle(style, pattern, thickness);
    s.MoveTo(x, y);
  });
}

void RecordedSurface::Replay(GraphicsSurface& surface) const {
  for (const Operation& operation : operations_) operation(surface);
}

void RecordedSurface::LineRel(int16_t dx, int16_t dy) {
  // Clamps at each step as the painter surface does: from 32760, a move of 10 ends at 32767, and a
  // following -10 at 32757.
  penX_ = Clamp16(penX_ + dx);
  penY_ = Clamp16(penY_ + dy);
  Record([=](GraphicsSurface& s) { s.LineRel(dx, dy); });
}

void RecordedSurface::Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) {
  Record([=](GraphicsSurface& s) { s.Ellipse(cx, cy, rx, ry); });
}

void RecordedSurface::SetColor(int index) {
  colour_ = index;
  Record([=](GraphicsSurface& s) { s.SetColor(index); });
}

void RecordedSurface::Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // A line leaves the pen at its second end, so that is what Forget must restore.
  penX_ = x2;
  penY_ = y2;
  Record([=](GraphicsSurface& s) { s.Line(x1, y1, x2, y2); });
}

void RecordedSurface::Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  Record([=](GraphicsSurface& s) { s.Rectangle(x1, y1, x2, y2); });
}

void RecordedSurface::MoveTo(int16_t x, int16_t y) {
  penX_ = x;
  penY_ = y;
  Record([=](GraphicsSurface& s) { s.MoveTo(x, y); });
}

void RecordedSurface::LineTo(int16_t x, int16_t y) {
  penX_ = x;
  penY_ = y;
  Record([=](GraphicsSurface& s) { s.LineTo(x, y); });
}

void RecordedSurface::Circle(int16_t cx, int16_t cy, int16_t r) {
  Record([=](GraphicsSurface& s) { s.Circle(cx, cy, r); });
}

void RecordedSurface::ColouredTextAt(int16_t x, int16_t y, const Str255& text) {
  // The text is captured by value, so the caller's string may change or go away before a replay.
  Record([=](GraphicsSurface& s) { s.ColouredTextAt(x, y, text); });
}

void RecordedSurface::TextAt(int16_t x, int16_t y, const Str255& text) {
  Record([=](GraphicsSurface& s) { s.TextAt(x, y, text); });
}

void RecordedSurface::Box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  Record([=](GraphicsSurface& s) { s.Box(x1, y1, x2, y2); });
}

void RecordedSurface::SetLineStyle(int style, uint16_t pattern, int thickness) {
  style_ = style;
  pattern_ = pattern;
  thickness_ = thickness;
  Record([=](GraphicsSurface& s) { s.SetLineStyle(style, pattern, thickness); });
}

}  // namespace orvanta
