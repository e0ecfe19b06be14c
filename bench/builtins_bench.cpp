#include <benchmark/benchmark.h>

#include "engine/builtins.h"

namespace {

// Dispatch by name happens at every function call the evaluator makes; the
// names span the first and last cases of the dispatch and a miss.
void BM_ApplyFunction1ByName(benchmark::State& state) {
  const orvanta::Str255 names[] = {"sin", "TANH", "\xC4", "arctan", "floor", "LOG10", "nosuch"};
  double x = 0.5;
  for (auto _ : state) {
    for (const auto& name : names) {
      benchmark::DoNotOptimize(orvanta::ApplyFunction1(name, x, true));
    }
  }
  state.SetItemsProcessed(state.iterations() * 7);
}
BENCHMARK(BM_ApplyFunction1ByName);

void BM_Power(benchmark::State& state) {
  double base = 1.7;
  for (auto _ : state) benchmark::DoNotOptimize(orvanta::Power(base, 3.3));
}
BENCHMARK(BM_Power);

}  // namespace
