// Time of one redraw of a plot across the default picture (691 columns), with a
// formula that costs next to nothing, so that the drawing itself is measured.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "plot/plotter.h"
#include "ui/host/qt_graphics_surface.h"

namespace orvanta {
namespace {

class CheapFormula : public PlotCallbacks {
 public:
  int DeclarePlotVariable(const Str255&) override { return 1; }
  double EvaluateAt(int, const Str255&, double x) override { return std::sin(x); }
  bool ArrayBounds(const Str255&, int&, int&) override { return false; }
  double ArrayElement(const Str255&, int) override { return 0; }
  Str255 FormatNumber(double value) override { return Str255(std::to_string(value)); }
  bool ErrorRaised() override { return false; }
  bool StopRequested() override { return false; }
  void ClearStopRequest() override {}
  void WriteOutput(const Str255&) override {}
};

QGuiApplication& Application() {
  static int argc = 1;
  static char name[] = "orvanta-bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
  return app;
}

void BM_ReplotOnQtPicture(benchmark::State& bench) {
  Application();
  QtGraphicsSurface surface;
  CheapFormula host;
  PlotState state;
  state.xName = "x";
  state.yName = "y";
  for (int i = 0; i < bench.range(0); ++i) state.AddItem("sin(x)", PlotItemKind::kFormula);
  Plotter plotter(state, surface, host);
  plotter.SetUpPlot(-5, 5, -1, 1);
  for (auto _ : bench) {
    surface.Clear();
    plotter.Replot();
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
  bench.SetItemsProcessed(bench.iterations() * 691 * bench.range(0));
}
BENCHMARK(BM_ReplotOnQtPicture)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
