// Number texts: reading any text, and writing any double in the engine form, the
// fixed and the scientific form. The engine form must read back to a value whose
// engine form is the same text (the doubles that round beyond the double range read
// back as infinities); every form must be at least as wide as asked.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/fp_environment.h"
#include "engine/number_text.h"
#include "foundations/str255.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void CheckWritten(double x, int width, int decimals) {
  using orvanta::Str255;
  const Str255 engine = orvanta::NumberToText(x);
  Require(engine.Length() == orvanta::kEngineFormWidth);
  Require(orvanta::IsNumberText(engine));
  const double back = orvanta::TextToNumber(engine);
  Require(std::isnan(x) == std::isnan(back));
  // Rounded to 15 digits, the largest doubles lie beyond the double range: they
  // read back as infinities, as every value above it does.
  constexpr double kLargestCarried = 1.79769313486231e308;
  const bool overflows = std::isinf(back) && std::isfinite(x) && std::fabs(x) > kLargestCarried;
  Require(overflows || orvanta::NumberToText(back) == engine);
  const Str255 fixed = orvanta::FixedText(x, width, decimals);
  Require(fixed.Length() >= std::min(width, Str255::kCapacity));
  const Str255 scientific = orvanta::ScientificText(x, width);
  Require(scientific.Length() >= std::min(width, Str255::kCapacity));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orvanta::InitFloatingPoint();
  const orvanta::Str255 text(std::string_view(reinterpret_cast<const char*>(data), size));
  const double read = orvanta::TextToNumber(text);
  orvanta::IsNumberText(text);
  orvanta::NumberPrefixLength(text.View());
  const int width = size > 0 ? data[0] : 0;
  const int decimals = size > 1 ? data[1] : 0;
  CheckWritten(read, width, decimals);
  if (size >= sizeof(double)) {
    double bits;
    std::memcpy(&bits, data + size - sizeof(double), sizeof bits);
    CheckWritten(bits, width, decimals);
  }
  return 0;
}
