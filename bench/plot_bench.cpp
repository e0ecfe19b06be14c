// Time of one redraw of a plot across the default picture (691 columns), with a
// formula that costs next to nothing, so that the drawing itself is measured; and of
// a whole PLOT statement of the calculator, whose formula the engine evaluates once
// per column.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "qt_application.h"
#include "engine/fp_environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"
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

QGuiApplication& Application() { return BenchApplication(); }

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

// The statement as the calculator runs it: stored, parsed, the picture cleared, the
// grid drawn and the formula evaluated by the engine for each of the 691 columns.
void BM_PlotStatementThroughTheCalculator(benchmark::State& bench) {
  Application();
  InitFloatingPoint();
  QtGraphicsSurface surface;
  RecordingHost host;
  host.graphics = &surface;
  Interpreter interpreter(&host);
  interpreter.StartCalculator();
  const Str255 commands[] = {"plot(sin(x),x=-5..5,y=-1..1)",
                             "plot((sin(x),cos(x)),x=-5..5,y=-1..1)",
                             "plot(x^3-2*x+sqrt(abs(x))/(1+x^2),x=-5..5,y=-10..10)"};
  const Str255& command = commands[bench.range(0)];
  const int storedLines = interpreter.LineCount();
  for (auto _ : bench) {
    interpreter.ExecuteCommandLine(command);
    bench.PauseTiming();
    // Each command stays in the store; the next one starts from the same store.
    interpreter.DeleteLines(storedLines + 1, interpreter.LineCount());
    bench.ResumeTiming();
  }
  if (!host.transcript.empty()) bench.SkipWithError(host.transcript.c_str());
  if (interpreter.Plot().ItemCount() == 0 || !interpreter.Plot().items[0].Accepted())
    bench.SkipWithError("the formula was refused");
}
BENCHMARK(BM_PlotStatementThroughTheCalculator)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
