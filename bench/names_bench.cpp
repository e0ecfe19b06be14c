// Creating many variables: a program of N assignments, each to a name not seen
// before (V1 = 1 ... VN = N), run whole, and the same as N calculator commands
// (v1=1; ... vN=N;). A lookup that cost more with every name already made would
// make these grow with the square of N.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/fp_environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"

namespace orvanta {
namespace {

void BM_AssignmentsToNewNames(benchmark::State& state) {
  InitFloatingPoint();
  RecordingHost host;
  Interpreter interpreter(&host);
  const int count = static_cast<int>(state.range(0));
  for (int k = 1; k <= count; ++k) {
    host.sourceLines.push_back(Str255("V" + std::to_string(k) + " = " + std::to_string(k)));
  }
  host.sourceLines.push_back(Str255("PRINT V1 + V" + std::to_string(count)));
  for (auto _ : state) {
    host.transcript.clear();
    interpreter.RunEditorProgram();
    if (host.transcript.empty()) state.SkipWithError("the program printed nothing");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_AssignmentsToNewNames)->Arg(10)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)
    ->Unit(benchmark::kMillisecond);

void BM_CommandsToNewNames(benchmark::State& state) {
  InitFloatingPoint();
  RecordingHost host;
  Interpreter interpreter(&host);
  const int count = static_cast<int>(state.range(0));
  std::vector<Str255> commands;
  for (int k = 1; k <= count; ++k) {
    commands.push_back(Str255("v" + std::to_string(k) + "=" + std::to_string(k) + ";"));
  }
  for (auto _ : state) {
    interpreter.StartCalculator();
    for (const Str255& command : commands) interpreter.ExecuteCommandLine(command);
    if (interpreter.HasError() || !host.reportedErrors.empty()) state.SkipWithError("a command failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CommandsToNewNames)->Arg(10)->Arg(4000)->Arg(8000)->Arg(16000)->Arg(32000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
