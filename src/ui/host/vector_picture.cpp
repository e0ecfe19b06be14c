#include "ui/host/svg_picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <functional>
#include <limits>

#include "ui/host/painter_graphics_surface.h"
#include "ui/host/win1251_text.h"

namespace orvanta {

namespace {

// The graphics operations on one painter that stays open over the whole document.
class SvgGraphicsSurface : public PainterGraphicsSurface {
 public:
  SvgGraphicsSurface(QPainter& painter, QSize size) : painter_(painter), size_(size) {}

  void TextAt(int16_t x, int16_t y, const Str255& text) override {
    // The generator leaves the background of text out; the canvas paints it white.
    if (text.Empty()) return;
    QFontMetrics metrics(Font());
    const QRect box(x, y, metrics.horizontalAdvance(Win1251ToQString(text)), metrics.height());
    painter_.fillRect(box, Qt::white);
    PainterGraphicsSurface::TextAt(x, y, text);
  }
  int16_t GraphWidth() const override { return Side(size_.width()); }
  int16_t GraphHeight() const override { return Side(size_.height()); }

 protected:
  QPainter& BeginPainting() override { return painter_; }
  void EndPainting() override {}

 private:
  static int16_t Side(int v) {
    return static_cast<int16_t>(std::min<int>(v, std::numeric_limits<int16_t>::max()));
  }

  QPainter& painter_;
  QSize size_;
};

// Renders the SVG document into memory with `paint`, then writes the file.
bool WriteSvg(const QString& fileName, QSize size, const std::function<void(QPainter&)>& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(size);
  generator.setViewBox(QRect(QPoint(0, 0), size));
  generator.setTitle(QStringLiteral("Orvanta"));
  {
    QPainter painter;
    if (!painter.begin(&generator)) return false;
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    paint(painter);
    painter.end();
  }
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(buffer.data()) != buffer.data().size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace

bool WriteSvgFile(const QString& fileName, QSize size, const VectorPainting& draw) {
  return WriteSvg(fileName, size, [&](QPainter& painter) {
    // Lines of one pixel lie on the middle of their pixels, as on the picture.
    painter.translate(0.5, 0.5);
    SvgGraphicsSurface surface(painter, size);
    if (draw) draw(surface);
  });
}

bool WriteSvgImageFile(const QString& fileName, const QImage& image) {
  if (image.isNull()) return false;
  return WriteSvg(fileName, image.size(),
                  [&](QPainter& painter) { painter.drawImage(QPoint(0, 0), image); });
}

}  // namespace orvanta
