// SIMPLIFY and DIFF: the formula goes to the symbolic algebra as text and the
// result is printed in the result colour.

#include <string>
#include <string_view>

#include "engine/char_classes.h"
#include "engine/lexer_token_kinds.h"
#include "engine/name_tables.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "symbolic/differentiate.h"
#include "symbolic/formula_tokens.h"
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

// The built-in functions under their capital names (the program dialect's, which
// the calculator knows as well) and under the calculator's own names, and back: the
// derivative rules know the functions by the calculator's names (sin, ln, sqrt ...),
// the capital names are SIN, LOG, SQR ... Both halves of the function tables hold
// the same functions in the same places. Answers false when the text would not fit
// in 255 characters.
bool TranslateFunctionNames(const Str255& text, bool toCalculator, Str255& result) {
  constexpr size_t kHalf = kFunctionCount / 2;
  std::string out;
  int copied = 1;  // the first character not yet copied
  int position = 1;
  while (!AtFormulaEnd(text, position)) {
    const FormulaToken token = ReadFormulaToken(text, position, false);
    if (!IsNameToken(token)) continue;
    for (size_t i = 0; i < kHalf; ++i) {
      const std::string_view from =
          toCalculator ? kProgramFunctionNames[i] : kCalculatorFunctionNames[kHalf + i];
      const std::string_view to =
          toCalculator ? kCalculatorFunctionNames[kHalf + i] : kProgramFunctionNames[i];
      if (token.text.View() != from || to.empty() || !IsNameStart(static_cast<unsigned char>(to[0])))
        continue;
      out += Copy(text, copied, token.start - copied).View();
      out += to;
      copied = token.end + 1;
      break;
    }
  }
  out += CopyFrom(text, copied).View();
  if (out.size() > static_cast<size_t>(Str255::kCapacity)) return false;
  result = Str255(out);
  return true;
}

}  // namespace

// A formula names its variables freely: the check takes every name that is not
// known yet for a variable, as the formula's own. The names are declared only for
// the check.
bool Interpreter::IsWellFormedFormula(const Str255& formula) {
  const int32_t savedCount = Variables.Count;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  while (position <= formula.Length()) {
    NextToken(formula, position, token, kind);
    if (kind == TokenKind::kDelimiter && token == ":") break;
    if (kind == TokenKind::kOther && IsNameStart(token[1]) && FindVariable(token) == 0) {
      if (AppendVariable(token, 0.0) == 0) break;  // the table is full: the check fails
    }
  }
  const bool wellFormed = SyntaxAccepts(formula, SyntaxMode::kExpression);
  Variables.Count = savedCount;
  return wellFormed;
}

void Interpreter::SimplifyStatement(Str255& arguments) {
  if (!IsWellFormedFormula(arguments)) {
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
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(rest, position, variable, kind);
  variable = TrimSpaces(variable);
  const bool isName = (kind == TokenKind::kVariable || kind == TokenKind::kOther ||
                       kind == TokenKind::kCallable || kind == TokenKind::kConstant) &&
                      !variable.Empty() && IsNameStart(variable[1]);
  // Nothing may follow the variable.
  Str255 after;
  TokenKind afterKind = TokenKind::kDelimiter;
  NextToken(rest, position, after, afterKind);
  const bool endsThere =
      afterKind == TokenKind::kDelimiter && after == ":" && position > rest.Length();
  if (ErrorFlag) return;
  if (!IsWellFormedFormula(formula) || !IsWellFormedFormula(variable) || !isName || !endsThere) {
    RaiseError(ErrBadExpression);
    return;
  }

  // The calculator also knows the functions under their capital names (SIN, LOG,
  // SQR ...); the program dialect knows only those, and prints its results so.
  Str255 result = kCannotDifferentiate;
  Str255 translated;
  if (TranslateFunctionNames(formula, true, translated)) {
    const Str255 derivative = Simplify(DifferentiateFormula(translated, variable));
    if (Modes.LowerCaseDialect || derivative == kCannotDifferentiate) {
      result = derivative;
    } else if (!TranslateFunctionNames(derivative, false, result)) {
      result = kCannotDifferentiate;
    }
  }
  SetTextColor(kResultColour);
  WriteLine(result);
  SetTextColor(kNormalColour);
}

}  // namespace orvanta
