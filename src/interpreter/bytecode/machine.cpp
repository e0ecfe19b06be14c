// The machine's dispatcher and its ways in and out: the frame is made on the value
// stack from the variables, the ops run by computed goto (one label per op of the
// op table), and every way out leaves the variables and the block state as the
// text path would have them at the row where the run goes on.

#include "interpreter/bytecode/machine.h"

#include <cassert>
#include <cmath>

#include "engine/array_store.h"
#include "engine/binary_operators.h"
#include "engine/builtins.h"
#include "engine/char_classes.h"
#include "engine/integer_conversion.h"
#include "engine/number_text.h"
#include "interpreter/bytecode/array_view.h"
#include "interpreter/bytecode/compiler.h"
#include "interpreter/bytecode/disassembler.h"
#include "interpreter/bytecode/machine_texts.h"
#include "interpreter/bytecode/seam.h"
#include "interpreter/bytecode/values.h"
#include "interpreter/program_functions.h"
#include "interpreter/value_types.h"

namespace orvanta::bytecode {

namespace {

// Compiles of one loop that may fail (names meaning what the bytecode does not
// cover) before the loop is left to the text path for good.
constexpr int kMaxFailures = 8;

}  // namespace

void Machine::Clear() {
  loops_.clear();
  functions_.clear();
  subs_.clear();
  synchronized_ = false;
  skipRow_ = 0;
}

void Machine::Synchronize(Interpreter& in) {
  if (IsSynchronized(in)) return;
  loops_.assign(static_cast<size_t>(in.LineCount()) + 1, LoopSlot());
  functions_.clear();
  subs_.clear();
  revision_ = Seam::Program(in).Lines.Revision();
  generation_ = Seam::Run(in).Generation;
  synchronized_ = true;
}

int Machine::CurrentRow(Interpreter& in) { return Seam::Run(in).CurrentLine; }

bool Machine::IsSynchronized(Interpreter& in) const {
  return synchronized_ && Seam::Program(in).Lines.Revision() == revision_ && Seam::Run(in).Generation == generation_ &&
         loops_.size() == static_cast<size_t>(in.LineCount()) + 1;
}

bool Machine::EnterLoop(Interpreter& in, Step& step) {
  RunState& run = Seam::Run(in);
  const int row = run.CurrentLine;
  if (row == skipRow_) {
    skipRow_ = 0;
    return false;
  }
  const ModeSettings& modes = Seam::Modes(in);
  const EvaluatorState& eval = Seam::Eval(in);
  // Skipped blocks still counted (a block the declaration pass left open) make a
  // failed loop's closing row count down instead of closing it: the text path runs.
  if (!run.Executing() || run.SkipDepth != 0 || modes.Calculator || modes.ShowPosition || modes.EchoAssignments ||
      eval.SemicolonEnds || eval.KeepLastItem || Seam::ErrorFlag(in)) {
    return false;
  }
  Synchronize(in);
  if (row < 1 || static_cast<size_t>(row) >= loops_.size()) return false;
  LoopSlot& slot = loops_[static_cast<size_t>(row)];
  if (slot.state == State::kNoLoop) return false;
  if (slot.state == State::kUnknown) {
    const std::string_view text = Seam::Program(in).Lines.TextView(row);
    slot.state = text.substr(0, 5) == "WHILE" || text.substr(0, 2) == "DO" ? State::kLoop : State::kNoLoop;
    if (slot.state == State::kNoLoop) return false;
  }
  NameBindings bindings;
  std::shared_ptr<Chunk> chunk = slot.chunk;
  // A loop whose calls lost their compiled bodies is compiled again (they become
  // text rows).
  if (!chunk || chunk->dialect != ActiveDialect() || !chunk->names.Bind(in, bindings) || !CalleesHold(in, *chunk)) {
    if (!chunk && slot.failures > 0 && slot.refused == Seam::TablesNow(in)) return false;
    bool structural = false;
    chunk = CompileLoop(in, row, bindings, CalleeReadiness(in), &structural);
    slot.chunk = chunk;
    if (!chunk) {
      slot.refused = Seam::TablesNow(in);
      if (structural || ++slot.failures >= kMaxFailures) slot.state = State::kNoLoop;
      return false;
    }
  }
  if (run.Blocks.Depth() + chunk->deepestBlocks > kMaxBlockDepth) return false;
  return Run(in, chunk, bindings, step);
}

// The frame of one run on the value stack (and its text registers on the text
// stack), given back whichever way the run ends.
struct Machine::Frame {
  Frame(ValueStack& stack, std::vector<SharedText>& textStack, size_t size, bool texts)
      : stack(stack), textStack(textStack), base(stack.size()), textBase(textStack.size()) {
    stack.resize(base + size);
    if (texts) textStack.resize(textBase + size);
  }
  ~Frame() {
    // The value stack's depth rule: every run gives back exactly the frame it made,
    // the frames of runs it started included.
    assert(stack.size() >= base && textStack.size() >= textBase);
    stack.resize(base);
    textStack.resize(textBase);
  }
  double* Registers() { return stack.data() + base; }
  SharedText* TextRegisters() { return textStack.data() + textBase; }
  ValueStack& stack;
  std::vector<SharedText>& textStack;
  size_t base;
  size_t textBase;
};

bool Machine::Run(Interpreter& in, const std::shared_ptr<Chunk>& kept, NameBindings& bindings, Step& step) {
  const Chunk& chunk = *kept;
  RunState& run = Seam::Run(in);
  VariableTable& variables = Seam::Variables(in);
  const int names = chunk.NameCount();
  // The frame's layout: the names, the temporaries, the constants.
  assert(chunk.registers == names + chunk.temps + static_cast<int>(chunk.constants.size()));
  assert(chunk.ConstantBase() + static_cast<int>(chunk.constants.size()) == chunk.registers);
  Frame frame(stack_, textStack_, static_cast<size_t>(chunk.registers), chunk.texts);
  [[maybe_unused]] const size_t depth = stack_.size();
  double* R = frame.Registers();
  SharedText* T = chunk.texts ? frame.TextRegisters() : nullptr;
  for (size_t i = 0; i < chunk.constants.size(); ++i) {
    R[static_cast<size_t>(chunk.ConstantBase()) + i] = chunk.constants[i];
    if (T) T[static_cast<size_t>(chunk.ConstantBase()) + i] = chunk.constantTexts[i];
  }

  // The variables into their registers. A variable the loop assigns must hold a
  // carried value (the registers always do) and must not be a constant; the others
  // are read carried, as every read of the text path is.
  // A text variable's text is in its register; one the loop assigns is held by the
  // register alone while the machine runs, so that appends to it grow it in place.
  auto isText = [&](int i) { return chunk.texts && IsTextName(chunk.names.Name(i).View()); };
  auto textOf = [&](int index) -> SharedText& {
    if (static_cast<size_t>(index) >= variables.Texts.size()) variables.Texts.resize(static_cast<size_t>(index) + 1);
    return variables.Texts[static_cast<size_t>(index)];
  };
  // The lambdas reach the registers through the frame, never through R and T: a
  // local whose address a lambda (or a called function) holds lives in memory, and
  // the dispatcher keeps R in a register. The frame's registers are also the ones to
  // use after a call whose frames moved the stack.
  auto numberRegisters = [&]() { return frame.Registers(); };
  auto textRegisters = [&]() { return chunk.texts ? frame.TextRegisters() : nullptr; };
  auto load = [&]() {
    double* const numbers = numberRegisters();
    for (int i = 0; i < names; ++i) {
      if (!chunk.names.Meaning(i).variable) continue;
      const int index = bindings.variables[i];
      const double value = variables.Values[static_cast<size_t>(index)];
      if (chunk.assigned[static_cast<size_t>(i)]) {
        if ((!isText(i) && !IsCarried(value)) || in.IsConstantVariable(index)) return false;
        numbers[i] = value;
      } else {
        numbers[i] = Carry(value);
      }
    }
    // Only once nothing can refuse: the texts taken are given back by store.
    SharedText* const texts = textRegisters();
    for (int i = 0; i < names; ++i) {
      if (!chunk.names.Meaning(i).variable || !isText(i)) continue;
      SharedText& text = textOf(bindings.variables[i]);
      if (chunk.assigned[static_cast<size_t>(i)]) {
        texts[i] = std::move(text);
      } else {
        texts[i] = text;
      }
    }
    return true;
  };
  // Also what a called body that reads variables of the program has written first.
  auto store = [&]() {
    const double* const numbers = numberRegisters();
    const SharedText* const texts = textRegisters();
    for (int i = 0; i < names; ++i) {
      if (!chunk.assigned[static_cast<size_t>(i)]) continue;
      if (isText(i)) {
        textOf(bindings.variables[i]) = texts[i];
      } else {
        variables.Values[static_cast<size_t>(bindings.variables[i])] = numbers[i];
      }
    }
  };
  const CallerRegisters caller{[](void* loop) { (*static_cast<decltype(store)*>(loop))(); }, &store};
  const CallerScope callerScope(callerRegisters_, &caller);
  std::vector<ArrayView> arrays(chunk.arrays.size());
  auto view = [&]() {
    for (size_t a = 0; a < chunk.arrays.size(); ++a) {
      const int callable = bindings.callables[chunk.arrays[a]];
      if (!ViewArray(in.ArrayAt(in.ArrayIndexOf(callable)), arrays[a])) return false;
    }
    return true;
  };
  if (!load() || !view()) return false;
  ++loopsRun_;

  // The block state the text path has at a row of the loop, on top of what it had
  // at the WHILE row.
  const int baseDepth = run.Blocks.Depth();
  const int baseReturnDepth = run.ReturnDepth;
  auto openBlocks = [&](int row) {
    for (const OpenBlock& block : chunk.BlocksAt(row)) {
      in.PushBlock(block.state);  // cannot fail: the depth was checked at entry
      if (block.selectTemp >= 0) {
        // The SELECT's value, kept with its block as the text path keeps it.
        const size_t reg = static_cast<size_t>(names + block.selectTemp);
        run.Selects.push_back({NumberToText(numberRegisters()[reg]), in.CallLevel(), run.Blocks.Depth(),
                               block.selectText, block.selectText ? textRegisters()[reg] : SharedText()});
      }
      if (block.state == BlockState::kWhileHeld) {
        ++run.ReturnDepth;
        if (run.ReturnDepth >= static_cast<int>(run.ReturnStack.size())) {
          run.ReturnStack.resize(static_cast<size_t>(run.ReturnDepth) + 1, 0);
        }
        run.ReturnStack[static_cast<size_t>(run.ReturnDepth)] = block.loopRow;
      }
    }
  };
  auto blocksAsOpened = [&](int row) {
    const std::vector<OpenBlock>& open = chunk.BlocksAt(row);
    if (run.Blocks.Depth() != baseDepth + static_cast<int>(open.size())) return false;
    int loops = 0;
    for (size_t k = 0; k < open.size(); ++k) {
      if (run.Blocks.At(baseDepth + 1 + static_cast<int>(k)) != open[k].state) return false;
      loops += open[k].state == BlockState::kWhileHeld ? 1 : 0;
    }
    return run.ReturnDepth == baseReturnDepth + loops;
  };
  // Leaves so that the text path runs the statement of row next.
  auto leaveBefore = [&](int row) {
    store();
    openBlocks(row);
    run.CurrentLine = row - 1;
    skipRow_ = row;
    return true;
  };

  const double truth = chunk.truth;
  const bool lowerCase = Seam::Modes(in).LowerCaseDialect;
  const Ins* const code = chunk.code.data();
  const Ins* pc = code;

  static void* const kLabels[] = {
#define ORVANTA_BYTECODE_LABEL(name, kinds, what) &&op_##name,
      ORVANTA_BYTECODE_OPS(ORVANTA_BYTECODE_LABEL)
#undef ORVANTA_BYTECODE_LABEL
  };
  static_assert(sizeof kLabels / sizeof kLabels[0] == kOpCount);

#define NEXT goto* kLabels[static_cast<int>((++pc)->op)]
#define DISPATCH goto* kLabels[static_cast<int>(pc->op)]
  // A jump; a backward one counts down to a look at the host's events.
#define JUMP_TO(target)                               \
  do {                                                \
    const Ins* to_ = code + (target);                 \
    if (to_ <= pc && --countdown_ <= 0) goto poll;    \
    pc = to_;                                         \
    DISPATCH;                                         \
  } while (0)
#define ROW_OF_PC (chunk.rows[static_cast<size_t>(pc - code)])
  // The text path runs the statement again and reports what went wrong.
#define FAIL return leaveBefore(ROW_OF_PC)

  DISPATCH;

#define BUILTIN(f) (chunk.functions[f])
#include "interpreter/bytecode/value_ops.inc"
#undef BUILTIN

op_GETE: {
  const int64_t at = ElementAt(arrays[pc->x], R + pc->b, pc->c);
  if (at < 0) FAIL;
  const double element = arrays[pc->x].data[at];
  if (!std::isfinite(element)) FAIL;  // its text is a word, read as a name
  R[pc->a] = Carry(element);
  NEXT;
}
op_SETE: {
  const int64_t at = ElementAt(arrays[pc->x], R + pc->b, pc->c);
  if (at < 0) FAIL;
  arrays[pc->x].data[at] = R[pc->a];
  NEXT;
}
op_CALLF: {
  // A compiled function, run whole; anything it cannot do exactly leaves before the
  // statement, which the text path runs again (the call changed nothing).
  double result = 0;
  const size_t arguments = static_cast<size_t>(R + pc->b - stack_.data());
  if (!CallFunction(in, chunk.callees[pc->x], arguments, pc->c, result)) FAIL;
  R = frame.Registers();  // the frames of the call may have grown the stack
  R[pc->a] = result;
  NEXT;
}
op_TMOVE:
  T[pc->a] = T[pc->b];
  NEXT;
op_TCAT:
  if (!Concatenate(T[pc->a], T[pc->b], T[pc->c])) FAIL;  // too long
  NEXT;
op_TCMP:
  R[pc->a] = TextComparisonHolds(static_cast<unsigned char>(pc->x), T[pc->b], T[pc->c]) ? truth : 0.0;
  NEXT;
op_JTCMP:
  if (TextComparisonHolds(static_cast<unsigned char>(pc->x), T[pc->b], T[pc->c])) JUMP_TO(pc->a);
  NEXT;
op_GETT: {
  const int64_t at = ElementAt(arrays[pc->x], R + pc->b, pc->c);
  if (at < 0) FAIL;
  T[pc->a] = arrays[pc->x].store->TextElement(at + 1);
  NEXT;
}
op_SETT: {
  const int64_t at = ElementAt(arrays[pc->x], R + pc->b, pc->c);
  if (at < 0) FAIL;
  arrays[pc->x].store->SetTextElement(at + 1, T[pc->a]);
  NEXT;
}
// The result lives in a block of its own: a computed goto may not leave the scope
// of a value with a destructor (Clang refuses it).
op_TFUNC: {
  {
    const TextFunctionResult result = CallTextFunction(chunk.textCalls[pc->x], R, T, pc->b, pc->c);
    if (result.status != TextFunctionStatus::kDone) FAIL;  // the text path reports it
    R[pc->a] = result.number;
  }
  NEXT;
}
op_TFUNCS: {
  {
    TextFunctionResult result = CallTextFunction(chunk.textCalls[pc->x], R, T, pc->b, pc->c);
    if (result.status != TextFunctionStatus::kDone) FAIL;
    T[pc->a] = std::make_shared<std::string>(std::move(result.text));
  }
  NEXT;
}
op_CALLS: {
  // A SUB with a compiled body, run whole; then the copy-out. A SUB frame would
  // take one more block.
  const SubCall& call = chunk.subCalls[pc->a];
  double parameters[NameBindings::kMaxNames];
  const size_t arguments = static_cast<size_t>(R + pc->b - stack_.data());
  if (baseDepth + chunk.deepestBlocks + 1 > kMaxBlockDepth || !CallSub(in, call.sub, arguments, pc->c, parameters)) {
    FAIL;
  }
  R = frame.Registers();
  for (const CopyOut& out : call.copyOuts) R[out.reg] = parameters[out.parameter];
  NEXT;
}
op_RETURN:
  FAIL;  // only in a procedure body
op_PRINTN:
  in.PrintNumberItem(Carry(R[pc->a]), (pc->x & kPrintFirst) != 0,
                     (pc->x & (kPrintLastEndsLine | kPrintLastKeepsLine)) != 0, (pc->x & kPrintLastEndsLine) != 0);
  NEXT;
op_PRINTLN:
  in.PrintLineEnd();
  NEXT;
op_TEXTROW: {
  const int row = pc->a;
  store();
  openBlocks(row);
  run.CurrentLine = row;
  const NameTablesState tables = Seam::TablesNow(in);
  const size_t selects = run.Selects.size();
  const uint64_t revision = Seam::Program(in).Lines.Revision();
  const uint32_t generation = run.Generation;
  // What the run loop does with a row.
  if (const std::optional<Step> compiled = in.RunStoredCompiledRow()) {
    step = *compiled;
  } else {
    Str255 statement;
    statement += Seam::Program(in).Lines.TextView(row);
    step = in.DispatchStatement(statement);
  }
  // The text path goes on from where the row left it when the row went wrong,
  // ended the run, moved it elsewhere, changed the blocks or the stored rows.
  if (Seam::ErrorFlag(in) || step == Step::kEndRun || Seam::Requests(in).Stop ||
      run.CurrentLine != row || run.Generation != generation ||
      Seam::Program(in).Lines.Revision() != revision || !blocksAsOpened(row)) {
    return true;
  }
  if (!(Seam::TablesNow(in) == tables) && !chunk.names.Bind(in, bindings)) return true;
  run.Blocks.CutTo(baseDepth);
  run.ReturnDepth = baseReturnDepth;
  if (run.Selects.size() > selects) run.Selects.resize(selects);
  assert(stack_.size() == depth);  // the runs the row started gave their frames back
  R = frame.Registers();  // a loop the row ran may have grown the stack
  if (T) T = frame.TextRegisters();
  if (!load() || !view()) {
    openBlocks(row);
    return true;
  }
  NEXT;
}
op_LEAVE:
  assert(stack_.size() == depth);
  store();
  run.CurrentLine = pc->a;
  return true;

poll: {
  // At a backward jump: the loop's row is where a stop lands, as on the text path.
  countdown_ = kPollInterval;
  store();
  Seam::HostOf(in).ProcessPendingEvents();
  if (Seam::Requests(in).Stop) {
    const int row = ROW_OF_PC;
    openBlocks(row);
    run.CurrentLine = row - 1;
    return true;
  }
  // The host runs nothing of the program: the registers still hold. The jump
  // is made without counting.
  pc = code + pc->a;
  DISPATCH;
}
#undef NEXT
#undef DISPATCH
#undef JUMP_TO
#undef ROW_OF_PC
#undef FAIL
}

std::string Machine::Listing(Interpreter& in, int row) {
  NameBindings bindings;
  Machine machine;
  const std::shared_ptr<Chunk> chunk = CompileLoop(in, row, bindings, machine.CalleeReadiness(in));
  std::string listing = chunk ? Disassemble(*chunk) : std::string();
  // The bodies of the functions the loop calls, as compiled for it.
  for (const auto* slots : {&machine.functions_, &machine.subs_}) {
    for (const ProcedureSlot& slot : *slots) {
      if (slot.chunk) listing += Disassemble(*slot.chunk);
    }
  }
  return listing;
}

}  // namespace orvanta::bytecode
