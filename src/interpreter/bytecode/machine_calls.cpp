// Compiled function bodies and their calls. A body that computes from its arguments
// alone (compiler.cpp) runs here with its frame on the machine's value stack; a
// CALLF op pushes the callee's frame and goes on in its code, a RETURN pops it, so
// the machine never recurses natively however deep the program's calls go.
//
// The text path's protocol of a call (its frame's entries in the variable table,
// the depth limit, the events looked at between rows) is not followed but counted:
// whenever the text path would have done something else than compute (an error,
// the depth limit, a full variable table, a stop), the compiled call gives up with
// nothing changed and the text path makes the same call again from its start. A
// body that computes from its arguments alone does the same steps again, and so
// reports what it would have reported.

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/binary_operators.h"
#include "engine/builtins.h"
#include "engine/integer_conversion.h"
#include "interpreter/bytecode/machine.h"
#include "interpreter/bytecode/seam.h"
#include "interpreter/bytecode/values.h"
#include "foundations/deep_stack.h"
#include "interpreter/call_frame.h"
#include "interpreter/program_functions.h"
#include "interpreter/value_types.h"

namespace orvanta::bytecode {

namespace {

// Function bodies compiled one inside another (a body calling one not yet compiled).
constexpr int kMaxNestedCompiles = 16;
// Compiles of one body that may fail with other meanings of its names.
constexpr int kMaxFunctionFailures = 8;
// Room the frame opened for compiling a body needs in the tables.
constexpr int kCompileFrameRoom = 64;
// Machine stack a level of the text path's calls surely fits in (it takes some
// 10 KB, three times that with AddressSanitizer): the compiled calls go no deeper
// than the text path could go on the stack the run has.
#ifdef ORVANTA_DEEP_STACK_SANITIZED
constexpr size_t kTextLevelBytes = size_t{192} << 10;
#else
constexpr size_t kTextLevelBytes = size_t{64} << 10;
#endif

// The levels of calls the text path surely has stack for, from here.
int64_t TextLevelsLeft() {
  const size_t left = StackLeft();
  if (left <= kCallStackReserve) return 0;
  return static_cast<int64_t>(std::min<size_t>((left - kCallStackReserve) / kTextLevelBytes, size_t{1} << 30));
}

}  // namespace

bool Machine::MayRun(Interpreter& in) const {
  const ModeSettings& modes = Seam::Modes(in);
  return !(modes.Calculator || modes.ShowPosition || modes.EchoAssignments || in.DeclaresTypes() ||
           Seam::ErrorFlag(in) || Seam::Requests(in).Stop);
}

CalleeReady Machine::CalleeReadiness(Interpreter& in) {
  return [this, &in](int function) {
    if (static_cast<size_t>(function) < procedures_.size() && procedures_[static_cast<size_t>(function)].compiling) {
      return true;  // a call back into a body being compiled
    }
    return Body(in, function, false) != nullptr;
  };
}

bool Machine::Holds(Interpreter& in, int function, ProcedureSlot& slot) {
  const Chunk& chunk = *slot.chunk;
  const FunctionTable& functions = Seam::Functions(in);
  if (chunk.dialect != ActiveDialect() || function > functions.Count ||
      functions.ParamCounts[static_cast<size_t>(function)] != chunk.parameters ||
      functions.StartLines[static_cast<size_t>(function)] != chunk.firstRow) {
    return false;
  }
  // The outer names are looked up again only when a name may have changed meaning.
  const NameTablesState now = Seam::TablesNow(in);
  if (slot.checked == now) return true;
  for (const OuterName& name : chunk.outer) {
    if (!(OuterMeaningOf(in, name.name) == name.meaning)) return false;
  }
  slot.checked = now;
  return true;
}

const Chunk* Machine::Body(Interpreter& in, int function, bool frameOpen) {
  const FunctionTable& functions = Seam::Functions(in);
  // Typed variables (DEFINT, A%, AS INTEGER) stay on the text path inside a body.
  if (function < 1 || function > functions.Count || in.DeclaresTypes()) return nullptr;
  if (procedures_.size() <= static_cast<size_t>(function)) procedures_.resize(static_cast<size_t>(functions.Count) + 1);
  ProcedureSlot& slot = procedures_[static_cast<size_t>(function)];
  if (slot.chunk) {
    if (Holds(in, function, slot)) return slot.chunk.get();
    slot.chunk.reset();
  }
  if (slot.compiling || slot.refusedForGood || compiling_ >= kMaxNestedCompiles) return nullptr;
  if (slot.failures > 0 && slot.refused == Seam::TablesNow(in)) return nullptr;

  std::shared_ptr<Chunk> chunk;
  bool structural = false;
  ++compiling_;
  slot.compiling = true;
  if (frameOpen) {
    chunk = CompileFunction(in, function, CalleeReadiness(in), &structural);
  } else {
    // The body is compiled in a frame opened as a call opens it, its parameters 0,
    // so that its names are looked up as the body's rows find them.
    const VariableTable& variables = Seam::Variables(in);
    const int parameters = functions.ParamCounts[static_cast<size_t>(function)];
    if (variables.Count + parameters + kCompileFrameRoom < variables.Capacity &&
        Seam::Arrays(in).Count + kCompileFrameRoom < variables.Capacity) {
      const Str255 name = functions.Names[static_cast<size_t>(function)];
      const int header = functions.StartLines[static_cast<size_t>(function)];
      CallFrame frame(in, name, 1, 0);
      const Str255 text = Seam::Program(in).Lines.GetString(header);
      bool bound = !Seam::ErrorFlag(in);
      // The parameter names as the compiler reads them; it checks them again.
      Str255 token;
      TokenKind kind = TokenKind::kDelimiter;
      int position = 1;
      in.NextToken(text, position, token, kind);
      in.NextToken(text, position, token, kind);
      int count = 0;
      in.ToPostfix(text, count, position);
      bound = bound && !Seam::ErrorFlag(in) && count == parameters;
      std::vector<Str255> names;
      for (int i = 1; bound && i <= count; ++i) names.push_back(Seam::Eval(in).PostfixList[static_cast<size_t>(i)]);
      for (const Str255& parameter : names) bound = bound && in.AppendVariable(parameter, 0) != 0;
      if (bound) chunk = CompileFunction(in, function, CalleeReadiness(in), &structural);
    }
  }
  // procedures_ may have grown while compiling the bodies this one calls.
  ProcedureSlot& compiled = procedures_[static_cast<size_t>(function)];
  compiled.compiling = false;
  --compiling_;
  compiled.chunk = chunk;
  if (!chunk) {
    compiled.refused = Seam::TablesNow(in);
    if (structural || ++compiled.failures >= kMaxFunctionFailures) compiled.refusedForGood = true;
    return nullptr;
  }
  compiled.checked = Seam::TablesNow(in);
  return chunk.get();
}

bool Machine::RunFunction(Interpreter& in, int function, CallFrame& frame, int headerRow) {
  if (textCalls_ > 0 || inCall_ || !MayRun(in)) return false;
  Synchronize(in);
  const Chunk* chunk = Body(in, function, true);
  if (!chunk) return false;
  // The arguments, as the call bound them: after the marker and the result.
  VariableTable& variables = Seam::Variables(in);
  const int marker = frame.VariableMarker();
  if (marker < 1 || variables.Count != marker + 1 + chunk->parameters) return false;
  const size_t arguments = stack_.size();
  stack_.resize(arguments + static_cast<size_t>(chunk->parameters));
  for (int k = 0; k < chunk->parameters; ++k) {
    stack_[arguments + static_cast<size_t>(k)] = Carry(variables.Values[static_cast<size_t>(marker + 2 + k)]);
  }
  double result = 0;
  const bool ran = CallFunction(in, function, arguments, chunk->parameters, true, result);
  stack_.resize(arguments);
  if (ran) {
    variables.Values[static_cast<size_t>(marker + 1)] = result;
    return true;
  }
  // The text path makes the call again, every call inside it included.
  struct TextCalls {
    explicit TextCalls(int& count) : count(count) { ++count; }
    ~TextCalls() { --count; }
    int& count;
  } textCalls(textCalls_);
  frame.RunBody(headerRow);
  return true;
}

bool Machine::CallFunction(Interpreter& in, int function, size_t arguments, int count, bool frameOpen,
                           double& result) {
  if (inCall_ || textCalls_ > 0) return false;
  const Chunk* chunk = frameOpen ? Body(in, function, true) : nullptr;
  if (!frameOpen) {
    if (static_cast<size_t>(function) >= procedures_.size()) return false;
    ProcedureSlot& slot = procedures_[static_cast<size_t>(function)];
    if (!slot.chunk || !Holds(in, function, slot)) return false;
    chunk = slot.chunk.get();
  }
  if (!chunk || chunk->parameters != count) return false;

  // What the text path's calls would meet: the depth limit counts the open calls,
  // and each frame adds its marker, its result and its parameters to the variable
  // table, whose room grows by two per open function call.
  const VariableTable& variables = Seam::Variables(in);
  const CallState& calls = Seam::Calls(in);
  const int openCalls = in.OpenCalls();
  const int64_t room = int64_t{variables.Capacity} + 2 * int64_t{calls.FunctionDepth} +
                       static_cast<int64_t>(calls.SubFrames.size());
  if (Seam::Arrays(in).Count + 1 >= variables.Capacity + openCalls) return false;  // no room for an array marker
  int64_t entries = variables.Count;
  int opened = 0;  // frames the text path would have opened for these calls
  const int64_t levels = TextLevelsLeft();
  // Whether the text path could open one more frame of `parameters`.
  auto roomFor = [&](int parameters) {
    return openCalls + opened < kMaxCallDepth && opened < levels && entries + 1 + parameters < room + 2 * (opened + 1);
  };
  if (!frameOpen) {
    if (!roomFor(count)) return false;
    ++opened;
    entries += 2 + count;
  }

  inCall_ = true;
  const size_t entryTop = stack_.size();
  returns_.clear();
  // A frame: the parameters, the result (0), the other names, the temporaries, the
  // constants.
  auto openFrame = [&](const Chunk& body, size_t base, size_t from) {
    const size_t top = base + static_cast<size_t>(body.registers);
    if (stack_.size() < top) stack_.resize(std::max(top, stack_.size() * 2));
    double* frame = stack_.data() + base;
    for (int k = 0; k < body.parameters; ++k) frame[k] = stack_[from + static_cast<size_t>(k)];
    for (int k = body.parameters; k < body.ConstantBase(); ++k) frame[k] = 0;
    for (size_t k = 0; k < body.constants.size(); ++k) {
      frame[static_cast<size_t>(body.ConstantBase()) + k] = body.constants[k];
    }
    return frame;
  };
  size_t base = entryTop;
  double* R = openFrame(*chunk, base, arguments);
  ++functionCallsRun_;
  const double truth = chunk->truth;
  const bool lowerCase = Seam::Modes(in).LowerCaseDialect;
  const Ins* code = chunk->code.data();
  const Ins* pc = code;

  static void* const kLabels[] = {
#define ORVANTA_BYTECODE_LABEL(name, kinds, what) &&op_##name,
      ORVANTA_BYTECODE_OPS(ORVANTA_BYTECODE_LABEL)
#undef ORVANTA_BYTECODE_LABEL
  };
  static_assert(sizeof kLabels / sizeof kLabels[0] == kOpCount);

#define NEXT goto* kLabels[static_cast<int>((++pc)->op)]
#define DISPATCH goto* kLabels[static_cast<int>(pc->op)]
#define JUMP_TO(target)                            \
  do {                                             \
    const Ins* to_ = code + (target);              \
    if (to_ <= pc && --countdown_ <= 0) goto poll; \
    pc = to_;                                      \
    DISPATCH;                                      \
  } while (0)
#define FAIL goto give_up
#define FUNCTION_TEXT(f) (chunk->functions[f])

  DISPATCH;

#include "interpreter/bytecode/value_ops.inc"

op_GETE:
op_SETE:
op_TEXTROW:
op_LEAVE:
op_TMOVE:
op_TCAT:
op_TCMP:
op_JTCMP:
op_TFUNC:
op_TFUNCS:
  FAIL;  // never in a function body (Chunk::Verify)

op_CALLF: {
  const int callee = chunk->callees[pc->x];
  const Chunk* target = callee == chunk->function ? chunk : nullptr;
  if (!target && static_cast<size_t>(callee) < procedures_.size()) {
    ProcedureSlot& slot = procedures_[static_cast<size_t>(callee)];
    if (slot.chunk && Holds(in, callee, slot)) target = slot.chunk.get();
  }
  if (!target || target->parameters != pc->c || !roomFor(pc->c)) FAIL;
  // Calls count down to a look at the host's events, as backward jumps do.
  if (--countdown_ <= 0) {
    countdown_ = kPollInterval;
    Seam::HostOf(in).ProcessPendingEvents();
    if (Seam::Requests(in).Stop) FAIL;
    R = stack_.data() + base;
  }
  returns_.push_back(Return{chunk, pc, base, entries});
  ++opened;
  entries += 2 + pc->c;
  const size_t from = base + pc->b;
  base += static_cast<size_t>(chunk->registers);
  chunk = target;
  R = openFrame(*chunk, base, from);
  ++functionCallsRun_;
  code = chunk->code.data();
  pc = code;
  DISPATCH;
}
op_RETURN: {
  const double value = R[pc->a];
  if (returns_.empty()) {
    result = value;
    stack_.resize(entryTop);
    inCall_ = false;
    return true;
  }
  const Return back = returns_.back();
  returns_.pop_back();
  --opened;
  entries = back.entries;
  chunk = back.chunk;
  code = chunk->code.data();
  pc = back.pc;
  base = back.base;
  R = stack_.data() + base;
  R[pc->a] = value;
  NEXT;
}

poll: {
  countdown_ = kPollInterval;
  Seam::HostOf(in).ProcessPendingEvents();
  if (Seam::Requests(in).Stop) FAIL;
  pc = code + pc->a;
  DISPATCH;
}

give_up:
  stack_.resize(entryTop);
  returns_.clear();
  inCall_ = false;
  return false;

#undef NEXT
#undef DISPATCH
#undef JUMP_TO
#undef FAIL
#undef FUNCTION_TEXT
}

}  // namespace orvanta::bytecode
