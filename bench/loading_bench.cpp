// Loading a program file of 100 000 lines: reading, joining, normalising and
// splitting every line into stored statements.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/fp_environment.h"
#include "engine/name_tables.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"

namespace orvanta {
namespace {

constexpr int kProgramLines = 100000;

// A program of everyday lines, written once per run of the benchmark.
std::string WriteProgram(bool utf8) {
  // The process id keeps benchmarks running at the same time apart, and the suffix separates the
  // plain file from the UTF-8 one.
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("orvanta_loading_bench_" + std::to_string(::getpid()) + (utf8 ? "_utf8.bas" : ".bas")))
                               .string();
  // Binary mode keeps the CR LF written below exactly as given; trunc discards a file left under
  // the same name.
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  const char* lines[] = {
      "X = X + 1 ' count",
      "IF X > 5 THEN Y = 2 ELSE Y = 3",
      "PRINT X; Y, \"total\"",
      "WHILE Y < 10: Y = Y + SIN(X) * 2: WEND",
      "Z = (X + Y) / 2 + _",
      "  SQR(ABS(X - Y))",
  };
  // 100000 is 16666 * 6 + 4, so the last line written is lines[3], the WHILE row. The file
  // therefore never ends on the row with the trailing underscore, whose continuation must follow
  // it.
  for (int i = 0; i < kProgramLines; ++i) {
    file << lines[i % 6];
    if (utf8 && i % 6 == 2) file << " ' \xD0\xB8\xD1\x82\xD0\xBE\xD0\xB3";  // a Cyrillic comment
    file << "\r\n";
  }
  // The stream closes as the function returns, which flushes the file before the caller loads it.
  return path;
}

void LoadProgram(benchmark::State& state, bool utf8) {
  InitFloatingPoint();
  const std::string path = WriteProgram(utf8);
  RecordingHost host;
  Interpreter interpreter(&host);
  interpreter.SetCalculatorMode(false);
  SelectProgramDialect();
  for (auto _ : state) {
    // Clearing what the previous pass left is kept out of the measured time.
    state.PauseTiming();
    interpreter.ClearError();
    interpreter.ResetRunState();
    host.transcript.clear();
    host.screen.clear();
    state.ResumeTiming();
    interpreter.LoadProgramFile(Str255(path));
    benchmark::DoNotOptimize(interpreter.LineCount());
  }
  if (interpreter.HasError()) state.SkipWithError("the program did not load");
  // Counts stored rows, not file lines: continued lines are joined and lines with colons are
  // split.
  state.counters["rows"] = interpreter.LineCount();
  state.SetItemsProcessed(state.iterations() * kProgramLines);
  // Removed only after the loop, because each pass reads the same file again.
  std::filesystem::remove(path);
}

void BM_LoadProgramFile(benchmark::State& state) { LoadProgram(state, false); }
BENCHMARK(BM_LoadProgramFile)->Unit(benchmark::kMillisecond);

void BM_LoadUtf8ProgramFile(benchmark::State& state) { LoadProgram(state, true); }
BENCHMARK(BM_LoadUtf8ProgramFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
