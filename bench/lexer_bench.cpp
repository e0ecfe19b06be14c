/*
 * Times the lexer on one mixed BASIC line, scanned token by token or handed whole to
 * CanonicalLine, and on a single keyword lookup, with the program dialect selected before each
 * timed loop.
 */
#include <benchmark/benchmark.h>

#include "engine/lexer.h"
#include "engine/name_tables.h"

namespace {

using orvanta::Str255;

const Str255 kLine("IF  a1 >= b*2 AND sin(x) <> 0.5E-3 THEN PRINT \"x = \"; x : y = y + 1 ' note");

void BM_ScanLine(benchmark::State& state) {
  orvanta::SelectProgramDialect();
  for (auto _ : state) {
    int position = 1;
    orvanta::TokenKind kind = orvanta::TokenKind::kDelimiter;
    Str255 token;
    // Positions count from 1, and ScanToken moves position past each token; the line ends once
    // position exceeds its length.
    while (position <= kLine.Length()) {
      orvanta::ScanToken(kLine, position, kind, token, false);
      benchmark::DoNotOptimize(token);
    }
  }
}
BENCHMARK(BM_ScanLine);

void BM_CanonicalLine(benchmark::State& state) {
  orvanta::SelectProgramDialect();
  for (auto _ : state) benchmark::DoNotOptimize(orvanta::CanonicalLine(kLine));
}
BENCHMARK(BM_CanonicalLine);

void BM_FindKeyword(benchmark::State& state) {
  orvanta::SelectProgramDialect();
  const Str255 name("counter");
  for (auto _ : state) benchmark::DoNotOptimize(orvanta::FindKeyword(name));
}
BENCHMARK(BM_FindKeyword);

}  // namespace
