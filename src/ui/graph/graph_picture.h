#pragma once
// Image1 of the graph window: the picture the graphics operations draw on, shown at
// the top left of the control with a cross cursor. The picture keeps its size until
// the window sizes it to the control (a redraw, or the start of a PLOT); it is drawn
// at the screen's device pixel ratio (a fractional one rounded up to a whole ratio and
// the picture scaled down to it), so it stays sharp on a high-density screen.
// The mouse over it is passed on to the window, in the picture's points.

#include <QWidget>

#include "ui/host/qt_graphics_surface.h"

namespace orvanta {

class GraphPicture : public QWidget {
  Q_OBJECT

 public:
  explicit GraphPicture(QWidget* parent = nullptr);

  QtGraphicsSurface& Surface() { return surface_; }
  const QImage& Image() const { return surface_.Image(); }
  // Makes the picture as large as the control at the control's pixel ratio (a new
  // picture in the background colour), if it is not.
  void FitPicture();
  // The pixels a point of the picture holds each way: the screen's ratio, rounded up
  // to a whole number.
  qreal PictureRatio() const;

 signals:
  void WheelTurned(QPointF position, int angleDelta);
  void LeftPressed(QPointF position);
  // The cursor moved; `leftHeld` while the left button is down.
  void CursorMoved(QPointF position, bool leftHeld);
  void LeftReleased(QPointF position);
  void DoubleClicked();
  void CursorLeft();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // A ratio this close above a whole number counts as that number.
  static constexpr qreal kRatioTolerance = 0.01;
  QtGraphicsSurface surface_;
};

}  // namespace orvanta
