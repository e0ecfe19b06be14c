// SELECT CASE value ... CASE list ... CASE ELSE ... END SELECT. The block runs on the
// states of an IF: SELECT opens it as an IF whose branch has not run ('3'), the
// first CASE that matches runs its rows as a THEN part ('2'), and after it the rest
// is skipped ('5') up to END SELECT, which closes it as END IF does. The value is
// kept with the block it belongs to.

#include <string_view>
#include <vector>

#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/preprocess_rewrites.h"
#include "interpreter/procedures_text.h"

namespace orvanta {

// The SELECT whose block is the innermost one; null when there is none. SELECTs
// left by a jump, an EXIT or an error in a call are dropped here.
SelectFrame* Interpreter::InnermostSelect() {
  const int level = CallLevel();
  const int depth = Run.Blocks.Depth();
  while (!Run.Selects.empty() &&
         (Run.Selects.back().callLevel > level ||
          (Run.Selects.back().callLevel == level && Run.Selects.back().depth > depth))) {
    Run.Selects.pop_back();
  }
  if (Run.Selects.empty()) return nullptr;
  SelectFrame& frame = Run.Selects.back();
  return frame.callLevel == level && frame.depth == depth ? &frame : nullptr;
}

void Interpreter::SelectStatement(const Str255& arguments) {
  if (!Run.Executing()) {
    ++Run.SkipDepth;
    return;
  }
  Str255 word;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(arguments, position, word, kind);
  if (UpperCase866(TrimSpaces(word)) != "CASE") {
    RaiseError(ErrSyntax);
    return;
  }
  Str255 value;
  SharedText text;
  bool isText = false;
  const Str255 expression = TrimSpaces(CopyFrom(arguments, position));
  if (IsTextExpression(expression)) {
    const Value v = EvaluateValue(expression);
    isText = v.isText;
    text = v.text;
    value = NumberToText(v.number);
  } else {
    Evaluate(expression, value);
  }
  if (ErrorFlag || !PushBlock(BlockState::kIfFailed)) return;
  InnermostSelect();  // drops what a jump left
  if (!Run.Selects.empty() && Run.Selects.back().callLevel == CallLevel() &&
      Run.Selects.back().depth == Run.Blocks.Depth()) {
    Run.Selects.pop_back();
  }
  Run.Selects.push_back({value, CallLevel(), Run.Blocks.Depth(), isText, text});
}

// One item of a CASE list against the value: "x", "a TO b", "IS < x" (any
// comparison operator).
bool Interpreter::CaseItemMatches(const Str255& item, double value) {
  const Str255 upper = UpperCase866(item);
  Str255 word;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(upper, position, word, kind);
  Str255 result;
  if (TrimSpaces(word) == "IS") {
    return ConditionHolds("(" + NumberToText(value) + ")" + CopyFrom(item, position));
  }
  const int to = FindWordAtDepthZero(upper, "TO", 1, upper.Length() + 1);
  if (to != 0) {
    Evaluate(Copy(item, 1, to - 1), result);
    if (ErrorFlag) return false;
    const double low = TextToNumber(result);
    Evaluate(CopyFrom(item, to + 2), result);
    if (ErrorFlag) return false;
    return low <= value && value <= TextToNumber(result);
  }
  Evaluate(item, result);
  return !ErrorFlag && TextToNumber(result) == value;
}

bool Interpreter::TextCaseItemMatches(const Str255& item, std::string_view value) {
  Str255 word;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(item, position, word, kind);
  SharedText low;
  if (EqualsIgnoreCase866(TrimSpaces(word), "IS")) {
    Str255 comparison;
    NextToken(item, position, comparison, kind);
    if (!EvaluateText(CopyFrom(item, position), low)) return false;
    const int order = value.compare(ViewOf(low));
    switch (comparison.Length() == 1 ? comparison[1] : 0) {
      case '=': return order == 0;
      case kNotEqualCode: return order != 0;
      case '<': return order < 0;
      case '>': return order > 0;
      case kLessEqualCode: return order <= 0;
      case kGreaterEqualCode: return order >= 0;
      default:
        RaiseError(ErrSyntax);
        return false;
    }
  }
  const Str255 upper = UpperCase866(item);
  const int to = FindWordAtDepthZero(upper, "TO", 1, upper.Length() + 1);
  if (to != 0) {
    SharedText high;
    if (!EvaluateText(Copy(item, 1, to - 1), low) || !EvaluateText(CopyFrom(item, to + 2), high)) return false;
    return ViewOf(low).compare(value) <= 0 && value.compare(ViewOf(high)) <= 0;
  }
  return EvaluateText(item, low) && ViewOf(low) == value;
}

void Interpreter::CaseStatement(const Str255& arguments) {
  const BlockState innermost = Run.Blocks.Innermost();
  if (Run.Executing()) {
    // The rows of the case that ran end here; the rest of the SELECT is skipped.
    if ((innermost == BlockState::kIfHeld || innermost == BlockState::kElseOfFailedIf) &&
        InnermostSelect() != nullptr) {
      Run.Blocks.SetInnermost(BlockState::kElseOfHeldIf);
    } else {
      RaiseError(ErrCaseWithoutSelect);
    }
    return;
  }
  if (innermost != BlockState::kIfFailed || Run.SkipDepth != 0) return;
  const SelectFrame* frame = InnermostSelect();
  if (frame == nullptr) {
    RaiseError(ErrCaseWithoutSelect);
    return;
  }
  if (FirstWord(arguments) == "ELSE") {
    Run.Blocks.SetInnermost(BlockState::kElseOfFailedIf);
    return;
  }
  const double value = TextToNumber(frame->value);
  const bool isText = frame->isText;
  const SharedText text = frame->text;
  // A list with strings is split outside them.
  const bool strings = Pos('"', arguments) != 0;
  const std::vector<Str255> split = strings ? ListItemsOutsideStrings(arguments) : std::vector<Str255>();
  const int count = strings ? static_cast<int>(split.size()) : CountListItems(arguments);
  if (count == 0) {
    RaiseError(ErrSyntax);
    return;
  }
  for (int k = 1; k <= count; ++k) {
    const Str255 item = strings ? split[static_cast<size_t>(k) - 1] : TrimSpaces(NthListItem(arguments, k));
    const bool matches = isText ? TextCaseItemMatches(item, ViewOf(text)) : CaseItemMatches(item, value);
    if (ErrorFlag) return;
    if (matches) {
      Run.Blocks.SetInnermost(BlockState::kIfHeld);
      return;
    }
  }
}

}  // namespace orvanta
