// The loops beyond WHILE/WEND and the ways out of blocks: the test of a FOR loop
// whose STEP is computed, DO ... LOOP, and EXIT FOR, EXIT DO, EXIT SUB, EXIT
// FUNCTION and EXIT DEF. They all run on the block stack as WHILE does: a loop that
// goes on pushes '6' and notes its first row on the return stack, a loop that ends
// pushes '7', so that its closing row skips to after the loop.

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

bool IsEndToken(const Str255& token, TokenKind kind) {
  return kind == TokenKind::kDelimiter && token == ":";
}

}  // namespace

void Interpreter::PushLoop(bool goesOn) {
  if (!PushBlock(goesOn ? BlockState::kWhileHeld : BlockState::kWhileFailed) || !goesOn) return;
  ++Run.ReturnDepth;
  if (Run.ReturnDepth >= static_cast<int>(Run.ReturnStack.size())) {
    Run.ReturnStack.resize(static_cast<size_t>(Run.ReturnDepth) + 1, 0);
  }
  Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)] = Run.CurrentLine;
}

bool Interpreter::ConditionHolds(const Str255& condition) {
  Str255 value;
  Evaluate(condition, value);
  return !ErrorFlag && TextToNumber(value) == ConstantValue("TRUE");
}

// The value of a loop's variable, limit or step. A simple variable or a number is
// read directly, as the evaluator would read it; anything else is evaluated.
bool Interpreter::LoopOperand(const Str255& text, double& value) {
  const Str255 operand = TrimSpaces(text);
  if (IsNameStart(operand[1])) {
    const int index = FindVariable(operand);
    if (index != 0 && FindCallable(operand) == 0 && FindConstant(operand) == 0) {
      value = Variables.Values[static_cast<size_t>(index)];
      return true;
    }
  } else if (IsNumberText(operand)) {
    value = TextToNumber(operand);
    return true;
  }
  Str255 result;
  Evaluate(operand, result);
  if (ErrorFlag) return false;
  value = TextToNumber(result);
  return true;
}

// "v TO b STEP s": the step is evaluated at every test, as the limit is, and its
// sign decides whether the variable counts up to the limit or down to it.
void Interpreter::SteppedForTest(const Str255& arguments) {
  const Str255 upper = UpperCase866(arguments);
  const int end = arguments.Length() + 1;
  const int to = FindWordAtDepthZero(upper, "TO", 1, end);
  const int step = to != 0 ? StepPosition(arguments, to + 2, end) : 0;
  if (step == 0) {
    RaiseError(ErrSyntax);
    return;
  }
  double stepValue = 0;
  if (!LoopOperand(CopyFrom(arguments, step + 4), stepValue)) return;
  if (stepValue == 0) {
    RaiseError(ErrZeroStep);
    return;
  }
  double current = 0;
  double limit = 0;
  if (!LoopOperand(Copy(arguments, 1, to - 1), current)) return;
  if (!LoopOperand(Copy(arguments, to + 2, step - to - 2), limit)) return;
  PushLoop(stepValue > 0 ? current <= limit : stepValue < 0 && current >= limit);
}

bool Interpreter::IsDoRow(int row) {
  return row >= 1 && row <= LineCount() && FirstWord(Program.Lines.GetString(row)) == "DO";
}

// The optional WHILE or UNTIL condition after DO or LOOP: true when the loop goes
// on (no condition, a WHILE that holds, an UNTIL that does not); error 1 for
// another word.
bool Interpreter::LoopGoesOn(const Str255& arguments) {
  Str255 word;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(arguments, position, word, kind);
  if (IsEndToken(word, kind)) return true;
  const Str255 upper = UpperCase866(word);
  if (upper != "WHILE" && upper != "UNTIL") {
    RaiseError(ErrSyntax);
    return false;
  }
  return ConditionHolds(CopyFrom(arguments, position)) == (upper == "WHILE");
}

