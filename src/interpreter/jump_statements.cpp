// GOTO, GOSUB, RETURN and ON ... GOTO/GOSUB. Their targets were resolved when the
// program was loaded (jump_resolution.cpp): a jump sets the current row and closes
// the blocks it leaves, in JumpTo, the one change of state every jump makes.

#include <cmath>

#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/preprocess_rewrites.h"

namespace orvanta {

int Interpreter::CallLevel() const {
  return static_cast<int>(Calls.SubFrames.size()) + Calls.FunctionDepth;
}

void Interpreter::JumpTo(const JumpTarget& target) {
  for (int left = 0; left < target.leaves && Run.Blocks.Depth() > 1; ++left) {
    // A loop left keeps its row on the return stack no longer.
    if (Run.Blocks.Innermost() == BlockState::kWhileHeld && Run.ReturnDepth > 0) --Run.ReturnDepth;
    Run.Blocks.Pop();
  }
  Run.CurrentLine = target.row - 1;  // the run loop goes on at the next row
}

const JumpTarget* Interpreter::JumpTargetOf(int index) {
  const std::vector<JumpTarget>* targets = Program.Jumps.TargetsOf(Run.CurrentLine);
  if (targets == nullptr || targets->empty()) {
    RaiseError(ErrJumpTargetUnknown);  // a jump the load did not resolve (the calculator's)
    return nullptr;
  }
  if (index < 0 || index >= static_cast<int>(targets->size())) return nullptr;
  return &(*targets)[static_cast<size_t>(index)];
}

void Interpreter::GotoStatement() {
  if (const JumpTarget* target = JumpTargetOf(0)) JumpTo(*target);
}

// The blocks the subroutine's target is outside of are closed while it runs and
// opened again by its RETURN; their loops keep their rows on the return stack.
void Interpreter::Gosub(const JumpTarget& target) {
  if (static_cast<int>(Run.Gosubs.size()) >= kMaxCallDepth) {
    RaiseError(ErrStructure);
    return;
  }
  Run.Gosubs.push_back({Run.CurrentLine, Run.Blocks, Run.ReturnDepth, CallLevel()});
  Run.Blocks.CutTo(Run.Blocks.Depth() - target.leaves);
  Run.CurrentLine = target.row - 1;
}

void Interpreter::GosubStatement() {
  if (const JumpTarget* target = JumpTargetOf(0)) Gosub(*target);
}

void Interpreter::ReturnStatement(const Str255& arguments) {
  if (!arguments.Empty()) {
    RaiseError(ErrSyntax);
    return;
  }
  // GOSUBs of procedure calls that have ended are gone with them.
  const int level = CallLevel();
  while (!Run.Gosubs.empty() && Run.Gosubs.back().callLevel > level) Run.Gosubs.pop_back();
  if (Run.Gosubs.empty() || Run.Gosubs.back().callLevel != level) {
    RaiseError(ErrReturnWithoutGosub);
    return;
  }
  const GosubFrame frame = Run.Gosubs.back();
  Run.Gosubs.pop_back();
  Run.Blocks = frame.blocks;
  Run.ReturnDepth = frame.returnDepth;
  Run.CurrentLine = frame.returnRow;
}

// ON n GOTO t1, t2, ...: n rounded to a whole number picks the target; a number
// outside the list goes on with the next row.
void Interpreter::OnStatement(const Str255& arguments) {
  const Str255 upper = UpperCase866(arguments);
  const int end = upper.Length() + 1;
  int at = FindWordAtDepthZero(upper, "GOTO", 1, end);
  const bool gosub = at == 0;
  if (gosub) at = FindWordAtDepthZero(upper, "GOSUB", 1, end);
  if (at <= 1) {
    RaiseError(ErrSyntax);
    return;
  }
  Str255 value;
  Evaluate(Copy(arguments, 1, at - 1), value);
  if (ErrorFlag) return;
  const double picked = std::nearbyint(TextToNumber(value));
  if (!(picked >= 1 && picked <= kMaxCallDepth)) return;
  const JumpTarget* target = JumpTargetOf(static_cast<int>(picked) - 1);
  if (target == nullptr) return;
  if (gosub) {
    Gosub(*target);
  } else {
    JumpTo(*target);
  }
}

}  // namespace orvanta
