#include "differential_check.h"

#include <string_view>
#include <vector>

#include "both_paths.h"
#include "input_generator.h"

namespace orvanta::fuzz {

bool MeansAnInvalidText(int error) {
  switch (error) {
    case 1:    // IF without THEN
    case 13:   // a SUB that is not there
    case 19:   // the end of the line expected
    case 87:   // the syntax check
    case 201:  // over 255 characters
    case 207:  // the block checks
    case 208:
    case 209:
    case 232:  // a jump into a block
      return true;
    default:
      return false;
  }
}

Difference GenerateAndCompare(Choices& choices) {
  const GeneratedInput input = GenerateInput(choices);
  const std::vector<std::string_view> lines(input.lines.begin(), input.lines.end());
  const PathComparison comparison = CompareBothPaths(input.calculator, lines, kGeneratedBudget);
  Difference difference;
  difference.compared = comparison.compared;
  difference.errors = comparison.reference.errors;
  if (comparison.same) return difference;
  difference.found = true;
  difference.report = "compiled output differs from the text path's\n--- input:\n" + input.Text() +
                      "--- text path:\n" + comparison.reference.output + "\n--- compiled:\n" +
                      comparison.compiled.output + "\n";
  return difference;
}

}  // namespace orvanta::fuzz
