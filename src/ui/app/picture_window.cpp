/*
 * Paints the surface's image unscaled from the top left corner of a top-level window, which is
 * fixed at the surface's default size.
 */
#include "ui/app/picture_window.h"

#include <QPainter>

namespace orvanta {

PictureWindow::PictureWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
  setWindowTitle(QStringLiteral("Orvanta- График"));
  setFixedSize(QtGraphicsSurface::kDefaultWidth, QtGraphicsSurface::kDefaultHeight);
}

void PictureWindow::ShowWindow() {
  show();
  raise();
}

void PictureWindow::FocusWindow() {
  // A hidden window stays hidden.
  if (isVisible()) activateWindow();
}

void PictureWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.drawImage(0, 0, surface_.Image());
}

}  // namespace orvanta
