// SIMPLIFY and DIFF: the formula goes to the symbolic algebra as text and the
// result is printed in the result colour.

#include "engine/char_classes.h"
#include "engine/lexer_token_kinds.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "symbolic/differentiate.h"
#include "symbolic/simplify.h"

namespace orvanta {

namespace {

constexpr int kResultColour = 3;
constexpr int kNormalColour = 7;

// The position of the last comma of the text, 0 when there is none.
int LastComma(const Str255& text) {
  for (int i = text.Length(); i >= 1; --i) {
    if (text[i] == ',') return i;
  }
  return 0;
}

}  // namespace

void Interpreter::SimplifyStatement(Str255& arguments) {
  if (CheckSyntax(arguments, "=") != 0) {
    RaiseError(ErrBadExpression);
    return;
  }
  const Str255 result = Simplify(arguments);
  SetTextColor(kResultColour);
  WriteLine(result);
  SetTextColor(kNormalColour);
}

void Interpreter::DiffStatement(Str255& arguments) {
  if (arguments.Length() < 2 || arguments[1] != '(' || arguments.Last() != ')') {
    RaiseError(ErrBadExpression);
    return;
  }
  const Str255 inside = Copy(arguments, 2, arguments.Length() - 2);

  // The formula may hold commas of its own (MAX(x,1)): the variable follows the last.
  const int comma = LastComma(inside);
  if (comma == 0) {
    RaiseError(ErrBadExpression);
    return;
  }
  const Str255 formula = Copy(inside, 1, comma - 1);
  const Str255 rest = CopyFrom(inside, comma + 1);
  Str255 variable;
  uint8_t kind = 0;
  int position = 1;
  NextToken(rest, position, variable, kind);
  variable = TrimSpaces(variable);
  const bool isName = (kind == kVariableToken || kind == kOtherToken || kind == kCallableToken ||
                       kind == kConstantToken) &&
                      !variable.Empty() && IsNameStart(variable[1]);
  // Nothing may follow the variable.
  Str255 after;
  uint8_t afterKind = 0;
  NextToken(rest, position, after, afterKind);
  const bool endsThere = afterKind == kDelimiterToken && after == ":" && position > rest.Length();
  if (ErrorFlag) return;
  if (CheckSyntax(formula, "=") != 0 || CheckSyntax(variable, "=") != 0 || !isName ||
      !endsThere) {
    RaiseError(ErrBadExpression);
    return;
  }

  // The derivative rules know the functions by their lower-case names; the program
  // dialect stores every statement in capitals and prints the result the same way.
  Str255 result;
  if (LowerCaseDialect) {
    result = Simplify(DifferentiateFormula(formula, variable));
  } else {
    result = Simplify(DifferentiateFormula(LowerCase866(formula), LowerCase866(variable)));
    if (result != kCannotDifferentiate) result = UpperCase866(result);
  }
  SetTextColor(kResultColour);
  WriteLine(result);
  SetTextColor(kNormalColour);
}

}  // namespace orvanta
