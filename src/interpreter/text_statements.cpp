// The statements of texts: assignment to a name ending in "$" (growing a text in
// place when it is appended to itself), MID$ as a statement, the calculator's bare
// text expression, and the writing of long texts.

#include <algorithm>
#include <cmath>

#include "engine/array_store.h"
#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

bool IsDelimiter(const Str255& token, TokenKind kind, const char* text) {
  return kind == TokenKind::kDelimiter && token == text;
}

}  // namespace

bool Interpreter::EvaluateText(const Str255& expression, SharedText& text) {
  const Value value = EvaluateValue(expression);
  if (ErrorFlag) return false;
  if (!value.isText) {
    RaiseError(ErrTypeMismatch);
    return false;
  }
  text = value.text;
  return true;
}

void Interpreter::WriteText(std::string_view text) { host_->WriteWhole(text); }

// "name + rest" on the right of "name =": the rest is appended to the text in place,
// so a loop that builds a text piece by piece takes time in proportion to its
// length. Only when the rest calls no user function, which could change the text.
bool Interpreter::AppendedToItself(const Str255& name, const Str255& right, Str255& appended) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(right, position, token, kind);
  if (!(token == name)) return false;
  NextToken(right, position, token, kind);
  if (!IsDelimiter(token, kind, "+")) return false;
  appended = CopyFrom(right, position);
  int ahead = 1;
  for (;;) {
    NextToken(appended, ahead, token, kind);
    if (IsDelimiter(token, kind, ":")) break;
    if (kind == TokenKind::kCallable && Eval.LastTokenCallable > kBuiltinCallables + Arrays.Count) return false;
  }
  return true;
}

void Interpreter::AssignText(const Str255& name, const Str255& rest) {
  // Subscripts need an array, as for numbers.
  const Str255 trimmed = TrimSpaces(rest);
  if (trimmed[1] == '(' && ArrayIndexOf(FindCallable(name)) == 0) {
    RaiseError(ErrBadExpression);
    return;
  }
  int variable = FindVariable(name);
  if (variable == 0 && FindCallable(name) == 0) {
    variable = AppendAssignedVariable(name);
    if (variable == 0) return;
  }
  if (Pos('=', rest) == 0) {
    RaiseError(ErrEqualsExpected);
    return;
  }
  if (IsConstantVariable(variable)) {
    RaiseError(ErrConstAssignment);
    return;
  }
  if (variable == 0) {
    // Arrays of texts are assigned elsewhere; any other callable takes no text.
    AssignTextElement(name, rest);
    return;
  }
  const uint32_t generation = Run.Generation;
  const Str255 right = CopyFrom(rest, Pos('=', rest) + 1);
  Str255 appended;
  SharedText text;
  const bool append = AppendedToItself(name, right, appended);
  if (!EvaluateText(append ? appended : right, text)) return;
  if (generation != Run.Generation) return;
  if (!(variable <= Variables.Count && Variables.Names[static_cast<size_t>(variable)] == name)) return;
  SharedText& slot = Variables.Texts[static_cast<size_t>(variable)];
  if (append) {
    const std::string_view piece = ViewOf(text);
    if (ViewOf(slot).size() + piece.size() > kMaxTextLength) {
      RaiseError(ErrTextTooLong);
      return;
    }
    if (!slot || slot.use_count() > 1) slot = std::make_shared<std::string>(ViewOf(slot));
    slot->append(piece);
  } else {
    slot = text;
  }
  EchoAssignment(name, true);
}

void Interpreter::AssignTextElement(const Str255& name, const Str255& rest) {
  if (ArrayIndexOf(FindCallable(name)) == 0) {
    RaiseError(ErrTypeMismatch);
    return;
  }
  const int equals = PosOutsideParens("=", rest);
  if (equals == 0) {
    RaiseError(ErrEqualsExpected);
    return;
  }
  const uint32_t generation = Run.Generation;
  const Str255 subscriptText = Copy(rest, 1, equals - 1);
  Eval.PendingElement = ElementTarget();
  Eval.ElementReference = true;
  EvaluateValue(name + subscriptText);
  Eval.ElementReference = false;
  if (ErrorFlag) return;
  if (!Eval.PendingElement.found) {
    RaiseError(ErrBadExpression);
    return;
  }
  const ElementTarget target = Eval.PendingElement;
  Eval.PendingElement = ElementTarget();
  SharedText text;
  if (!EvaluateText(CopyFrom(rest, equals + 1), text) || generation != Run.Generation) return;
  // The right-hand side may have re-dimensioned or erased the array.
  ArrayStore* store = ArrayAt(ArrayIndexOf(FindCallable(target.name)));
  if (!store || store->OutOfRange(target.subscripts) != 0) {
    RaiseError(ErrBadIndex);
    Modes.EchoAssignments = false;
    return;
  }
  store->SetTextElement(store->ElementIndex(target.subscripts), text);
  EchoAssignment(name + subscriptText, false);
}

