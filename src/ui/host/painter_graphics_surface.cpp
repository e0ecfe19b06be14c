/*
 * Turns integer drawing calls into QPainter strokes, fills and text. Setters only store state; a
 * drawing operation takes a painter from BeginPainting, has Prepare load that state into it,
 * draws, and calls EndPainting. Line and LineRel reduce to LineTo, whose stroke goes through the
 * virtual StrokeLine, so a subclass can gather lines while the pen position is still kept here.
 * Text shares DrawText and differs only in its colour.
 */
#include "ui/host/painter_graphics_surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <limits>

#include "ui/host/win1251_text.h"

namespace orvanta {

namespace {

// Entries 0, 6 and 15 show only through StandardColour, since PenColour answers those indexes from
// the canvas colours.
constexpr std::array<QRgb, 16> kPalette = {
    qRgb(0, 0, 0),       qRgb(0, 0, 255),     qRgb(0, 128, 0),     qRgb(0, 255, 0),
    qRgb(255, 0, 0),     qRgb(128, 0, 0),     qRgb(0, 0, 0),       qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(0, 0, 128),     qRgb(128, 128, 0),   qRgb(128, 0, 128),
    qRgb(255, 0, 0),     qRgb(0, 128, 128),   qRgb(255, 255, 0),   qRgb(255, 255, 255)};

constexpr int kMaxThickness = 255;

// Saturates instead of wrapping: 32767 + 1 stays 32767 rather than turning into -32768.
int16_t Clamp16(int v) {
  return static_cast<int16_t>(std::clamp<int>(v, std::numeric_limits<int16_t>::min(),
                                              std::numeric_limits<int16_t>::max()));
}

}  // namespace

PainterGraphicsSurface::PainterGraphicsSurface() {
  font_.setPixelSize(13);
  font_.setStyleStrategy(QFont::NoAntialias);
}

QColor PainterGraphicsSurface::StandardColour(int index) {
  // The remainder keeps the sign of the index, hence the second step: -1 gives -1, then 15, and 17
  // gives 1.
  return QColor(kPalette[static_cast<size_t>(((index % 16) + 16) % 16)]);
}

QColor PainterGraphicsSurface::PenColour() const {
  constexpr int kBlack = 0, kSecondBlack = 6, kWhite = 15;
  // The canvas colours come before `pens`, so entries 0, 6 and 15 of `pens` have no effect on
  // drawing.
  if (colour_ == kWhite) return colours_.background;
  if (colour_ == kBlack || colour_ == kSecondBlack) return colours_.ink;
  // SetColor keeps colour_ within 0..15, which makes this unchecked index valid.
  if (colours_.pens) return (*colours_.pens)[static_cast<size_t>(colour_)];
  return StandardColour(colour_);
}

void PainterGraphicsSurface::Prepare(QPainter& painter) const {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  QPen pen{PenColour()};
  if (thickness_ > 1) {
    // Wide pens are drawn solid, whatever the style their thickness names.
    pen.setWidth(thickness_);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  } else {
    pen.setWidth(1);
    // Thickness alone picks the style of a thin line: 0 is solid, 1 is dashed, and both are one
    // pixel wide.
    pen.setStyle(thickness_ == 1 ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
  }
  painter.setPen(pen);
  painter.setBrush(colours_.background);
  painter.setBackground(colours_.background);
  // The gaps of a dashed pen are painted white. Only then: the opaque mode also
  // shifts how solid outlines are rasterised.
  painter.setBackgroundMode(pen.style() == Qt::SolidLine ? Qt::TransparentMode : Qt::OpaqueMode);
  painter.setFont(font_);
}

void PainterGraphicsSurface::SetColor(int index) { colour_ = ((index % 16) + 16) % 16; }

// Style and pattern are ignored. A thickness of -3 becomes 0 (thin and solid), and 300 becomes
// 255.
void PainterGraphicsSurface::SetLineStyle(int /*style*/, uint16_t /*pattern*/, int thickness) {
  thickness_ = std::clamp(thickness, 0, kMaxThickness);
}

void PainterGraphicsSurface::MoveTo(int16_t x, int16_t y) { pen_ = QPoint(x, y); }

void PainterGraphicsSurface::LineTo(int16_t x, int16_t y) {
  StrokeLine(pen_, QPoint(x, y));
  pen_ = QPoint(x, y);
}

void PainterGraphicsSurface::StrokeLine(QPoint from, QPoint to) {
  QPainter& painter = BeginPainting();
  Prepare(painter);
  painter.drawLine(from, to);
  EndPainting();
}

void PainterGraphicsSurface::Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  MoveTo(x1, y1);
  LineTo(x2, y2);
}

void PainterGraphicsSurface::LineRel(int16_t dx, int16_t dy) {
  // The sum is made in int and then held in range, so a long relative move stops at the edge of
  // the 16-bit range.
  LineTo(Clamp16(pen_.x() + dx), Clamp16(pen_.y() + dy));
}

void PainterGraphicsSurface::Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // The corners span x1..x2-1 and y1..y2-1, as on a window canvas.
  int left = std::min<int>(x1, x2), right = std::max<int>(x1, x2);
  int top = std::min<int>(y1, y2), bottom = std::max<int>(y1, y2);
  // Corners in any order are accepted, but a box with equal x or equal y values draws nothing.
  if (right - left < 1 || bottom - top < 1) return;
  QPainter& painter = BeginPainting();
  Prepare(painter);
  // A one-pixel outline covers one pixel more than the width given: x from 10 to 20 passes width 9
  // and paints columns 10..19.
  painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
  EndPainting();
}

