#include "ui/host/vector_picture.h"

#include <QBuffer>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <functional>
#include <limits>
#include <memory>

#include "ui/host/painter_graphics_surface.h"
#include "ui/host/win1251_text.h"

namespace orvanta {

namespace {

// The graphics operations on one painter that stays open over the whole document.
// Lines are gathered into one path while the pen stays the same and nothing else is
// drawn; any other operation (or the end) strokes the path first, so that what is
// drawn later still covers it.
class DocumentGraphicsSurface : public PainterGraphicsSurface {
 public:
  DocumentGraphicsSurface(QPainter& painter, QSize size) : painter_(painter), size_(size) {}

  void TextAt(int16_t x, int16_t y, const Str255& text) override {
    PaintTextBackground(x, y, text);
    PainterGraphicsSurface::TextAt(x, y, text);
  }
  void ColouredTextAt(int16_t x, int16_t y, const Str255& text) override {
    PaintTextBackground(x, y, text);
    PainterGraphicsSurface::ColouredTextAt(x, y, text);
  }
  int16_t GraphWidth() const override { return Side(size_.width()); }
  int16_t GraphHeight() const override { return Side(size_.height()); }

  // Strokes the lines gathered last.
  void Flush() {
    if (path_.elementCount() == 0) return;
    Prepare(painter_);
    painter_.setPen(pathPen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path_);
    path_ = QPainterPath();
  }

 protected:
  QPainter& BeginPainting() override {
    Flush();
    return painter_;
  }
  void EndPainting() override {}
  void StrokeLine(QPoint from, QPoint to) override {
    Prepare(painter_);
    const QPen pen = painter_.pen();
    if (path_.elementCount() > 0 && pen != pathPen_) Flush();
    if (path_.elementCount() == 0) pathPen_ = pen;
    if (path_.elementCount() == 0 || path_.currentPosition() != QPointF(from)) path_.moveTo(from);
    path_.lineTo(to);
  }

 private:
  static int16_t Side(int v) {
    return static_cast<int16_t>(std::min<int>(v, std::numeric_limits<int16_t>::max()));
  }
  // The generators leave the background of text out; the canvas paints it.
  void PaintTextBackground(int16_t x, int16_t y, const Str255& text) {
    if (text.Empty()) return;
    Flush();
    QFontMetrics metrics(Font());
    const QRect box(x, y, metrics.horizontalAdvance(Win1251ToQString(text)), metrics.height());
    painter_.fillRect(box, Colours().background);
  }

  QPainter& painter_;
  QSize size_;
  QPainterPath path_;
  QPen pathPen_;
};

// The paint device of a document written into `buffer`.
std::unique_ptr<QPaintDevice> DocumentDevice(VectorFormat format, QBuffer& buffer, QSize size) {
  if (format == VectorFormat::kPdf) {
    auto pdf = std::make_unique<QPdfWriter>(&buffer);
    pdf->setCreator(QStringLiteral("Orvanta"));
    pdf->setTitle(QStringLiteral("Orvanta"));
    // One point a pixel: the page is as large as the picture.
    pdf->setResolution(72);
    pdf->setPageLayout(QPageLayout(QPageSize(QSizeF(size), QPageSize::Point),
                                   QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return pdf;
  }
  auto svg = std::make_unique<QSvgGenerator>();
  svg->setOutputDevice(&buffer);
  svg->setSize(size);
  svg->setViewBox(QRect(QPoint(0, 0), size));
  svg->setTitle(QStringLiteral("Orvanta"));
  return svg;
}

// Renders the document into memory with `paint`, then writes the file.
bool WriteDocument(VectorFormat format, const QString& fileName, QSize size,
                   const std::function<void(QPainter&)>& paint) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  {
    const std::unique_ptr<QPaintDevice> device = DocumentDevice(format, buffer, size);
    QPainter painter;
    if (!painter.begin(device.get())) return false;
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

bool WriteVectorFile(VectorFormat format, const QString& fileName, QSize size,
                     const VectorPainting& draw) {
  return WriteDocument(format, fileName, size, [&](QPainter& painter) {
    // Lines of one pixel lie on the middle of their pixels, as on the picture.
    painter.translate(0.5, 0.5);
    DocumentGraphicsSurface surface(painter, size);
    if (draw) draw(surface);
    surface.Flush();
  });
}

bool WriteVectorImageFile(VectorFormat format, const QString& fileName, const QImage& image) {
  if (image.isNull()) return false;
  return WriteDocument(format, fileName, image.deviceIndependentSize().toSize(),
                       [&](QPainter& painter) { painter.drawImage(QPoint(0, 0), image); });
}

}  // namespace orvanta
