// Program text: the input is the editor's text, run as a whole program.

#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orvanta::fuzz::FuzzSession session;
  for (std::string_view line : orvanta::fuzz::InputLines(data, size)) {
    session.host.sourceLines.emplace_back(line);
  }
  session.interpreter.RunEditorProgram();
  return 0;
}
