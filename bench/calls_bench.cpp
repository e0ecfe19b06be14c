// User procedure calls run through the whole interpreter: a recursive FUNCTION
// (fib(16), 3,193 calls a run), a SUB called in a loop with three arguments, one of
// them copied back (2,000 calls a run), and a linear recursion 10,000 deep, which
// runs on the deep stack.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/fp_environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"

namespace orvanta {
namespace {

void RunCallProgram(benchmark::State& state, const std::vector<std::string>& lines, int calls) {
  InitFloatingPoint();
  RecordingHost host;
  Interpreter interpreter(&host);
  for (const std::string& line : lines) host.sourceLines.push_back(Str255(line));
  for (auto _ : state) {
    host.transcript.clear();
    interpreter.RunEditorProgram();
    if (host.transcript.empty() || interpreter.ErrorCount() > 0) state.SkipWithError("the program failed");
  }
  state.SetItemsProcessed(state.iterations() * calls);
}

void BM_RecursiveFunction(benchmark::State& state) {
  RunCallProgram(state,
                 {"FUNCTION FIB(N)", "IF N < 2 THEN", "FIB = N", "ELSE", "FIB = FIB(N - 1) + FIB(N - 2)",
                  "END IF", "END FUNCTION", "PRINT FIB(16)"},
                 3193);
}
BENCHMARK(BM_RecursiveFunction)->Unit(benchmark::kMillisecond);

void BM_SubCall(benchmark::State& state) {
  RunCallProgram(state,
                 {"SUB ADD(A, B, T)", "T = A + B", "END SUB", "S = 0", "FOR I = 1 TO 2000",
                  "CALL ADD(I, S, S)", "NEXT I", "PRINT S"},
                 2000);
}
BENCHMARK(BM_SubCall)->Unit(benchmark::kMillisecond);

void BM_DeepRecursion(benchmark::State& state) {
  RunCallProgram(state,
                 {"FUNCTION R(N)", "IF N = 0 THEN", "R = 0", "ELSE", "R = R(N - 1) + 1", "END IF",
                  "END FUNCTION", "PRINT R(10000)"},
                 10001);
}
BENCHMARK(BM_DeepRecursion)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
