/*
 * Keeps the picture in a QImage and opens a painter on it for one operation at a time, with sizes
 * counted in points.
 */
#include "ui/host/qt_graphics_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvanta {

namespace {

// Keeps both sides within what GraphWidth and GraphHeight can return as int16_t.
constexpr int kMaxSide = std::numeric_limits<int16_t>::max();

}  // namespace

QtGraphicsSurface::QtGraphicsSurface(int width, int height, qreal pixelRatio) {
  Resize(width, height, pixelRatio);
}

void QtGraphicsSurface::Resize(int width, int height, qreal pixelRatio) {
  size_ = QSize(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide));
  // Written as a negation so that NaN also falls back to 1.
  if (!(pixelRatio >= 1)) pixelRatio = 1;
  // Rounds up so that no point is cut off: 691 points at 1.5 need 1036.5 pixels and get 1037.
  image_ = QImage(static_cast<int>(std::ceil(size_.width() * pixelRatio)),
                  static_cast<int>(std::ceil(size_.height() * pixelRatio)), QImage::Format_RGB32);
  image_.setDevicePixelRatio(pixelRatio);
  Clear();
}

void QtGraphicsSurface::Clear() { image_.fill(Colours().background); }

QPainter& QtGraphicsSurface::BeginPainting() {
  if (!painter_) painter_ = std::make_unique<QPainter>();
  painter_->begin(&image_);
  return *painter_;
}

void QtGraphicsSurface::EndPainting() { painter_->end(); }

int16_t QtGraphicsSurface::GraphWidth() const { return static_cast<int16_t>(size_.width()); }
int16_t QtGraphicsSurface::GraphHeight() const { return static_cast<int16_t>(size_.height()); }

}  // namespace orvanta
