#pragma once
// The bytecode's one window onto the Interpreter's state: the compiler reads the
// stored rows and the evaluator's postfix conversion, the machine runs over the
// variables, the arrays and the run state as the text path leaves them.

#include "interpreter/interpreter.h"

namespace orvanta::bytecode {

struct Seam {
  static VariableTable& Variables(Interpreter& in) { return in.Variables; }
  static ArrayTable& Arrays(Interpreter& in) { return in.Arrays; }
  static FunctionTable& Functions(Interpreter& in) { return in.Functions; }
  static SubTable& Subs(Interpreter& in) { return in.Subs; }
  static CallState& Calls(Interpreter& in) { return in.Calls; }
  static ProgramStore& Program(Interpreter& in) { return in.Program; }
  static RunState& Run(Interpreter& in) { return in.Run; }
  static EvaluatorState& Eval(Interpreter& in) { return in.Eval; }
  static ModeSettings& Modes(Interpreter& in) { return in.Modes; }
  static RunRequests& Requests(Interpreter& in) { return in.Requests; }
  static CompiledForms& Compiled(Interpreter& in) { return in.Compiled; }
  static bool& ErrorFlag(Interpreter& in) { return in.ErrorFlag; }
  static Host& HostOf(Interpreter& in) { return *in.host_; }
  static RandomGenerator& Random(Interpreter& in) { return *in.Random; }
  // Changes whenever a name may have changed meaning (with the counts).
  static NameTablesState TablesNow(Interpreter& in) { return in.NameTablesNow(); }
};

}  // namespace orvanta::bytecode
