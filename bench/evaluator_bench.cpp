// Evaluations per second of typical calculator expressions: the three passes of
// Evaluate with every intermediate value carried as a number text.

#include <benchmark/benchmark.h>

#include "engine/fp_environment.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"

namespace orvanta {
namespace {

struct Calculator {
  Calculator() : interpreter(&host) {
    InitFloatingPoint();
    interpreter.StartCalculator();
  }
  RecordingHost host;
  Interpreter interpreter;
};

void Evaluate(benchmark::State& state, Calculator& calculator, const Str255& expression) {
  Str255 result;
  for (auto _ : state) {
    calculator.interpreter.Evaluate(expression, result);
    benchmark::DoNotOptimize(result);
  }
  if (calculator.interpreter.HasError()) state.SkipWithError("the expression failed");
  state.SetItemsProcessed(state.iterations());
}

void BM_EvaluateConstantsAndFunction(benchmark::State& state) {
  Calculator calculator;
  Evaluate(state, calculator, "2+3*sin(pi/2)");
}
BENCHMARK(BM_EvaluateConstantsAndFunction);

void BM_EvaluateTenOperatorsOverVariables(benchmark::State& state) {
  Calculator calculator;
  const char* assignments[][2] = {{"a", "=1.5"}, {"b", "=2.25"}, {"c", "=-3"}, {"d", "=4"}, {"e", "=0.5"}};
  for (const auto& assignment : assignments) calculator.interpreter.Assign(assignment[0], assignment[1]);
  Evaluate(state, calculator, "(a+b)*c-d/e+a^2-b*c+d mod 3-e*a");
}
BENCHMARK(BM_EvaluateTenOperatorsOverVariables);

// Inside a procedure frame the module-level variables are found by a second search.
void BM_EvaluateUserFunction(benchmark::State& state) {
  Calculator calculator;
  calculator.interpreter.ExecuteCommandLine("f(x)=x*x+1");
  calculator.interpreter.SetEchoAssignments(false);
  Evaluate(state, calculator, "f(3)+f(4)");
}
BENCHMARK(BM_EvaluateUserFunction);

}  // namespace
}  // namespace orvanta
