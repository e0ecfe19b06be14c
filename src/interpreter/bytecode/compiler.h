#pragma once
// Compiling a loop of the stored rows, from its WHILE row to its WEND, into a
// Chunk, with the names as they mean now (captured in the chunk's names; bindings
// says where they stand); and the body of a user function, in its frame.

#include <functional>
#include <memory>
#include <vector>

#include "interpreter/bytecode/chunk.h"

namespace orvanta {
class Interpreter;
}

namespace orvanta::bytecode {

// Nil when the loop holds a statement the machine can neither run nor hand to the
// dispatcher as a text row (a block of another kind, a jump out of the loop, a
// stepped FOR, ...): the text path then runs the loop. structural, when given, tells
// whether the rows themselves refuse (whatever the names come to mean).
// Whether user function (SUB) number n has a compiled body that a CALLF (CALLS) op
// may call; the compiler asks before it makes one.
using CalleeReady = std::function<bool(int n)>;

struct Callees {
  CalleeReady functionReady;
  CalleeReady subReady;
  std::function<int(int sub)> subParameters;  // of a SUB that is ready
};

std::shared_ptr<Chunk> CompileLoop(Interpreter& in, int whileRow, NameBindings& bindings, const Callees& callees,
                                   bool* structural = nullptr);

// The body of user function `function` (SUB `sub`), with a frame open as a call
// opens it (its parameters bound): nil unless it computes from its arguments alone
// with what the machine covers.
// locals: the names the frame compiled in holds besides the parameters, the body's
// own variables (ProcedureLocals).
std::shared_ptr<Chunk> CompileFunction(Interpreter& in, int function, const Callees& callees,
                                       bool* structural = nullptr, const std::vector<Str255>& locals = {});
std::shared_ptr<Chunk> CompileSub(Interpreter& in, int sub, const Callees& callees, bool* structural = nullptr,
                                  const std::vector<Str255>& locals = {});

// The names a call of function `function` (or, function 0, SUB `sub`) makes
// variables of its own frame before any row reads them: each first mentioned by an
// assignment at the body's own level and meaning nothing from inside it now (asked
// with the frame open, its parameters bound).
std::vector<Str255> ProcedureLocals(Interpreter& in, int function, int sub);

// The parameter names of function (SUB) number n as its call binds them: true when
// they are plain numeric names.
bool FunctionParameters(Interpreter& in, int function, std::vector<Str255>& names);
bool SubParameters(Interpreter& in, int sub, std::vector<Str255>& names);

// What name means from inside a function body when it is none of the body's own.
OuterMeaning OuterMeaningOf(Interpreter& in, const Str255& name);

}  // namespace orvanta::bytecode
