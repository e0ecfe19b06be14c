// Output into the command window widget: PRINT lines appended by the interpreter, and
// the command cycle of Enter with a one-line result.

#include <benchmark/benchmark.h>

#include "qt_application.h"
#include "ui/app/command_window_widget.h"

namespace orvanta {
namespace {

// Lines written as PRINT writes them, into a window that is shown: the cost per line
// stays the same however long the transcript grows.
void BM_WriteLines(benchmark::State& state) {
  BenchApplication();
  const int lines = static_cast<int>(state.range(0));
  const Str255 line = "x =  3.14159265358979       y =  2.71828182845905";
  for (auto _ : state) {
    TMemo_Calc widget;
    widget.resize(600, 400);
    widget.show();
    widget.Logic().prompt = "> ";
    widget.Logic().StartInput();
    for (int i = 0; i < lines; ++i) widget.Logic().WriteLine(line);
    QApplication::processEvents();  // the repaint that shows the end
    benchmark::DoNotOptimize(widget.document()->blockCount());
  }
  state.SetItemsProcessed(state.iterations() * lines);
}
BENCHMARK(BM_WriteLines)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

// One command typed with Enter and answered with one line, in a long transcript.
void BM_CommandCycleInLongTranscript(benchmark::State& state) {
  BenchApplication();
  TMemo_Calc widget;
  widget.resize(600, 400);
  widget.show();
  CommandWindow& window = widget.Logic();
  window.prompt = "> ";
  window.OnCommand = [&window](const Str255&) { window.WriteLine("ans =  5"); };
  window.StartInput();
  for (int i = 0; i < 10000; ++i) window.WriteLine("earlier output");
  window.StartInput();
  for (auto _ : state) {
    window.Control().InsertAtCaret("2+3");
    window.KeyPress(13);
  }
}
BENCHMARK(BM_CommandCycleInLongTranscript)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvanta
