// ELSE, END and WEND: they run in every state, so the block stack stays balanced
// while code is skipped. A block opened while not executing pushed nothing and was
// counted in Run.SkipDepth instead; its END only counts it off again.

#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::ElseStatement() {
  const BlockState innermost = Run.Blocks.Innermost();
  if (!Run.Executing() && !(innermost == BlockState::kIfFailed && Run.SkipDepth == 0)) return;
  if (innermost == BlockState::kIfHeld) Run.Blocks.SetInnermost(BlockState::kElseOfHeldIf);
  if (innermost == BlockState::kIfFailed) Run.Blocks.SetInnermost(BlockState::kElseOfFailedIf);
}

// ELSEIF condition: of an IF whose branches have not run yet (kIfFailed, met while
// skipping with no skipped block open) the branch runs when the condition holds;
// after a branch that ran (kIfHeld) the rest of the IF is skipped, its ELSE included.
void Interpreter::ElseIfStatement(const Str255& arguments) {
  const BlockState innermost = Run.Blocks.Innermost();
  if (Run.Executing()) {
    if (innermost == BlockState::kIfHeld) {
      Run.Blocks.SetInnermost(BlockState::kElseOfHeldIf);
    } else {
      RaiseError(ErrSyntax);  // outside an IF, or after its ELSE
    }
    return;
  }
  if (innermost != BlockState::kIfFailed || Run.SkipDepth != 0) return;
  if (ConditionHolds(arguments)) Run.Blocks.SetInnermost(BlockState::kIfHeld);
}

EndWord Interpreter::EndWordOf(const Str255& arguments) {
  const Str255 word = FirstWord(arguments);
  if (word == "DEF" || word == "FUNCTION") return EndWord::kFunction;
  return word == "SUB" ? EndWord::kSub : EndWord::kOther;
}

Step Interpreter::EndStatement(const Str255& arguments) { return EndStatement(EndWordOf(arguments)); }

Step Interpreter::EndStatement(EndWord word) {
  Step step = Step::kNext;
  const BlockState innermost = Run.Blocks.Innermost();
  const bool endsFunction = word == EndWord::kFunction;
  if (Run.Executing() || (Run.SkipDepth == 0 && innermost != BlockState::kDeclarationPass)) {
    if (endsFunction) {
      // The end of a function body ends the nested run that CallUserFunction started.
      if (Run.Executing()) step = Step::kEndRun;
      Run.Blocks.Pop();
    } else {
      Run.Blocks.Pop();
      if (innermost == BlockState::kSubBody) LeaveSubBody();
      if ((innermost == BlockState::kWhileHeld || innermost == BlockState::kSubBody) &&
          Run.ReturnDepth >= 1 && Run.ReturnDepth < static_cast<int>(Run.ReturnStack.size())) {
        // Back to the WHILE line, or to the line after the CALL.
        Run.CurrentLine = Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)] - 1;
        --Run.ReturnDepth;
        if (innermost == BlockState::kSubBody && word == EndWord::kSub) ReturnFromSub();
      }
    }
  } else {
    // A DEF or FUNCTION header pushes its character wherever it is met, so its end
    // removes that character and leaves the count of skipped blocks alone.
    if ((innermost == BlockState::kFunctionSkipped && Run.SkipDepth == 0) || endsFunction) {
      Run.Blocks.Pop();
    } else if (Run.SkipDepth > 0) {
      --Run.SkipDepth;
    }
  }
  return Run.Blocks.Empty() ? Step::kEndRun : step;
}

// END without a word ends the run wherever it stands: inside an IF, a loop or a SUB
// as at the top level. It opens and closes no block, so where it is skipped it does
// nothing at all.
Step Interpreter::EndOfRunStatement() { return Run.Executing() ? Step::kEndRun : Step::kNext; }

}  // namespace orvanta
