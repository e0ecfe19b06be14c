#include "ui/graph/graph_picture.h"

#include <QPaintEvent>
#include <QPainter>

namespace orvanta {

GraphPicture::GraphPicture(QWidget* parent) : QWidget(parent) {
  setObjectName("Image1");
  setCursor(Qt::CrossCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void GraphPicture::FitPicture() {
  if (surface_.Image().size() != size()) surface_.Resize(width(), height());
}

void GraphPicture::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect area = event->rect();
  painter.drawImage(area.topLeft(), surface_.Image(), area);
  // What the picture does not cover (the control grew, no redraw yet) is background.
  const QRegion uncovered = QRegion(area) - QRegion(surface_.Image().rect());
  for (const QRect& r : uncovered) painter.fillRect(r, Qt::white);
}

}  // namespace orvanta
