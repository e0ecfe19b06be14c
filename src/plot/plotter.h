#pragma once
// Drawing of the plot state onto a graphics surface: setting up a new plot, the
// redraw (grid, axes, curves and data sets) and the pan, zoom and reset operations
// of the graph window's keys. A Plotter only binds the three parts together; it can
// be made for every call.

#include "plot/graphics_surface.h"
#include "plot/plot_callbacks.h"
#include "plot/plot_state.h"

namespace orvanta {

// The keys of the graph window that change the view.
enum class GraphViewChange : uint8_t {
  kPanUp,
  kPanDown,
  kPanLeft,
  kPanRight,
  kZoomIn,
  kZoomOut,
  kReset,
};

enum class PanDirection : uint8_t { kUp, kDown, kLeft, kRight };

class Plotter {
 public:
  Plotter(PlotState& state, GraphicsSurface& surface, PlotCallbacks& host)
      : state_(state), surface_(surface), host_(host) {}

  // Stores the ranges, gives the view, steps and colours their starting values and
  // draws.
  void SetUpPlot(double x1, double x2, double y1, double y2);
  // Draws the current plot.
  void Replot();

  // The graph window's keys; each redraws (the pans of a polar plot do nothing).
  // At a limit the view stays and a bell goes to the text output. A pan moves the
  // view by its pan step, panX or panY.
  void Pan(PanDirection direction);
  void ZoomIn();
  void ZoomOut();
  void ResetView();
  // One of the above, by its key.
  void Change(GraphViewChange change);

 private:
  bool Interrupted() { return host_.StopRequested() || host_.ErrorRaised(); }
  // One step of the zoom keys (in or out), with the bell at their limits.
  void Zoom(bool zoomIn);
  void DrawItem(const PlotItem& item, const PlotItem* next);
  void DrawCartesianCurve();
  void DrawPolarCurve();
  void DrawCartesianData(const Str255& first, const Str255& second);
  void DrawPolarData(const Str255& first, const Str255& second);
  void DrawMarker(int x, int y);
  void Pause();

  PlotState& state_;
  GraphicsSurface& surface_;
  PlotCallbacks& host_;
};

}  // namespace orvanta
