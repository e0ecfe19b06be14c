/*
 * Runs the same lines through two new interpreters, first on the text path and then with rows
 * compiled, and compares what they wrote byte for byte. A recording host under each interpreter
 * gathers the output, the error numbers and whether the budget ran out, and RunOnePath copies
 * these into its result. The error numbers are handed on but take no part in the verdict.
 */
#include "both_paths.h"

#include "engine/array_memory.h"
#include "engine/fp_environment.h"
#include "foundations/code_pages.h"

namespace orvanta::fuzz {

namespace {

class RecordingFuzzHost : public FuzzHost {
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
  void ErrorReported(const SourcePosition&, int number, const Str255&) override { errors.push_back(number); }

  std::string output;
  bool stoppedByBudget = false;
  std::vector<int> errors;

 protected:
  void BudgetSpent() override {
    stoppedByBudget = true;
    FuzzHost::BudgetSpent();
  }
};

}  // namespace

PathRun RunOnePath(bool compiled, bool calculator, const std::vector<std::string_view>& lines, int budget) {
  RecordingFuzzHost host;
  host.statementBudget = budget;
  Interpreter interpreter(&host);
  InitFloatingPoint();
  SetArrayMemoryLimit(kArrayBudget);
  interpreter.SetTargetCodePage(CodePage::kWindows1251);
  interpreter.SetSourceCodePage(CodePage::kWindows1251);
  interpreter.SetCompileRows(compiled);
  host.stopFlag = interpreter.StopFlag();
  if (calculator) {
    interpreter.StartCalculator();
    for (std::string_view line : lines) {
      interpreter.ExecuteCommandText(line);
      // The host counts statements across the whole session, so once the budget is spent any
      // further command would be stopped at its first counted event.
      if (interpreter.QuitRequested() || host.stoppedByBudget) break;
    }
  } else {
    for (std::string_view line : lines) host.sourceLines.emplace_back(line);
    interpreter.RunEditorProgram();
  }
  interpreter.SetHost(nullptr);
  return PathRun{host.output, host.stoppedByBudget, host.errors};
}

PathComparison CompareBothPaths(bool calculator, const std::vector<std::string_view>& lines, int budget) {
  PathComparison comparison;
  comparison.reference = RunOnePath(false, calculator, lines, budget);
  // same keeps its default of true here, so a caller that tests only same sees no difference;
  // compared tells the two cases apart.
  if (comparison.reference.stoppedByBudget) return comparison;
  comparison.compared = true;
  comparison.compiled = RunOnePath(true, calculator, lines, budget);
  comparison.same = comparison.compiled.output == comparison.reference.output;
  return comparison;
}

}  // namespace orvanta::fuzz