void Interpreter::StoreText(const Str255& name, const Str255& subscripts, const SharedText& text) {
  if (!IsTextName(name.View())) {
    RaiseError(ErrTypeMismatch);
    return;
  }
  if (ViewOf(text).size() > kMaxTextLength) {
    RaiseError(ErrTextTooLong);
    return;
  }
  if (subscripts.Empty()) {
    int variable = FindVariable(name);
    if (variable == 0 && FindCallable(name) == 0) variable = AppendAssignedVariable(name);
    if (ErrorFlag) return;
    if (variable == 0) {
      RaiseError(ErrBadExpression);
      return;
    }
    if (IsConstantVariable(variable)) {
      RaiseError(ErrConstAssignment);
      return;
    }
    Variables.Texts[static_cast<size_t>(variable)] = text;
    return;
  }
  if (ArrayIndexOf(FindCallable(name)) == 0) {
    RaiseError(ErrBadExpression);
    return;
  }
  Eval.PendingElement = ElementTarget();
  Eval.ElementReference = true;
  EvaluateValue(name + subscripts);
  Eval.ElementReference = false;
  if (ErrorFlag) return;
  const ElementTarget target = Eval.PendingElement;
  Eval.PendingElement = ElementTarget();
  ArrayStore* store = ArrayAt(ArrayIndexOf(FindCallable(target.name)));
  if (!target.found || !store || store->OutOfRange(target.subscripts) != 0) {
    RaiseError(ErrBadIndex);
    return;
  }
  store->SetTextElement(store->ElementIndex(target.subscripts), text);
}

bool Interpreter::TextStatement(const Str255& text) {
  Str255 name;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(text, position, name, kind);
  if (kind == TokenKind::kKeyword || (IsNameStart(name[1]) && DialectWordOf(name) != DialectWord::kNone)) {
    return false;
  }
  // What starts with a number, a text, a bracket or a sign can only be a bare
  // expression ("ab" + s$, 1 + LEN(s$)).
  if (!IsNameStart(name[1])) return BareTextExpression(text);
  if (FindSub(name) != 0) return false;
  const int afterName = position;
  Str255 next;
  NextToken(text, position, next, kind);
  if (IsDelimiter(next, kind, "(") && EqualsIgnoreCase866(name, "MID$") && FindCallable(name) == 0) {
    MidStatement(CopyFrom(text, afterName));
    return true;
  }
  const Str255 rest = CopyFrom(text, afterName);
  if (IsDelimiter(next, kind, "=") || (IsDelimiter(next, kind, "(") && PosOutsideParens("=", rest) != 0)) {
    AssignmentStatement(text);
    return true;
  }
  return BareTextExpression(text);
}

// In the calculator, a bare expression that touches a text: its value is shown as
// an assignment's echo would be (a number is assigned to ans).
bool Interpreter::BareTextExpression(const Str255& text) {
  if (!Modes.Calculator || !IsTextExpression(text)) return false;
  const Value value = EvaluateValue(text);
  if (ErrorFlag) return true;
  if (!value.isText) {
    AssignmentStatement("ans=" + Copy(text, 1, 251));
    return true;
  }
  SetTextColor(3);
  Write(" " + RespaceLine(text) + " = ");
  WriteText(value.View());
  WriteLine(" ");
  SetTextColor(7);
  return true;
}

// MID$(name, start[, count]) = text: the characters from start on are replaced by
// those of text, as many as count, the text and what the variable holds from start
// on allow; the length of the variable's text stays.
void Interpreter::MidStatement(const Str255& rest) {
  const int equals = PosOutsideParens("=", rest);
  if (equals == 0) {
    RaiseError(ErrEqualsExpected);
    return;
  }
  Str255 inner = TrimSpaces(Copy(rest, 1, equals - 1));
  if (inner.Length() < 2 || inner[1] != '(' || inner.Last() != ')') {
    RaiseError(ErrBadExpression);
    return;
  }
  inner = Copy(inner, 2, inner.Length() - 2);
  const int firstComma = PosOutsideParens(",", inner);
  if (firstComma == 0) {
    RaiseError(ErrBadExpression);
    return;
  }
  const Str255 target = TrimSpaces(Copy(inner, 1, firstComma - 1));
  const Str255 positions = CopyFrom(inner, firstComma + 1);
  const int secondComma = PosOutsideParens(",", positions);
  const Str255 startText = secondComma ? Copy(positions, 1, secondComma - 1) : positions;
  const int variable = FindVariable(target);
  if (!IsTextName(target.View()) || variable == 0) {
    RaiseError(ErrTypeMismatch);
    return;
  }
  const double start = std::nearbyint(EvaluateNumber(startText));
  const double count = secondComma ? EvaluateNumber(CopyFrom(positions, secondComma + 1)) : kMaxTextLength;
  SharedText replacement;
  if (ErrorFlag || !EvaluateText(CopyFrom(rest, equals + 1), replacement)) return;
  SharedText& slot = Variables.Texts[static_cast<size_t>(variable)];
  const size_t length = ViewOf(slot).size();
  if (!(start >= 1 && start <= static_cast<double>(length)) || !(count >= 0)) {
    RaiseError(ErrBadFunctionArgument);
    return;
  }
  const size_t from = static_cast<size_t>(start) - 1;
  const size_t n = std::min({ViewOf(replacement).size(), length - from,
                             static_cast<size_t>(std::min(count, static_cast<double>(kMaxTextLength)))});
  if (slot.use_count() > 1) slot = std::make_shared<std::string>(*slot);
  slot->replace(from, n, ViewOf(replacement).substr(0, n));
}

}  // namespace orvanta
