#include "ui/graph/graph_picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace orvanta {

GraphPicture::GraphPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("Image1");
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);  // the position readout follows the cursor
}

qreal GraphPicture::PictureRatio() const {
  // A fractional ratio (1.25, 1.5) would put the text and the lines of a point on
  // pixels of their own choice: the minus of "-4" then falls on the row of the x axis
  // and is drawn over. The picture is drawn at the next whole ratio and scaled down.
  return std::ceil(devicePixelRatioF() - kRatioTolerance);
}

void GraphPicture::FitPicture() {
  const qreal ratio = PictureRatio();
  if (surface_.PointSize() != size() || surface_.PixelRatio() != ratio)
    surface_.Resize(width(), height(), ratio);
}

void GraphPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const qreal ratio = surface_.PixelRatio();
  if (ratio != devicePixelRatioF()) painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(area), surface_.Image(),
                    QRectF(area.x() * ratio, area.y() * ratio, area.width() * ratio,
                           area.height() * ratio));
  // What the picture does not cover (the control grew, no redraw yet) is background.
  const QRegion uncovered = QRegion(area) - QRegion(QRect(QPoint(0, 0), surface_.PointSize()));
  for (const QRect& r : uncovered) painter.fillRect(r, surface_.Colours().background);
}

void GraphPicture::wheelEvent(QWheelEvent* event) {
  emit WheelTurned(event->position(), event->angleDelta().y());
  event->accept();
}

void GraphPicture::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit LeftPressed(event->position());
  event->accept();
}

void GraphPicture::mouseMoveEvent(QMouseEvent* event) {
  emit CursorMoved(event->position(), event->buttons().testFlag(Qt::LeftButton));
  event->accept();
}

void GraphPicture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit LeftReleased(event->position());
  event->accept();
}

void GraphPicture::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit DoubleClicked();
  event->accept();
}

void GraphPicture::leaveEvent(QEvent* event) {
  emit CursorLeft();
  QWidget::leaveEvent(event);
}

}  // namespace orvanta
