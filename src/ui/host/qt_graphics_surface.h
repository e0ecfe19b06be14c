#pragma once
// The graphics operations on a QImage: the picture of the graph window, or a
// picture kept in memory.

#include <QImage>
#include <QPainter>
#include <memory>

#include "ui/host/painter_graphics_surface.h"

namespace orvanta {

class QtGraphicsSurface : public PainterGraphicsSurface {
 public:
  // The graph window's client area.
  static constexpr int kDefaultWidth = 691;
  static constexpr int kDefaultHeight = 459;

  explicit QtGraphicsSurface(int width = kDefaultWidth, int height = kDefaultHeight);

  // A new white picture of this size (held within 1..32767 pixels each way).
  void Resize(int width, int height);
  // Paints the whole picture white.
  void Clear();
  const QImage& Image() const { return image_; }

  int16_t GraphWidth() const override;
  int16_t GraphHeight() const override;

 protected:
  QPainter& BeginPainting() override;
  void EndPainting() override;

 private:
  QImage image_;
  std::unique_ptr<QPainter> painter_;  // made at the first operation
};

}  // namespace orvanta
