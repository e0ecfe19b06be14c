// Running a compiled row: each kind does what the dispatcher, Assign and the block
// statements' handlers do with the row's text, in the same order, with the same
// errors. One function a kind keeps the commonest rows short.

#include <vector>

#include "engine/array_store.h"
#include "engine/number_text.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/preprocess_rewrites.h"
#include "interpreter/row_cache.h"

namespace orvanta {

namespace {

using Kind = CompiledRow::Kind;

const Str255& TargetName(const CompiledRow& row) {
  static const Str255 kNoName{};
  return row.target >= 0 ? row.names.Name(row.target) : kNoName;
}

}  // namespace

std::optional<Step> Interpreter::ExecuteCompiledRow(const CompiledRow& row, NameBindings& bindings) {
  switch (row.kind) {
    case Kind::kTextPath:
    case Kind::kNotCovered:
      return std::nullopt;
    case Kind::kBlockKeyword:
      return RunCompiledBlockWord(row);
    case Kind::kCall:
      // What the dispatcher and CallStatement do with the row.
      if (Run.Executing()) CallSub(row.callName, row.callActuals);
      return Step::kNext;
    case Kind::kSteppedFor:
      RunCompiledSteppedTest(row, bindings);
      return Step::kNext;
    case Kind::kIf:
    case Kind::kWhile:
      // The test of a FOR with a computed STEP is worked out by the text path.
      if (row.kind == Kind::kWhile && Run.Executing() && ForTestAt(Run.CurrentLine) == ForTest::kStepped) {
        return std::nullopt;
      }
      RunCompiledCondition(row, bindings);
      return Step::kNext;
    case Kind::kAssignVariable:
    case Kind::kAssignNew:
      if (Run.Executing()) RunCompiledAssignment(row, bindings);
      return Step::kNext;
    case Kind::kAssignElement:
      if (Run.Executing()) RunCompiledElementAssignment(row, bindings);
      return Step::kNext;
  }
  return std::nullopt;
}

Step Interpreter::RunCompiledBlockWord(const CompiledRow& row) {
  // What BlockStatement does with these words (ExecuteKeyword has none of them).
  Step step = Step::kNext;
  if (row.blockWord == CompiledRow::BlockWord::kElse) {
    ElseStatement();
  } else if (row.blockWord == CompiledRow::BlockWord::kEndOfRun) {
    step = EndOfRunStatement();
  } else {
    step = EndStatement(row.endWord);
  }
  return step;
}

void Interpreter::RunCompiledSteppedTest(const CompiledRow& row, NameBindings& bindings) {
  // What SteppedForTest does: the step first, then the variable and the limit.
  auto read = [&](const CompiledRow::LoopOperand& operand, double& value) {
    switch (operand.source) {
      case CompiledRow::LoopOperand::Source::kVariable:
        value = Variables.Values[static_cast<size_t>(bindings.variables[operand.slot])];
        return true;
      case CompiledRow::LoopOperand::Source::kNumber:
        value = operand.number;
        return true;
      case CompiledRow::LoopOperand::Source::kExpression:
        return operand.expression.Run(*this, row.names, bindings, value) && !ErrorFlag;
    }
    return false;
  };
  double step = 0;
  double current = 0;
  double limit = 0;
  if (!Run.Executing()) {
    ++Run.SkipDepth;
  } else if (read(row.step, step)) {
    if (step == 0) {
      RaiseError(ErrZeroStep);
    } else if (read(row.current, current) && read(row.limit, limit)) {
      PushLoop(step > 0 ? current <= limit : step < 0 && current >= limit);
    }
  }
}

void Interpreter::RunCompiledCondition(const CompiledRow& row, NameBindings& bindings) {
  auto condition = [&](BlockState holds, BlockState fails) {
    double value = 0;
    const bool evaluated = row.value.Run(*this, row.names, bindings, value);
    PushBlock(evaluated && !ErrorFlag && value == row.truth ? holds : fails);
  };
  if (!Run.Executing()) {
    ++Run.SkipDepth;
  } else if (row.kind == Kind::kIf) {
    condition(BlockState::kIfHeld, BlockState::kIfFailed);
  } else {
    const int depth = Run.Blocks.Depth();
    condition(BlockState::kWhileHeld, BlockState::kWhileFailed);
    if (Run.Blocks.Depth() > depth && Run.Blocks.Innermost() == BlockState::kWhileHeld) {
      ++Run.ReturnDepth;
      if (Run.ReturnDepth >= static_cast<int>(Run.ReturnStack.size())) Run.ReturnStack.resize(Run.ReturnDepth + 1, 0);
      Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)] = Run.CurrentLine;
    }
  }
}

void Interpreter::RunCompiledAssignment(const CompiledRow& row, NameBindings& bindings) {
  const Str255& name = TargetName(row);
  int variable = bindings.variables[row.target];
  if (row.kind == Kind::kAssignNew) {
    variable = AppendAssignedVariable(name);
    if (variable == 0) return;
  }
  if (IsConstantVariable(variable)) {
    RaiseError(ErrConstAssignment);
    return;
  }
  const uint32_t generation = Run.Generation;
  double value = 0;
  if (!row.value.Run(*this, row.names, bindings, value)) return;
  if (ErrorFlag || generation != Run.Generation) return;
  // Only a call can have cut or replaced the variable meanwhile.
  if (!row.hasCall ||
      (variable <= Variables.Count && Variables.Names[static_cast<size_t>(variable)] == name)) {
    Variables.Values[static_cast<size_t>(variable)] = value;
  }
  EchoAssignment(name, true);
}

void Interpreter::RunCompiledElementAssignment(const CompiledRow& row, NameBindings& bindings) {
  const Str255& name = TargetName(row);
  const uint32_t generation = Run.Generation;
  // PendingElement emptied, as Assign empties it, without building a new one.
  auto clearPending = [&] {
    Eval.PendingElement.found = false;
    Eval.PendingElement.name.Clear();
    Eval.PendingElement.subscripts.clear();
  };
  clearPending();
  Eval.ElementReference = true;
  double located = 0;
  row.element.Run(*this, row.names, bindings, located);
  Eval.ElementReference = false;
  if (ErrorFlag) return;
  if (!Eval.PendingElement.found) {
    RaiseError(ErrBadExpression);
    return;
  }
  // The located element is of the row's array (its last step reads it). Without
  // a call no other assignment can run meanwhile, and one buffer serves them all.
  static std::vector<int64_t> shared;
  std::vector<int64_t> own;
  std::vector<int64_t>& subscripts = row.hasCall ? own : shared;
  subscripts.swap(Eval.PendingElement.subscripts);
  clearPending();

  double value = 0;
  if (!row.element.HasCall() || row.names.Bind(*this, bindings)) {
    if (!row.value.Run(*this, row.names, bindings, value)) return;
  } else {
    // A function of the subscripts changed what the names stand for.
    Str255 result;
    Evaluate(row.value.Source(), result);
    if (!ErrorFlag) value = TextToNumber(result);
  }
  if (ErrorFlag || generation != Run.Generation) return;
  // Without a call the array is where the names were bound.
  const int callable = row.hasCall ? FindCallable(name) : bindings.callables[row.target];
  ArrayStore* store = ArrayAt(ArrayIndexOf(callable));
  if (!store || store->OutOfRange(subscripts) != 0) {
    RaiseError(ErrBadIndex);
    Modes.EchoAssignments = false;
    return;
  }
  store->SetElement(store->ElementIndex(subscripts), value);
  EchoAssignment(name + row.subscripts, false);
}

}  // namespace orvanta
