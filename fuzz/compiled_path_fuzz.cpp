// Compiled against the text path: each input runs twice in one process, with
// compiling on and with it off (the reference), and both runs must write the same
// text. An input whose first line is "'calculator" is a calculator session (each
// further line typed as a command), any other a program. A run the statement budget
// stopped is not compared: the two ways look at the host's events at different
// moments, so a budget ends them at different points.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/array_memory.h"
#include "engine/fp_environment.h"
#include "foundations/code_pages.h"
#include "fuzz_session.h"

namespace {

using orvanta::Str255;

class RecordingFuzzHost : public orvanta::fuzz::FuzzHost {
 public:
  void Write(const Str255& text) override {
    FuzzHost::Write(text);
    output.append(text.View());
  }
  void WriteLine(const Str255& text) override {
    FuzzHost::WriteLine(text);
    output.append(text.View());
    output += '\n';
  }
  void ProcessPendingEvents() override {
    if (++polls > orvanta::fuzz::kStatementBudget) {
      stoppedByBudget = true;
      if (stopFlag) *stopFlag = true;
    }
  }

  std::string output;
  int polls = 0;
  bool stoppedByBudget = false;
};

struct Outcome {
  std::string output;
  bool stoppedByBudget = false;
};

Outcome RunOnce(bool compiled, bool calculator, const std::vector<std::string_view>& lines) {
  RecordingFuzzHost host;
  orvanta::Interpreter interpreter(&host);
  orvanta::InitFloatingPoint();
  orvanta::SetArrayMemoryLimit(orvanta::fuzz::kArrayBudget);
  interpreter.SetTargetCodePage(orvanta::CodePage::kWindows1251);
  interpreter.SetSourceCodePage(orvanta::CodePage::kWindows1251);
  interpreter.SetCompileRows(compiled);
  host.stopFlag = interpreter.StopFlag();
  if (calculator) {
    interpreter.StartCalculator();
    for (size_t i = 1; i < lines.size(); ++i) {
      interpreter.ExecuteCommandText(lines[i]);
      if (interpreter.QuitRequested() || host.stoppedByBudget) break;
    }
  } else {
    for (std::string_view line : lines) host.sourceLines.emplace_back(line);
    interpreter.RunEditorProgram();
  }
  interpreter.SetHost(nullptr);
  return Outcome{host.output, host.stoppedByBudget};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string_view> lines = orvanta::fuzz::InputLines(data, size);
  const bool calculator = !lines.empty() && lines[0] == "'calculator";
  const Outcome reference = RunOnce(false, calculator, lines);
  if (reference.stoppedByBudget) return 0;
  const Outcome compiled = RunOnce(true, calculator, lines);
  if (compiled.output != reference.output) {
    std::fprintf(stderr, "compiled output differs from the text path's\n--- text path:\n%s\n--- compiled:\n%s\n",
                 reference.output.c_str(), compiled.output.c_str());
    std::abort();
  }
  return 0;
}
