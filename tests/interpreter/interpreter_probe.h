#pragma once
// The tests' window onto the Interpreter's private state: the evaluator's work lists,
// the run position, the tables. Tests that check what a statement left behind, or
// that set up a state no command reaches directly, go through it.

#include "interpreter/interpreter.h"

namespace orvanta {

struct InterpreterProbe {
  static EvaluatorState& Eval(Interpreter& in) { return in.Eval; }
  static RunState& Run(Interpreter& in) { return in.Run; }
  static ProgramStore& Program(Interpreter& in) { return in.Program; }
  static VariableTable& Variables(Interpreter& in) { return in.Variables; }
  static ArrayTable& Arrays(Interpreter& in) { return in.Arrays; }
  static FunctionTable& Functions(Interpreter& in) { return in.Functions; }
  static LoadingState& Loading(Interpreter& in) { return in.Loading; }
  static CompiledForms& Compiled(Interpreter& in) { return in.Compiled; }
  // Line numbers, labels and jumps resolved, as a program's load does it.
  static bool ResolveJumps(Interpreter& in) { return in.ResolveJumps(2); }
};

}  // namespace orvanta
