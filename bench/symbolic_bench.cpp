#include <benchmark/benchmark.h>

#include <string>

#include "symbolic/differentiate.h"
#include "symbolic/simplify.h"

namespace {

// A derivative as DIFF prints it: differentiate, then tidy.
void BM_DifferentiateAndSimplify(benchmark::State& state) {
  const orvanta::Str255 formula("x*sin(x)^2/(1+x^2)-exp(-x)*ln(x)");
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvanta::Simplify(orvanta::DifferentiateFormula(formula, "x")));
  }
}
BENCHMARK(BM_DifferentiateAndSimplify);

// The longest texts: nearly 255 characters with deep parentheses.
void BM_SimplifyLongFormula(benchmark::State& state) {
  std::string f = "x";
  while (f.size() < 230) f = "((" + f + ")*(1))+0";
  const orvanta::Str255 formula(f);
  for (auto _ : state) benchmark::DoNotOptimize(orvanta::Simplify(formula));
}
BENCHMARK(BM_SimplifyLongFormula);

}  // namespace