// DO, DO WHILE condition, DO UNTIL condition: the condition is tested before each
// pass; LOOP comes back here.
void Interpreter::DoStatement(const Str255& arguments) {
  if (!Run.Executing()) {
    ++Run.SkipDepth;
    return;
  }
  const bool goesOn = LoopGoesOn(arguments);
  if (ErrorFlag) return;
  PushLoop(goesOn);
}

// LOOP, LOOP WHILE condition, LOOP UNTIL condition: the condition is tested after
// each pass. Going on means going back to the DO row, which tests its own condition.
void Interpreter::LoopStatement(const Str255& arguments) {
  const BlockState innermost = Run.Blocks.Innermost();
  if (!Run.Executing()) {
    if (Run.SkipDepth > 0) {
      --Run.SkipDepth;
    } else if (innermost == BlockState::kWhileFailed) {
      Run.Blocks.Pop();  // a DO whose condition failed, or a loop left by EXIT
    }
    return;
  }
  if (innermost != BlockState::kWhileHeld || Run.ReturnDepth < 1 ||
      !IsDoRow(Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)])) {
    RaiseError(ErrSyntax);  // LOOP without its DO
    return;
  }
  const bool goesOn = LoopGoesOn(arguments);
  if (ErrorFlag) return;
  Run.Blocks.Pop();
  if (goesOn) Run.CurrentLine = Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)] - 1;
  --Run.ReturnDepth;
}

// The innermost block of the kind named is left at once. The blocks inside it are
// left with it: an IF becomes one whose branch has run ('5'), a loop one that ended
// ('7'), so the rows up to the end of the loop are skipped as for a failed WHILE and
// each closing row removes its block. A SUB or function returns at once.
Step Interpreter::ExitStatement(const Str255& arguments) {
  Str255 word;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(arguments, position, word, kind);
  word = UpperCase866(word);
  Str255 after;
  NextToken(arguments, position, after, kind);
  const bool leavesLoop = word == "FOR" || word == "DO";
  const bool leavesSub = word == "SUB";
  const bool leavesFunction = word == "FUNCTION" || word == "DEF";
  if (!(leavesLoop || leavesSub || leavesFunction)) {
    RaiseError(ErrBadExpression);  // as before: EXIT is a name here
    return Step::kNext;
  }
  if (!IsEndToken(after, kind)) {
    RaiseError(ErrSyntax);
    return Step::kNext;
  }

  int returnDepth = Run.ReturnDepth;
  for (int at = Run.Blocks.Depth(); at >= 1; --at) {
    const BlockState state = Run.Blocks.At(at);
    if (state == BlockState::kIfHeld || state == BlockState::kElseOfFailedIf) continue;
    if (state == BlockState::kWhileHeld) {
      const int loopRow = returnDepth >= 1 ? Run.ReturnStack[static_cast<size_t>(returnDepth)] : 0;
      const bool found = (word == "FOR" && ForTestAt(loopRow) != ForTest::kNone) ||
                         (word == "DO" && IsDoRow(loopRow));
      --returnDepth;
      if (!found) continue;
      for (int inner = at; inner <= Run.Blocks.Depth(); ++inner) {
        const BlockState c = Run.Blocks.At(inner);
        Run.Blocks.Set(inner, c == BlockState::kWhileHeld ? BlockState::kWhileFailed
                                                      : BlockState::kElseOfHeldIf);
      }
      Run.ReturnDepth = returnDepth;
      return Step::kNext;
    }
    if (state == BlockState::kSubBody && leavesSub) {
      // As END SUB: back to the row of the call, the results copied out.
      Run.Blocks.CutTo(at - 1);
      LeaveSubBody();
      Run.ReturnDepth = returnDepth;
      Run.CurrentLine = Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)] - 1;
      --Run.ReturnDepth;
      ReturnFromSub();
      return Step::kNext;
    }
    if (state == BlockState::kFunctionBody && leavesFunction) {
      // The nested run of the body ends; the call puts the blocks back as they were.
      return Step::kEndRun;
    }
    break;  // the body of a procedure, or the top level: no such block here
  }
  RaiseError(ErrSyntax);
  return Step::kNext;
}

}  // namespace orvanta
