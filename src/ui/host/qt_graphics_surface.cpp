#include "ui/host/qt_graphics_surface.h"

#include <algorithm>
#include <limits>

namespace orvanta {

namespace {

constexpr int kMaxSide = std::numeric_limits<int16_t>::max();

}  // namespace

QtGraphicsSurface::QtGraphicsSurface(int width, int height) { Resize(width, height); }

void QtGraphicsSurface::Resize(int width, int height) {
  image_ = QImage(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide),
                  QImage::Format_RGB32);
  Clear();
}

void QtGraphicsSurface::Clear() { image_.fill(Qt::white); }

QPainter& QtGraphicsSurface::BeginPainting() {
  if (!painter_) painter_ = std::make_unique<QPainter>();
  painter_->begin(&image_);
  return *painter_;
}

void QtGraphicsSurface::EndPainting() { painter_->end(); }

int16_t QtGraphicsSurface::GraphWidth() const { return static_cast<int16_t>(image_.width()); }
int16_t QtGraphicsSurface::GraphHeight() const { return static_cast<int16_t>(image_.height()); }

}  // namespace orvanta
