#pragma once
// The graphics operations on a QImage: the picture of the graph window, or a
// picture kept in memory. The picture may hold more pixels than it has points: at a
// device pixel ratio of 2 a picture of 691 x 459 is drawn sharp into 1382 x 918
// pixels, while the graphics operations, GraphWidth and GraphHeight still count 691
// x 459.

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

  explicit QtGraphicsSurface(int width = kDefaultWidth, int height = kDefaultHeight,
                             qreal pixelRatio = 1);

  // A new picture of this size in the background colour (held within 1..32767
  // points each way), `pixelRatio` pixels a point.
  void Resize(int width, int height, qreal pixelRatio = 1);
  // Paints the whole picture in the background colour.
  void Clear();
  const QImage& Image() const { return image_; }
  // The size in points (the size of the image when its pixel ratio is 1).
  QSize PointSize() const { return size_; }
  qreal PixelRatio() const { return image_.devicePixelRatio(); }

  int16_t GraphWidth() const override;
  int16_t GraphHeight() const override;

 protected:
  QPainter& BeginPainting() override;
  void EndPainting() override;

 private:
  QImage image_;
  QSize size_;
  std::unique_ptr<QPainter> painter_;  // made at the first operation
};

}  // namespace orvanta
