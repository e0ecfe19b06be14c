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

  // Single steps of the interpreter, for tests that check one of them alone.
  static void DiffStatement(Interpreter& in, Str255& arguments) { in.DiffStatement(arguments); }
  static void SimplifyStatement(Interpreter& in, Str255& arguments) { in.SimplifyStatement(arguments); }
  static void PlotStatement(Interpreter& in, Str255& arguments) { in.PlotStatement(arguments); }
  static void ReturnFromSub(Interpreter& in) { in.ReturnFromSub(); }
  static Str255 EvaluatePostfix(Interpreter& in, int count) { return in.EvaluatePostfix(count); }
  static double ApplyOperator(Interpreter& in, unsigned char code, double left, double right) {
    return in.ApplyOperator(code, left, right);
  }
  static void NextProgramLine(Interpreter& in, Str255& out) { in.NextProgramLine(out); }
  static void EraseArrays(Interpreter& in, const Str255& list) { in.EraseArrays(list); }
  static void AppendSub(Interpreter& in, const Str255& name, int startLine) { in.AppendSub(name, startLine); }
  static bool IsNameTaken(Interpreter& in, const Str255& name) { return in.IsNameTaken(name); }
  static void SetProgramFormat(Interpreter& in) { in.SetProgramFormat(); }
};

}  // namespace orvanta
