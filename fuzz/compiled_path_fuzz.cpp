// Compiled against the text path: each input runs twice in one process, with
// compiling on and with it off (the reference), and both runs must write the same
// text (both_paths.h). An input whose first line is "'calculator" is a calculator
// session (each further line typed as a command), any other a program.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "both_paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string_view> lines = orvanta::fuzz::InputLines(data, size);
  const bool calculator = !lines.empty() && lines[0] == "'calculator";
  if (calculator) lines.erase(lines.begin());
  const orvanta::fuzz::PathComparison comparison = orvanta::fuzz::CompareBothPaths(calculator, lines);
  if (!comparison.same) {
    std::fprintf(stderr, "compiled output differs from the text path's\n--- text path:\n%s\n--- compiled:\n%s\n",
                 comparison.reference.output.c_str(), comparison.compiled.output.c_str());
    std::abort();
  }
  return 0;
}
