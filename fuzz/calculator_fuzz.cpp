// Calculator commands: each line of the input is typed as one command, in one
// session, as a user would type them one after the other.

#include <cstddef>
#include <cstdint>

#include "fuzz_session.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  orvanta::fuzz::FuzzSession session;
  session.interpreter.StartCalculator();
  for (std::string_view line : orvanta::fuzz::InputLines(data, size)) {
    session.interpreter.ExecuteCommandText(line);
    // A stopped command ends the input: what follows would stop at once as well.
    if (session.interpreter.QuitRequested()) break;
  }
  return 0;
}
