#pragma once
// Image1 of the graph window: the picture the graphics operations draw on, shown at
// the top left of the control with a cross cursor. The picture keeps its size until
// the window sizes it to the control (a redraw, or the start of a PLOT).

#include <QWidget>

#include "ui/host/qt_graphics_surface.h"

namespace orvanta {

class GraphPicture : public QWidget {
  Q_OBJECT

 public:
  explicit GraphPicture(QWidget* parent = nullptr);

  QtGraphicsSurface& Surface() { return surface_; }
  const QImage& Image() const { return surface_.Image(); }
  // Makes the picture as large as the control (a new white picture), if it is not.
  void FitPicture();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QtGraphicsSurface surface_;
};

}  // namespace orvanta
