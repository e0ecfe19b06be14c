// Statements with a small effect of their own: OPTION EXPLICIT, SWAP, EXEC and
// SHELL, RESTART, QUIT and LOCATE.

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

bool IsEndToken(const Str255& token, TokenKind kind) {
  return kind == TokenKind::kDelimiter && token == ":";
}

// "(...)" whose first parenthesis is closed by its last character.
bool IsOneParenthesizedGroup(const Str255& text) {
  if (text[1] != '(') return false;
  int depth = 0;
  for (int i = 1; i <= text.Length(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && --depth == 0) return i == text.Length();
  }
  return false;
}

}  // namespace

void Interpreter::OptionStatement(const Str255& arguments) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(arguments, position, token, kind);
  if (UpperCase866(token) == "BASE") {
    OptionBase(CopyFrom(arguments, position));
    return;
  }
  if (UpperCase866(token) != "EXPLICIT") {
    RaiseError(ErrOptionExplicitOnly);
    return;
  }
  NextToken(arguments, position, token, kind);
  if (!IsEndToken(token, kind)) {
    RaiseError(ErrEndOfLineExpected);
    return;
  }
  Modes.OptionExplicit = true;
}

// OPTION BASE 0 or 1: the lowest subscript of the arrays dimensioned after it
// with one bound; refused once an array has been dimensioned.
void Interpreter::OptionBase(const Str255& rest) {
  if (!Run.Executing()) return;
  const Str255 base = TrimSpaces(rest);
  if (base != "0" && base != "1") {
    RaiseError(ErrOptionExplicitOnly);
    return;
  }
  for (int k = 1; k <= Arrays.Count; ++k) {
    if (Arrays.Stores[static_cast<size_t>(k)] != nullptr && Modes.OptionBase != base[1] - '0') {
      RaiseError(ErrOptionBaseAfterDim);
      return;
    }
  }
  Modes.OptionBase = base[1] - '0';
}

bool Interpreter::QuitStatement() {
  if (!host_->ConfirmDialog(Utf8ToStr255("Хотите выйти?"))) return false;
  Requests.Quit = true;
  host_->Terminate();
  return true;
}

// Each item is a variable name alone or an array element; both are evaluated
// before either is assigned.
// Two texts change places; a text and a number are the type error.
void Interpreter::SwapTexts(const Str255 (&names)[2], const Str255 (&subscripts)[2]) {
  if (!IsTextName(names[0].View()) || !IsTextName(names[1].View())) {
    RaiseError(ErrTypeMismatch);
    return;
  }
  SharedText texts[2];
  for (int i = 0; i < 2; ++i) {
    if (!EvaluateText(names[i] + subscripts[i], texts[i])) return;
  }
  StoreText(names[0], subscripts[0], texts[1]);
  if (!ErrorFlag) StoreText(names[1], subscripts[1], texts[0]);
}

void Interpreter::SwapStatement(const Str255& arguments) {
  Str255 names[2];
  Str255 subscripts[2];
  Str255 values[2];
  if (ListItemCount(arguments) != 2) {
    RaiseError(ErrBadExpression);
    return;
  }
  for (int i = 0; i < 2; ++i) {
    const Str255 item = TrimSpaces(NthListItem(arguments, i + 1));
    Str255 token;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    NextToken(item, position, names[i], kind);
    const TokenKind nameKind = kind;
    const int afterName = position;
    NextToken(item, position, token, kind);
    if (nameKind == TokenKind::kVariable && IsEndToken(token, kind)) continue;
    // An element: the name of an array, then its subscripts in parentheses to the end.
    subscripts[i] = TrimSpaces(CopyFrom(item, afterName));
    if (ArrayIndexOf(FindCallable(names[i])) == 0 || !IsOneParenthesizedGroup(subscripts[i])) {
      RaiseError(ErrBadExpression);
      return;
    }
  }
  if (IsTextName(names[0].View()) || IsTextName(names[1].View())) {
    SwapTexts(names, subscripts);
    return;
  }
  for (int i = 0; i < 2; ++i) {
    values[i] = Evaluate(names[i] + subscripts[i]);
    if (ErrorFlag) return;
  }
  // Neither is changed when one of them is a constant.
  for (int i = 0; i < 2; ++i) {
    if (subscripts[i].Empty() && IsConstantVariable(FindVariable(names[i]))) {
      RaiseError(ErrConstAssignment);
      return;
    }
  }
  Assign(names[0], subscripts[0] + "=" + values[1]);
  if (ErrorFlag) return;
  Assign(names[1], subscripts[1] + "=" + values[0]);
}

void Interpreter::ExecStatement(const Str255& arguments) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(arguments, position, token, kind);
  if (kind == TokenKind::kString) {
    const int end = token.Length() > 1 && token.Last() == '"' ? token.Length() - 1 : token.Length();
    host_->StartProgram(Copy(token, 2, end - 1));
  } else if (!IsEndToken(token, kind)) {
    RaiseError(ErrQuotedArgExpected);
  }
}

// Everything is discarded, the stored lines of this command included, so the
// command ends.
void Interpreter::RestartStatement() {
  ReleaseRunState();
  ResetRunState();
  SetBlocks(BlockStack::TopLevel());
}

// The two arguments are evaluated, for their errors; the position is the host's.
void Interpreter::LocateStatement(const Str255& arguments) { Evaluate("_LOC(" + arguments + ")"); }

}  // namespace orvanta
