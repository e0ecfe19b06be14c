#include "ui/graph/graph_picture.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

namespace orvanta {

GraphPicture::GraphPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("Image1");
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
  setMouseTracking(true);  // the position readout follows the cursor
}

void GraphPicture::FitPicture() {
  const qreal ratio = devicePixelRatioF();
  if (surface_.PointSize() != size() || surface_.PixelRatio() != ratio)
    surface_.Resize(width(), height(), ratio);
}

void GraphPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  const qreal ratio = surface_.PixelRatio();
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
