// Time of the graph window's redraws of one curve of 691 samples, as the user starts
// them: a pan key (Left and Right in turn), a resize (between two sizes) and one
// frame of a drag with the left button (the cursor moving between two places). The
// window is wired to a real calculator whose engine evaluates the formula once per
// column; each redraw opens and closes the progress window and lets the toolkit
// process pending events every 32 samples, as on the desktop. A redraw should stay
// well below one frame (16 ms). QT_SCALE_FACTOR=2 measures them at twice the pixels.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <memory>

#include "qt_application.h"
#include "engine/fp_environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/graph_window.h"

namespace orvanta {
namespace {

// The interpreter's host as the desktop binds it to the graph window.
class GraphHost : public RecordingHost {
 public:
  explicit GraphHost(TForm3& window) : window_(window) {}
  GraphicsSurface* Graphics() override { return window_.Graphics(); }
  void ShowGraphWindow() override { window_.ShowGraphWindow(); }
  void LockGraphics() override { window_.LockGraphics(); }
  void UnlockGraphics() override { window_.UnlockGraphics(); }
  void RefreshGraphics() override { window_.RefreshGraphics(); }
  void FocusGraphWindow() override { window_.FocusGraphWindow(); }
  std::unique_ptr<PlotProgress> CreatePlotProgress(bool* stopFlag) override {
    return window_.CreatePlotProgress(stopFlag);
  }
  void ProcessPendingEvents() override { QApplication::processEvents(); }

 private:
  TForm3& window_;
};

// Made before the window: widgets need the application.
struct ApplicationFirst {
  ApplicationFirst() { BenchApplication(); }
};

struct GraphRig {
  GraphRig() : host(window), interpreter(&host) {
    InitFloatingPoint();
    interpreter.StartCalculator();
    window.SetInterpreter(&interpreter);
    window.SetBusyFlag(&busy);
    window.SetBusyCallback([this](bool on) {
      busy = on;
      window.ShowBusy(on);
    });
    busy = true;
    interpreter.ExecuteCommandLine("plot(sin(x),x=-5..5,y=-1..1)");
    busy = false;
    QApplication::processEvents();
  }
  ~GraphRig() { window.SetInterpreter(nullptr); }

  ApplicationFirst application;
  bool busy = false;
  TForm3 window;
  GraphHost host;
  Interpreter interpreter;
};

void BM_GraphWindowPanKey(benchmark::State& bench) {
  GraphRig rig;
  bool left = true;
  for (auto _ : bench) {
    rig.window.FormKeyDown(left ? Qt::Key_Left : Qt::Key_Right, Qt::NoModifier);
    left = !left;
    QApplication::processEvents();
  }
  if (rig.interpreter.Plot().PlotFailed || !rig.host.transcript.empty())
    bench.SkipWithError("the plot failed");
}
BENCHMARK(BM_GraphWindowPanKey)->Unit(benchmark::kMillisecond);

void SendMouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
               Qt::MouseButtons held) {
  QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// One frame of a drag: the cursor moves with the button held and the view follows.
// Should stay within a frame of a 60 Hz screen (16 ms).
void BM_GraphWindowDragFrame(benchmark::State& bench) {
  GraphRig rig;
  QWidget* picture = rig.window.Image1;
  SendMouse(picture, QEvent::MouseButtonPress, QPointF(346, 230), Qt::LeftButton, Qt::LeftButton);
  bool right = true;
  for (auto _ : bench) {
    SendMouse(picture, QEvent::MouseMove, QPointF(right ? 356 : 346, 230), Qt::NoButton,
              Qt::LeftButton);
    right = !right;
    QApplication::processEvents();
  }
  // 69 points to the right: the view one unit to the left at the default width (a
  // screen too small for it, QT_SCALE_FACTOR=2 offscreen, gives a narrower picture).
  SendMouse(picture, QEvent::MouseMove, QPointF(415, 230), Qt::NoButton, Qt::LeftButton);
  SendMouse(picture, QEvent::MouseButtonRelease, QPointF(415, 230), Qt::LeftButton, Qt::NoButton);
  const PlotState& plot = rig.interpreter.Plot();
  const double shifted = -5 - 69.0 * 10 / (plot.width - plot.left);
  if (std::abs(plot.xMin - shifted) > 1e-9) bench.SkipWithError("the drag did not pan");
}
BENCHMARK(BM_GraphWindowDragFrame)->Unit(benchmark::kMillisecond);

void BM_GraphWindowResize(benchmark::State& bench) {
  GraphRig rig;
  const QSize sizes[] = {rig.window.size(), rig.window.size() - QSize(1, 1)};
  int next = 1;
  for (auto _ : bench) {
    rig.window.resize(sizes[next]);
    next = 1 - next;
    QApplication::processEvents();
  }
  if (rig.window.Image1->Image().width() < 680) bench.SkipWithError("the picture was not resized");
}
BENCHMARK(BM_GraphWindowResize)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
