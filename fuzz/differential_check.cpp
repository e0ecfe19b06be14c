#include "differential_check.h"

#include <string_view>
#include <vector>

#include "both_paths.h"
#include "input_generator.h"

namespace orvanta::fuzz {

Difference GenerateAndCompare(Choices& choices) {
  const GeneratedInput input = GenerateInput(choices);
  const std::vector<std::string_view> lines(input.lines.begin(), input.lines.end());
  const PathComparison comparison = CompareBothPaths(input.calculator, lines, kGeneratedBudget);
  Difference difference;
  difference.compared = comparison.compared;
  if (comparison.same) return difference;
  difference.found = true;
  difference.report = "compiled output differs from the text path's\n--- input:\n" + input.Text() +
                      "--- text path:\n" + comparison.reference.output + "\n--- compiled:\n" +
                      comparison.compiled.output + "\n";
  return difference;
}

}  // namespace orvanta::fuzz
