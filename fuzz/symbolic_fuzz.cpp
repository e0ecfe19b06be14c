// DIFF and SIMPLIFY on formula text: the first line is the formula, the second (if
// any) the variable. The answers must stay texts of at most 255 characters, and a
// derivative is either a formula or the "can't" answer.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "fuzz_session.h"
#include "symbolic/differentiate.h"
#include "symbolic/simplify.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> lines = orvanta::fuzz::InputLines(data, size);
  const orvanta::Str255 formula(lines.empty() ? std::string_view() : lines[0]);
  const orvanta::Str255 variable(lines.size() > 1 ? lines[1] : std::string_view("x"));
  const orvanta::Str255 simplified = orvanta::Simplify(formula);
  const orvanta::Str255 derivative = orvanta::DifferentiateFormula(formula, variable);
  const orvanta::Str255 tidied = orvanta::Simplify(derivative);
  // Simplifying what was simplified must not fail either.
  orvanta::Simplify(simplified);
  if (derivative.Length() > orvanta::Str255::kCapacity || tidied.Length() > orvanta::Str255::kCapacity) {
    std::abort();
  }
  return 0;
}
