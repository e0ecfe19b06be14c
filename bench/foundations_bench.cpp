// The collection paths the interpreter runs in its inner loops, and text conversion.

#include <benchmark/benchmark.h>

#include "foundations/code_pages.h"
#include "foundations/number_collections.h"
#include "foundations/string_collection.h"
#include "foundations/utf8.h"

namespace orvanta {
namespace {

void BM_StringTableSetGet(benchmark::State& state) {
  StringCollection names;
  names.MakeNilList(32767);
  const Str255 text("VARIABLE_NAME_12");
  // The size matches the 32767 that row wraps at below, so the loop touches only rows inside the
  // table.
  int32_t row = 1;
  for (auto _ : state) {
    names.SetString(text, row);
    benchmark::DoNotOptimize(names.GetString(row));
    // Steps through rows 1 to 32767 and back: 32766 gives 32767, and 32767 gives 0 + 1 = 1, so row
    // is never 0.
    row = row % 32767 + 1;
  }
}
BENCHMARK(BM_StringTableSetGet);

void BM_DoubleTableReadWrite(benchmark::State& state) {
  DoubleCollection values;
  values.SetSize(32767, 1);
  int32_t row = 1;
  for (auto _ : state) {
    values.PutDouble(values.GetDouble(row) + 1.0, row);
    row = row % 32767 + 1;
  }
}
BENCHMARK(BM_DoubleTableReadWrite);

// The collection is created, filled and emptied inside the timed loop, so growth from empty and
// the release of the strings both count.
void BM_AppendRows(benchmark::State& state) {
  for (auto _ : state) {
    StringCollection lines;
    for (int i = 0; i < state.range(0); ++i) lines.AddString(Str255("x=x+1"));
    lines.FreeAllStrings();
  }
}
BENCHMARK(BM_AppendRows)->Arg(1000)->Arg(20000);

void BM_ConvertText(benchmark::State& state) {
  Str255 line;
  // Appends the byte values 0 to 254 once each, so both ASCII and the upper half, where the two
  // code pages differ, are converted.
  for (int i = 0; i < 255; ++i) line += static_cast<unsigned char>(i);
  for (auto _ : state)
    benchmark::DoNotOptimize(ConvertText(line, CodePage::kCp866, CodePage::kWindows1251));
}
BENCHMARK(BM_ConvertText);

void BM_Utf8RoundTrip(benchmark::State& state) {
  Str255 line;
  // Cycles through 0xC0 to 0xFF, the Windows-1251 letters from А to я. Each takes two bytes in
  // UTF-8, so the 255 characters become 510 bytes on the way.
  for (int i = 0; i < 255; ++i) line += static_cast<unsigned char>(0xC0 + i % 64);
  for (auto _ : state) benchmark::DoNotOptimize(Utf8ToStr255(Win1251ToUtf8(line)));
}
BENCHMARK(BM_Utf8RoundTrip);

}  // namespace
}  // namespace orvanta
