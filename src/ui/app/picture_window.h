#pragma once
// A plain window showing the interpreter's picture: the graph window of a document
// until the full graph window takes its place.

#include <QWidget>
#include <memory>

#include "ui/app/graph_link.h"
#include "ui/host/qt_graphics_surface.h"

namespace orvanta {

class PictureWindow : public QWidget, public GraphLink {
  Q_OBJECT
 public:
  explicit PictureWindow(QWidget* owner);

  QtGraphicsSurface& Picture() { return surface_; }

  GraphicsSurface* Surface() override { return &surface_; }
  void ShowWindow() override;
  void FocusWindow() override;
  void Refresh() override { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QtGraphicsSurface surface_;
};

}  // namespace orvanta
