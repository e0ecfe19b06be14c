// Building a text of N characters by "+" and reading it back with MID$, run whole
// as a program. Were a text copied at every append or read, the time would grow
// with the square of N.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/fp_environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"

namespace orvanta {
namespace {

void BM_TextBuiltAndReadBack(benchmark::State& state) {
  InitFloatingPoint();
  RecordingHost host;
  Interpreter interpreter(&host);
  const std::string count = std::to_string(state.range(0));
  const std::vector<std::string> lines = {
      "S$ = \"\"", "FOR I = 1 TO " + count, "S$ = S$ + CHR$(65 + I MOD 26)", "NEXT", "C = 0",
      "FOR I = 1 TO LEN(S$)", "IF MID$(S$, I, 1) = \"A\" THEN C = C + 1", "NEXT", "PRINT LEN(S$); C"};
  for (const std::string& line : lines) {
    host.sourceLines.push_back(Str255(line));
  }
  for (auto _ : state) {
    host.transcript.clear();
    interpreter.RunEditorProgram();
    if (host.transcript.empty() || !host.reportedErrors.empty()) state.SkipWithError("the program failed");
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TextBuiltAndReadBack)->Arg(1000)->Arg(10000)->Arg(20000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
