// ELSE, END and WEND: they run in every state, so the block stack stays balanced
// while code is skipped. A block opened while not executing pushed nothing and was
// counted in SkipDepth instead; its END only counts it off again.

#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::ElseStatement() {
  const unsigned char innermost = InnermostBlock();
  if (!Executing && !(innermost == kIfFailed && SkipDepth == 0)) return;
  if (innermost == kIfHeld) BlockStack.Set(BlockStack.Length(), kElseOfHeldIf);
  if (innermost == kIfFailed) BlockStack.Set(BlockStack.Length(), kElseOfFailedIf);
}

// ELSEIF condition: of an IF whose branches have not run yet ('3', met while
// skipping with no skipped block open) the branch runs when the condition holds;
// after a branch that ran ('2') the rest of the IF is skipped, its ELSE included.
void Interpreter::ElseIfStatement(const Str255& arguments) {
  const unsigned char innermost = InnermostBlock();
  if (Executing) {
    if (innermost == kIfHeld) {
      BlockStack.Set(BlockStack.Length(), kElseOfHeldIf);
    } else {
      RaiseError(ErrSyntax);  // outside an IF, or after its ELSE
    }
    return;
  }
  if (innermost != kIfFailed || SkipDepth != 0) return;
  if (ConditionHolds(arguments)) BlockStack.Set(BlockStack.Length(), kIfHeld);
}

EndWord Interpreter::EndWordOf(const Str255& arguments) {
  const Str255 word = FirstWord(arguments);
  if (word == "DEF" || word == "FUNCTION") return EndWord::kFunction;
  return word == "SUB" ? EndWord::kSub : EndWord::kOther;
}

void Interpreter::EndStatement(Str255& text) { EndStatement(text, EndWordOf(text)); }

void Interpreter::EndStatement(Str255& text, EndWord word) {
  const unsigned char innermost = InnermostBlock();
  const bool endsFunction = word == EndWord::kFunction;
  if (Executing || (SkipDepth == 0 && innermost != kDeclarationPass)) {
    if (endsFunction) {
      // The end of a function body ends the nested run that CallUserFunction started.
      if (Executing) text = StopSentinel();
      PopBlock();
    } else {
      PopBlock();
      if (innermost == kSubBody) LeaveSubBody();
      if ((innermost == kWhileHeld || innermost == kSubBody) && ReturnDepth >= 1 &&
          ReturnDepth < static_cast<int>(ReturnStack.size())) {
        // Back to the WHILE line, or to the line after the CALL.
        CurrentLine = ReturnStack[static_cast<size_t>(ReturnDepth)] - 1;
        --ReturnDepth;
        if (innermost == kSubBody && word == EndWord::kSub) ReturnFromSub();
      }
    }
  } else {
    // A DEF or FUNCTION header pushes its character wherever it is met, so its end
    // removes that character and leaves the count of skipped blocks alone.
    if ((innermost == kFunctionSkipped && SkipDepth == 0) || endsFunction) {
      PopBlock();
    } else if (SkipDepth > 0) {
      --SkipDepth;
    }
  }
  if (BlockStack.Empty()) text = StopSentinel();
}

// END without a word ends the run wherever it stands: inside an IF, a loop or a SUB
// as at the top level. It opens and closes no block, so where it is skipped it does
// nothing at all.
void Interpreter::EndOfRunStatement(Str255& text) {
  if (Executing) text = StopSentinel();
}

}  // namespace orvanta
