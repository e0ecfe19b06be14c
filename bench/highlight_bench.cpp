// Opening a program of 10,000 lines in the editor with BASIC highlighting: the span
// finder alone, and the whole text set into a shown editor with the highlighter
// attached (layout and colouring of every line), beside the same without colouring.

#include <benchmark/benchmark.h>

#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include "qt_application.h"
#include "ui/app/basic_highlighter.h"
#include "ui/logic/highlight_spans.h"

namespace orvanta {
namespace {

constexpr int kProgramLines = 10000;

// A program of typical lines: loops, conditions, output, procedures, comments.
QString SampleProgram() {
  static const char* const kLines[] = {
      "' Таблица значений функции",
      "DEFDBL A-Z",
      "SUB Table(a, b, n)",
      "  LOCAL i, x",
      "  FOR i = 0 TO n",
      "    x = a + (b - a) * i / n",
      "    IF ABS(x) < 1E-12 THEN x = 0",
      "    PRINT USING \"##.###\"; x, SIN(x) * EXP(-x / 2), LOG10(1 + x * x)",
      "  NEXT i",
      "END SUB",
      "y = 2.5 * COS(PI / 6) + SQR(17) MOD 3: REM смешанная строка",
      "WHILE y > 0.001 AND NOT done: y = y / 2: WEND",
  };
  QStringList lines;
  lines.reserve(kProgramLines);
  for (int i = 0; i < kProgramLines; ++i)
    lines << QString::fromUtf8(kLines[static_cast<size_t>(i) % std::size(kLines)]);
  return lines.join(QLatin1Char('\n'));
}

void BM_HighlightSpansOfAProgram(benchmark::State& bench) {
  const QString program = SampleProgram();
  const QStringList lines = program.split(QLatin1Char('\n'));
  std::vector<HighlightSpan> spans;
  for (auto _ : bench) {
    size_t total = 0;
    for (const QString& line : lines) {
      FindHighlightSpans(std::u16string_view(reinterpret_cast<const char16_t*>(line.utf16()),
                                             static_cast<size_t>(line.size())),
                         spans);
      total += spans.size();
    }
    benchmark::DoNotOptimize(total);
  }
  bench.SetItemsProcessed(bench.iterations() * kProgramLines);
}
BENCHMARK(BM_HighlightSpansOfAProgram)->Unit(benchmark::kMillisecond);

// The editor as the main window shows it: a shown QPlainTextEdit, the text set at once,
// then the first paint.
void OpenProgram(benchmark::State& bench, bool highlighted) {
  BenchApplication();
  const QString program = SampleProgram();
  for (auto _ : bench) {
    QPlainTextEdit editor;
    editor.resize(622, 401);
    editor.show();
    if (highlighted) new BasicHighlighter(editor.document());
    editor.setPlainText(program);
    QApplication::processEvents();
    benchmark::DoNotOptimize(editor.document()->blockCount());
  }
  bench.SetItemsProcessed(bench.iterations() * kProgramLines);
}

void BM_OpenHighlightedProgram(benchmark::State& bench) { OpenProgram(bench, true); }
BENCHMARK(BM_OpenHighlightedProgram)->Unit(benchmark::kMillisecond);

void BM_OpenPlainProgram(benchmark::State& bench) { OpenProgram(bench, false); }
BENCHMARK(BM_OpenPlainProgram)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
