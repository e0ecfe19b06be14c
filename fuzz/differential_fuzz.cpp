// Generated programs and calculator sessions, compiled against the text path: the
// bytes are the generator's decisions (input_generator.h), so every input is a valid
// text, and both runs of it must write the same output.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "differential_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orvanta::fuzz::ByteChoices choices(data, size);
  const orvanta::fuzz::Difference difference = orvanta::fuzz::GenerateAndCompare(choices);
  if (difference.found) {
    std::fputs(difference.report.c_str(), stderr);
    std::abort();
  }
  return 0;
}
