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
#include "interpreter/bytecode/array_view.h"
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

Callees Machine::CalleeReadiness(Interpreter& in) {
  Callees callees;
  callees.functionReady = [this, &in](int function) {
    const ProcedureSlot* slot = SlotOf(in, Kind::kFunction, function);
    if (slot && slot->compiling) return true;  // a call back into a body being compiled
    return Body(in, Kind::kFunction, function, false) != nullptr;
  };
  callees.subReady = [this, &in](int sub) { return Body(in, Kind::kSub, sub, false) != nullptr; };
  callees.subParameters = [this, &in](int sub) {
    const Chunk* body = Compiled(in, Kind::kSub, sub);
    return body ? body->parameters : -1;
  };
  return callees;
}

Machine::ProcedureSlot* Machine::SlotOf(Interpreter& in, Kind kind, int n) {
  const int count = kind == Kind::kFunction ? Seam::Functions(in).Count : Seam::Subs(in).Count;
  if (n < 1 || n > count) return nullptr;
  std::vector<ProcedureSlot>& slots = kind == Kind::kFunction ? functions_ : subs_;
  if (slots.size() <= static_cast<size_t>(n)) slots.resize(static_cast<size_t>(count) + 1);
  return &slots[static_cast<size_t>(n)];
}

bool Machine::Holds(Interpreter& in, Kind kind, int n, ProcedureSlot& slot) {
  const Chunk& chunk = *slot.chunk;
  if (chunk.dialect != ActiveDialect()) return false;
  if (kind == Kind::kFunction) {
    const FunctionTable& functions = Seam::Functions(in);
    if (functions.ParamCounts[static_cast<size_t>(n)] != chunk.parameters ||
        functions.StartLines[static_cast<size_t>(n)] != chunk.firstRow) {
      return false;
    }
  } else if (Seam::Subs(in).StartLines[static_cast<size_t>(n)] != chunk.firstRow) {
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

bool Machine::CalleesHold(Interpreter& in, const Chunk& chunk) {
  for (int function : chunk.callees) {
    if (!Compiled(in, Kind::kFunction, function)) return false;
  }
  for (const SubCall& call : chunk.subCalls) {
    if (!Compiled(in, Kind::kSub, call.sub)) return false;
  }
  return true;
}

const Chunk* Machine::Compiled(Interpreter& in, Kind kind, int n) {
  // While the tables are as at the last look, a body found to hold still holds (the
  // rows and the run are the same: a change of them forgets every body).
  std::vector<ProcedureSlot>& slots = kind == Kind::kFunction ? functions_ : subs_;
  if (n >= 1 && static_cast<size_t>(n) < slots.size()) {
    const ProcedureSlot& known = slots[static_cast<size_t>(n)];
    if (known.chunk && known.checked == Seam::TablesNow(in) && known.chunk->dialect == ActiveDialect()) {
      return known.chunk.get();
    }
  }
  ProcedureSlot* slot = SlotOf(in, kind, n);
  return slot && slot->chunk && Holds(in, kind, n, *slot) ? slot->chunk.get() : nullptr;
}

const Chunk* Machine::Body(Interpreter& in, Kind kind, int n, bool frameOpen) {
  // Typed variables (DEFINT, A%, AS INTEGER) stay on the text path inside a body.
  ProcedureSlot* found = in.DeclaresTypes() ? nullptr : SlotOf(in, kind, n);
  if (!found) return nullptr;
  if (found->chunk) {
    if (Holds(in, kind, n, *found)) return found->chunk.get();
    found->chunk.reset();
  }
  if (found->compiling || found->refusedForGood || compiling_ >= kMaxNestedCompiles) return nullptr;
  if (found->failures > 0 && found->refused == Seam::TablesNow(in)) return nullptr;

  std::shared_ptr<Chunk> chunk;
  bool structural = false;
  ++compiling_;
  found->compiling = true;
  auto compile = [&](const std::vector<Str255>& locals) {
    return kind == Kind::kFunction ? CompileFunction(in, n, CalleeReadiness(in), &structural, locals)
                                   : CompileSub(in, n, CalleeReadiness(in), &structural, locals);
  };
  // The body compiled in a frame opened as a call opens it, its parameters 0 (and,
  // withLocals, its own variables made), so that its names are looked up as the
  // body's rows find them.
  auto compileInFrame = [&](bool withLocals) -> std::shared_ptr<Chunk> {
    const VariableTable& variables = Seam::Variables(in);
    std::vector<Str255> parameters;
    const bool plain = kind == Kind::kFunction ? FunctionParameters(in, n, parameters) : SubParameters(in, n, parameters);
    if (!plain || variables.Count + static_cast<int>(parameters.size()) + kCompileFrameRoom >= variables.Capacity ||
        Seam::Arrays(in).Count + kCompileFrameRoom >= variables.Capacity) {
      return nullptr;
    }
    const Str255 name = kind == Kind::kFunction ? Seam::Functions(in).Names[static_cast<size_t>(n)]
                                                : Seam::Subs(in).Names[static_cast<size_t>(n)];
    CallFrame frame(in, name, 1, 0);
    bool bound = !Seam::ErrorFlag(in);
    for (const Str255& parameter : parameters) bound = bound && in.AppendVariable(parameter, 0) != 0;
    if (!bound) return nullptr;
    std::vector<Str255> locals;
    if (withLocals) {
      locals = ProcedureLocals(in, kind == Kind::kFunction ? n : 0, kind == Kind::kSub ? n : 0);
      if (locals.empty() || static_cast<int>(locals.size()) > kCompileFrameRoom / 2) return nullptr;
      for (const Str255& local : locals) bound = bound && in.AppendVariable(local, 0) != 0;
      if (!bound) return nullptr;
    }
    return compile(locals);
  };
  chunk = frameOpen ? compile({}) : compileInFrame(false);
  // A body with variables of its own reads them only once the frame holds them (the
  // rows that read them are not even statements before).
  if (!chunk) chunk = compileInFrame(true);
  // The slots may have moved while compiling the bodies this one calls.
  ProcedureSlot& compiled = *SlotOf(in, kind, n);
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
  // The body's rows are read as RunBody starts them, outside the caller's PRINT
  // item or element (the frame puts the caller's switches back).
  Seam::Eval(in).SemicolonEnds = false;
  Seam::Eval(in).KeepLastItem = false;
  const Chunk* chunk = Body(in, Kind::kFunction, function, true);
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
  // Called from the text path: the variables are in the table (a text row of a loop
  // has written its registers back, and the row may have changed them since).
  const CallerScope noLoop(callerRegisters_, nullptr);
  const bool ran = RunBody(in, *chunk, arguments, Entry::kFrameOpen, result, nullptr);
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

bool Machine::CallFunction(Interpreter& in, int function, size_t arguments, int count, double& result) {
  const Chunk* body = Compiled(in, Kind::kFunction, function);
  return body && body->parameters == count && RunBody(in, *body, arguments, Entry::kFunction, result, nullptr);
}

bool Machine::CallSub(Interpreter& in, int sub, size_t arguments, int count, double* parameters) {
  const Chunk* body = Compiled(in, Kind::kSub, sub);
  double unused = 0;
  return body && body->parameters == count && RunBody(in, *body, arguments, Entry::kSub, unused, parameters);
}

// A frame of a body that reads the program or has variables of its own: under
// OPTION EXPLICIT the text path refuses to make them; the arrays it reads are viewed
// at its first frame of this call from outside (at: where they start in
// bodyViews_; fresh: whether this call made any yet). False when the call must be
// given up.
[[gnu::noinline]] bool Machine::OpenExtras(Interpreter& in, const Chunk& body, bool& fresh, size_t& at) {
  if (body.locals > 0 && Seam::Modes(in).OptionExplicit) return false;
  at = 0;
  if (body.arrayIndexes.empty()) return true;
  if (!fresh) {
    bodyViews_.clear();
    bodyViewChunks_.clear();
    fresh = true;
  }
  for (const auto& [known, from] : bodyViewChunks_) {
    if (known == &body) {
      at = from;
      return true;
    }
  }
  at = bodyViews_.size();
  bodyViews_.resize(at + body.arrayIndexes.size());
  for (size_t a = 0; a < body.arrayIndexes.size(); ++a) {
    if (!ViewArray(in.ArrayAt(body.arrayIndexes[a]), bodyViews_[at + a])) return false;
  }
  bodyViewChunks_.emplace_back(&body, at);
  return true;
}

// Out of line: most bodies read none, and a frame's opening is part of every call.
[[gnu::noinline]] void Machine::ReadProgramVariables(const Chunk& body, const VariableTable& variables, double* frame,
                                                     const CallerRegisters* caller, bool& callerStored) {
  if (body.programReads.empty()) return;
  if (!callerStored && caller) caller->store(caller->loop);
  callerStored = true;
  for (const ProgramRead& read : body.programReads) {
    frame[read.reg] = Carry(variables.Values[static_cast<size_t>(read.entry)]);
  }
}

bool Machine::RunBody(Interpreter& in, const Chunk& body, size_t arguments, Entry entry, double& result,
                      double* parameters) {
  if (inCall_ || textCalls_ > 0) return false;
  const Chunk* chunk = &body;

  // What the text path's calls would meet: the depth limit counts the open calls,
  // and each frame adds its marker, its result and its parameters to the variable
  // table, whose room grows by two per open function call.
  const VariableTable& variables = Seam::Variables(in);
  const CallState& calls = Seam::Calls(in);
  const int openCalls = in.OpenCalls();
  int64_t room = int64_t{variables.Capacity} + 2 * int64_t{calls.FunctionDepth} +
                 static_cast<int64_t>(calls.SubFrames.size());
  if (Seam::Arrays(in).Count + 1 >= variables.Capacity + openCalls) return false;  // no room for an array marker
  int64_t entries = variables.Count;
  int opened = 0;  // frames the text path would have opened for these calls
  int callsOpen = openCalls;
  // A SUB's body that calls no function needs no look at the stack.
  int64_t levels = entry == Entry::kSub ? 0 : TextLevelsLeft();
  // Whether the text path could open one more function frame of `taking` parameters.
  auto roomFor = [&](int taking) {
    return callsOpen + opened < kMaxCallDepth && opened < levels && entries + 1 + taking < room + 2 * (opened + 1);
  };
  // A frame's own variables count as if made as it opens (the text path makes them
  // later, where a full table would be an error; given up, the call finds that).
  const int count = body.frameVariables;
  if (entry == Entry::kFunction) {
    if (!roomFor(count)) return false;
    ++opened;
    entries += 2 + count;
  } else if (entry == Entry::kSub) {
    // A SUB's frame: its marker and parameters, the room one more for its frame.
    if (openCalls >= kMaxCallDepth || entries + count >= room + 1) return false;
    // The functions it calls open their frames above its marker and parameters.
    if (!body.callees.empty()) [[unlikely]] {
      levels = TextLevelsLeft();
      ++callsOpen;
      ++room;
      entries += 1 + count;
    }
  } else if (entries + body.locals >= room) {
    return false;
  }
  // Calls count down to a look at the host's events, as backward jumps do.
  if (entry != Entry::kFrameOpen && --countdown_ <= 0) {
    countdown_ = kPollInterval;
    Seam::HostOf(in).ProcessPendingEvents();
    if (Seam::Requests(in).Stop) return false;
  }

  inCall_ = true;
  const size_t entryTop = stack_.size();
  returns_.clear();
  // A frame: the parameters, the result (0), the other names, the temporaries, the
  // constants.
  // Inlined: the opening of a frame is the work of every call.
  auto openFrame = [&](const Chunk& body, size_t base, size_t from) __attribute__((always_inline)) {
    const size_t top = base + static_cast<size_t>(body.registers);
    if (stack_.size() < top) stack_.resize(top);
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
  // What the bodies read of the program, their own variables: looked at only for a
  // frame of a body that has any. The calling loop's registers are written back to
  // the variables once, before the first frame that reads one.
  size_t viewsAt = 0;
  bool viewsFresh = false;
  bool callerStored = false;
  if (!body.plainFrame) [[unlikely]] {
    if (!OpenExtras(in, body, viewsFresh, viewsAt)) {
      stack_.resize(entryTop);
      inCall_ = false;
      return false;
    }
    ReadProgramVariables(body, variables, R, callerRegisters_, callerStored);
  }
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
#define BUILTIN(f) (chunk->functions[f])

  DISPATCH;

#include "interpreter/bytecode/value_ops.inc"

op_GETE: {
  const ArrayView& view = bodyViews_[viewsAt + pc->x];
  const int64_t at = ElementAt(view, R + pc->b, pc->c);
  if (at < 0) FAIL;
  const double element = view.data[at];
  if (!std::isfinite(element)) FAIL;  // its text is a word, read as a name
  R[pc->a] = Carry(element);
  NEXT;
}
op_SETE:
op_PRINTN:
op_PRINTLN:
op_TEXTROW:
op_LEAVE:
op_TMOVE:
op_TCAT:
op_TCMP:
op_JTCMP:
op_TFUNC:
op_TFUNCS:
op_GETT:
op_SETT:
op_CALLS:
  FAIL;  // never in a procedure body (Chunk::Verify)

op_CALLF: {
  const int callee = chunk->callees[pc->x];
  const Chunk* target = callee == chunk->function ? chunk : nullptr;
  if (!target && static_cast<size_t>(callee) < functions_.size()) {
    ProcedureSlot& slot = functions_[static_cast<size_t>(callee)];
    if (slot.chunk && Holds(in, Kind::kFunction, callee, slot)) target = slot.chunk.get();
  }
  size_t targetViews = 0;
  if (!target || target->parameters != pc->c || !roomFor(target->frameVariables) ||
      (!target->plainFrame && !OpenExtras(in, *target, viewsFresh, targetViews))) {
    FAIL;
  }
  // Calls count down to a look at the host's events, as backward jumps do.
  if (--countdown_ <= 0) {
    countdown_ = kPollInterval;
    Seam::HostOf(in).ProcessPendingEvents();
    if (Seam::Requests(in).Stop) FAIL;
    R = stack_.data() + base;
  }
  returns_.push_back(Return{chunk, pc, base, entries, viewsAt});
  viewsAt = targetViews;

  ++opened;
  entries += 2 + target->frameVariables;
  const size_t from = base + pc->b;
  base += static_cast<size_t>(chunk->registers);
  chunk = target;
  R = openFrame(*chunk, base, from);
  if (!chunk->plainFrame) ReadProgramVariables(*chunk, variables, R, callerRegisters_, callerStored);
  ++functionCallsRun_;
  code = chunk->code.data();
  pc = code;
  DISPATCH;
}
op_RETURN: {
  const double value = R[pc->a];
  if (returns_.empty()) {
    result = value;
    for (int k = 0; parameters && k < chunk->parameters; ++k) parameters[k] = R[k];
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
  viewsAt = back.views;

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
#undef BUILTIN
}

}  // namespace orvanta::bytecode
