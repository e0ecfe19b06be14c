// FOR loops run through the whole interpreter: counting by one, by a STEP written
// as a number, and by a STEP held in a variable (evaluated at every test). Each
// iteration of the benchmark runs the program once: 10,000 passes of the loop.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/fp_environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"

namespace orvanta {
namespace {

void RunLoopProgram(benchmark::State& state, const std::vector<std::string>& lines) {
  InitFloatingPoint();
  RecordingHost host;
  Interpreter interpreter(&host);
  for (const std::string& line : lines) host.sourceLines.push_back(Str255(line));
  for (auto _ : state) {
    host.transcript.clear();
    interpreter.RunEditorProgram();
    if (host.transcript.empty()) state.SkipWithError("the program printed nothing");
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}

void BM_ForLoop(benchmark::State& state) {
  RunLoopProgram(state, {"S = 0", "FOR I = 1 TO 10000", "S = S + I", "NEXT I", "PRINT S"});
}
BENCHMARK(BM_ForLoop)->Unit(benchmark::kMillisecond);

void BM_ForLoopStep(benchmark::State& state) {
  RunLoopProgram(state, {"S = 0", "FOR I = 2 TO 20000 STEP 2", "S = S + I", "NEXT I", "PRINT S"});
}
BENCHMARK(BM_ForLoopStep)->Unit(benchmark::kMillisecond);

void BM_ForLoopComputedStep(benchmark::State& state) {
  RunLoopProgram(state, {"S = 0", "D = -2", "FOR I = 20000 TO 2 STEP D", "S = S + I", "NEXT I",
                         "PRINT S"});
}
BENCHMARK(BM_ForLoopComputedStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
