#pragma once
// Programs run by the bytecode machine and by the text path: the outcome of a run
// (its output, the errors and their rows, what ran compiled), and both runs
// compared.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lexer.h"
#include "interpreter/bytecode/machine.h"
#include "interpreter/interpreter_fixture.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {

struct Outcome {
  std::string output;
  std::vector<int> errors;
  std::vector<int> errorRows;
  uint64_t loopsRun = 0;
  uint64_t functionCallsRun = 0;  // calls run by compiled function bodies
};

class BytecodeMachineTest : public InterpreterTest {
 protected:
  Outcome Run(bool compiled, const std::vector<std::string>& lines) {
    interpreter.SetCompileRows(compiled);
    host.reportedErrors.clear();
    ClearOutput();
    StartProgramMode();
    for (const std::string& line : lines) interpreter.PreprocessProgramLine(CanonicalLine(Utf8ToStr255(line)));
    if (InterpreterProbe::ResolveJumps(interpreter)) interpreter.RunProgram();
    Outcome outcome{Output(), {}, {}, 0};
    for (const auto& error : host.reportedErrors) {
      outcome.errors.push_back(error.number);
      outcome.errorRows.push_back(error.where.line);
    }
    if (const auto& machine = InterpreterProbe::Compiled(interpreter).Machine) {
      outcome.loopsRun = machine->LoopsRun();
      outcome.functionCallsRun = machine->FunctionCallsRun();
    }
    return outcome;
  }

  // The compiled run's outcome, after checking it against the text path.
  Outcome SameBothWays(const std::vector<std::string>& lines) {
    const Outcome text = Run(false, lines);
    const uint64_t before = Machine() ? Machine()->LoopsRun() : 0;
    const uint64_t callsBefore = Machine() ? Machine()->FunctionCallsRun() : 0;
    Outcome compiled = Run(true, lines);
    compiled.loopsRun -= before;
    compiled.functionCallsRun -= callsBefore;
    EXPECT_EQ(compiled.output, text.output);
    EXPECT_EQ(compiled.errors, text.errors);
    EXPECT_EQ(compiled.errorRows, text.errorRows);
    return compiled;
  }

  bytecode::Machine* Machine() { return InterpreterProbe::Compiled(interpreter).Machine.get(); }
};

}  // namespace orvanta
