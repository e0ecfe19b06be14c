#include <benchmark/benchmark.h>

#include "engine/builtins.h"
#include "engine/carried_functions.h"
#include "engine/fp_environment.h"
#include "engine/round15.h"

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

// A carried SIN or EXP as the bytecode machine computes it (double with the
// long double function where in doubt) against the long double function
// carried, over the arguments of a FOR loop: I and -I / 1E7.
template <orvanta::Function1 F, bool kCarried>
void CarriedOverLoop(benchmark::State& state) {
  orvanta::InitFloatingPoint();
  double i = 0;
  for (auto _ : state) {
    i += 1;
    const double x = F == orvanta::Function1::kExp ? -i / 1e7 : i;
    benchmark::DoNotOptimize(kCarried ? orvanta::CarriedFunction1(F, x)
                                      : orvanta::Round15(orvanta::ApplyFunction1(F, x)));
  }
}
void BM_CarriedSin(benchmark::State& state) { CarriedOverLoop<orvanta::Function1::kSin, true>(state); }
BENCHMARK(BM_CarriedSin);
void BM_LongDoubleSinCarried(benchmark::State& state) { CarriedOverLoop<orvanta::Function1::kSin, false>(state); }
BENCHMARK(BM_LongDoubleSinCarried);
void BM_CarriedExp(benchmark::State& state) { CarriedOverLoop<orvanta::Function1::kExp, true>(state); }
BENCHMARK(BM_CarriedExp);
void BM_LongDoubleExpCarried(benchmark::State& state) { CarriedOverLoop<orvanta::Function1::kExp, false>(state); }
BENCHMARK(BM_LongDoubleExpCarried);

}  // namespace
