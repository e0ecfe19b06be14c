// Cost of the number-text traffic every evaluation step pays: writing a value
// in the engine form, reading it back, and the two together.

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/fp_environment.h"
#include "engine/number_text.h"
#include "engine/output_format.h"
#include "engine/round15.h"

namespace {

using orvanta::Str255;

// Values of the kind a computation produces: varied magnitudes and digits.
const std::vector<double>& SampleValues() {
  // Built on the first call and then shared. The fixed seed repeats the same values from run to
  // run, so timings of one build can be compared.
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(12345);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    std::vector<double> v(1024);
    for (double& x : v) x = mantissa(rng) * std::pow(10.0, exponent(rng));
    return v;
  }();
  return values;
}

// Element i is the text of element i of SampleValues, so the writing and reading benchmarks work
// on the same numbers.
const std::vector<Str255>& SampleTexts() {
  static const std::vector<Str255> texts = [] {
    std::vector<Str255> t;
    for (double x : SampleValues()) t.push_back(orvanta::NumberToText(x));
    return t;
  }();
  return texts;
}

void BM_NumberToText(benchmark::State& state) {
  orvanta::InitFloatingPoint();
  const auto& values = SampleValues();
  size_t i = 0;
  for (auto _ : state) {
    // The mask wraps the index over the 1024 samples: 1023 stays 1023 and 1024 becomes 0. It works
    // only because the sample count is a power of two; another count needs another mask.
    Str255 text = orvanta::NumberToText(values[i++ & 1023]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_NumberToText);

void BM_TextToNumber(benchmark::State& state) {
  orvanta::InitFloatingPoint();
  // Fetched before the loop, so that making the texts on first use is not timed as reading.
  const auto& texts = SampleTexts();
  size_t i = 0;
  for (auto _ : state) {
    double x = orvanta::TextToNumber(texts[i++ & 1023]);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_TextToNumber);

void BM_EngineFormRoundTrip(benchmark::State& state) {
  orvanta::InitFloatingPoint();
  const auto& values = SampleValues();
  size_t i = 0;
  for (auto _ : state) {
    double x = orvanta::TextToNumber(orvanta::NumberToText(values[i++ & 1023]));
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_EngineFormRoundTrip);

// Round15 against the text round trip it stands for, on the same values:
// those above (1e-30 to 1e31, partly outside the binary path's range), and
// values of the magnitudes a computation mostly produces.
const std::vector<double>& CommonValues() {
  // Same scheme as SampleValues with its own seed and a narrower exponent range: a mantissa of 3.5
  // with exponent 20 gives 3.5e20, and magnitudes stay below about 1e21.
  static const std::vector<double> values = [] {
    std::mt19937_64 rng(678);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> exponent(-6, 20);
    std::vector<double> v(1024);
    for (double& x : v) x = mantissa(rng) * std::pow(10.0, exponent(rng));
    return v;
  }();
  return values;
}

// Baseline for Round15Of. Both loops have the same shape and walk the values in the same order, so
// the difference in time comes from the conversion; change them together. The vector must hold at
// least 1024 values, since the mask reaches index 1023.
void TextRoundTripOf(benchmark::State& state, const std::vector<double>& values) {
  orvanta::InitFloatingPoint();
  size_t i = 0;
  for (auto _ : state) {
    double x = orvanta::TextToNumber(orvanta::NumberToText(values[i++ & 1023]));
    benchmark::DoNotOptimize(x);
  }
}

void Round15Of(benchmark::State& state, const std::vector<double>& values) {
  orvanta::InitFloatingPoint();
  size_t i = 0;
  for (auto _ : state) {
    double x = orvanta::Round15(values[i++ & 1023]);
    benchmark::DoNotOptimize(x);
  }
}

// Read the four benchmarks from here in pairs: the text path and Round15 on the wide sample, then
// both on the common one.
void BM_Round15TextPathSample(benchmark::State& state) { TextRoundTripOf(state, SampleValues()); }
BENCHMARK(BM_Round15TextPathSample);

void BM_Round15Sample(benchmark::State& state) { Round15Of(state, SampleValues()); }
BENCHMARK(BM_Round15Sample);

void BM_Round15TextPathCommon(benchmark::State& state) { TextRoundTripOf(state, CommonValues()); }
BENCHMARK(BM_Round15TextPathCommon);

void BM_Round15Common(benchmark::State& state) { Round15Of(state, CommonValues()); }
BENCHMARK(BM_Round15Common);

// The way Round15 takes where its scaled product cannot decide, on the same values.
void BM_Round15ByExpansionCommon(benchmark::State& state) {
  orvanta::InitFloatingPoint();
  const auto& values = CommonValues();
  size_t i = 0;
  for (auto _ : state) {
    double x = orvanta::Round15ByExpansion(values[i++ & 1023]);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_Round15ByExpansionCommon);

// The inputs all come from NumberToText, so the time for refusing other kinds of text is not
// measured here.
void BM_IsNumberText(benchmark::State& state) {
  const auto& texts = SampleTexts();
  size_t i = 0;
  for (auto _ : state) {
    bool number = orvanta::IsNumberText(texts[i++ & 1023]);
    benchmark::DoNotOptimize(number);
  }
}
BENCHMARK(BM_IsNumberText);

void BM_FormatNumberCalculator(benchmark::State& state) {
  // A default-constructed format, made once outside the loop, so only the formatting of the value
  // is timed.
  const orvanta::OutputFormat format;
  const auto& values = SampleValues();
  size_t i = 0;
  for (auto _ : state) {
    Str255 text = orvanta::FormatNumber(format, values[i++ & 1023]);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_FormatNumberCalculator);

}  // namespace
