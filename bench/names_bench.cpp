// Creating many variables: a program of N assignments, each to a name not seen
// before (V1 = 1 ... VN = N), run whole, and the same as N calculator commands
// (v1=1; ... vN=N;); and programs whose every assignment to a new name calls a
// FUNCTION or a SUB, whose frame opens above all the names made so far. A lookup
// that cost more with every name already made would make these grow with the
// square of N.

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

// callFunction: V1 = F(1) ... (F reads a variable of the program); else V1 = 1,
// CALL S(V1) ...
void AssignmentsWithCalls(benchmark::State& state, bool callFunction) {
  InitFloatingPoint();
  RecordingHost host;
  Interpreter interpreter(&host);
  const int count = static_cast<int>(state.range(0));
  for (const char* line : callFunction ? std::vector<const char*>{"N = 1", "FUNCTION F(X)", "F = X + N", "END FUNCTION"}
                                       : std::vector<const char*>{"SUB S(A)", "A = A + 1", "END SUB"}) {
    host.sourceLines.push_back(Str255(line));
  }
  for (int k = 1; k <= count; ++k) {
    const std::string name = "V" + std::to_string(k);
    if (callFunction) {
      host.sourceLines.push_back(Str255(name + " = F(" + std::to_string(k) + ")"));
    } else {
      host.sourceLines.push_back(Str255(name + " = " + std::to_string(k)));
      host.sourceLines.push_back(Str255("CALL S(" + name + ")"));
    }
  }
  host.sourceLines.push_back(Str255("PRINT V1 + V" + std::to_string(count)));
  for (auto _ : state) {
    host.transcript.clear();
    interpreter.RunEditorProgram();
    if (host.transcript.empty() || !host.reportedErrors.empty()) state.SkipWithError("the program failed");
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_FunctionCallsAmongNewNames(benchmark::State& state) { AssignmentsWithCalls(state, true); }
BENCHMARK(BM_FunctionCallsAmongNewNames)->Arg(10)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

void BM_SubCallsAmongNewNames(benchmark::State& state) { AssignmentsWithCalls(state, false); }
BENCHMARK(BM_SubCallsAmongNewNames)->Arg(10)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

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