// Takes int because a centre plus a radius can leave the 16-bit range. A negative radius only
// swaps the sides, which are sorted here.
void PainterGraphicsSurface::DrawEllipseIn(int x1, int y1, int x2, int y2, bool filled) {
  int left = std::min(x1, x2), right = std::max(x1, x2);
  int top = std::min(y1, y2), bottom = std::max(y1, y2);
  if (right - left < 1 || bottom - top < 1) return;
  QPainter& painter = BeginPainting();
  Prepare(painter);
  // Must follow Prepare, which sets the background brush; without this a circle would clear what
  // lies inside it.
  if (!filled) painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(left, top, right - left - 1, bottom - top - 1));
  EndPainting();
}

void PainterGraphicsSurface::Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) {
  DrawEllipseIn(cx - rx, cy - ry, cx + rx, cy + ry, true);
}

void PainterGraphicsSurface::Circle(int16_t cx, int16_t cy, int16_t r) {
  DrawEllipseIn(cx - r, cy - r, cx + r, cy + r, false);
}

void PainterGraphicsSurface::TextAt(int16_t x, int16_t y, const Str255& text) {
  // Text keeps the canvas font colour; the pen colour is for lines.
  DrawText(x, y, text, colours_.ink);
}

void PainterGraphicsSurface::ColouredTextAt(int16_t x, int16_t y, const Str255& text) {
  DrawText(x, y, text, PenColour());
}

void PainterGraphicsSurface::DrawText(int16_t x, int16_t y, const Str255& text,
                                      const QColor& colour) {
  if (text.Empty()) return;
  QPainter& painter = BeginPainting();
  Prepare(painter);
  // Both settings must come after Prepare, which loads the line pen and, for solid lines, a
  // transparent background.
  painter.setPen(colour);
  painter.setBackgroundMode(Qt::OpaqueMode);
  QFontMetrics metrics(font_);
  // The caller's y is the top of the text while drawText wants the baseline: y 20 with an ascent
  // of 12 draws at 32.
  painter.drawText(QPoint(x, y + metrics.ascent()), Win1251ToQString(text));
  EndPainting();
}

int PainterGraphicsSurface::TextWidth(const Str255& text) const {
  return QFontMetrics(font_).horizontalAdvance(Win1251ToQString(text));
}

int PainterGraphicsSurface::TextHeight() const { return QFontMetrics(font_).height(); }

int PainterGraphicsSurface::TextAscent() const { return QFontMetrics(font_).ascent(); }

}  // namespace orvanta
