// Statements with a small effect of their own: OPTION EXPLICIT, SWAP, EXEC and
// SHELL, RESTART, QUIT and LOCATE.

#include "engine/lexer.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

bool IsEndToken(const Str255& token, uint8_t kind) {
  return kind == kDelimiterToken && token == ":";
}

}  // namespace

void Interpreter::OptionStatement(const Str255& arguments) {
  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(arguments, position, token, kind);
  if (UpperCase866(token) != "EXPLICIT") {
    RaiseError(ErrOptionExplicitOnly);
    return;
  }
  NextToken(arguments, position, token, kind);
  if (!IsEndToken(token, kind)) {
    RaiseError(ErrEndOfLineExpected);
    return;
  }
  OptionExplicit = true;
}

bool Interpreter::QuitStatement() {
  if (!host_->ConfirmDialog(Utf8ToStr255("Хотите выйти?"))) return false;
  QuitRequested = true;
  host_->Terminate();
  return true;
}

// Only simple variables can be exchanged: each item must be a variable name alone.
void Interpreter::SwapStatement(const Str255& arguments) {
  Str255 names[2];
  for (int i = 0; i < 2; ++i) {
    const Str255 item = NthListItem(arguments, i + 1);
    Str255 token;
    uint8_t kind = 0;
    int position = 1;
    NextToken(item, position, names[i], kind);
    const uint8_t nameKind = kind;
    NextToken(item, position, token, kind);
    if (nameKind != kVariableToken || !IsEndToken(token, kind)) {
      RaiseError(ErrBadExpression);
      return;
    }
  }
  if (ListItemCount(arguments) != 2) {
    RaiseError(ErrBadExpression);
    return;
  }
  const Str255 firstValue = Evaluate(names[0]);
  const Str255 secondValue = Evaluate(names[1]);
  if (ErrorFlag) return;
  Assign(names[0], "=" + secondValue);
  Assign(names[1], "=" + firstValue);
}

void Interpreter::ExecStatement(const Str255& arguments) {
  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(arguments, position, token, kind);
  if (kind == kStringToken) {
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
  SetBlockStack("1");
}

// The two arguments are evaluated, for their errors; the position is the host's.
void Interpreter::LocateStatement(const Str255& arguments) { Evaluate("_LOC(" + arguments + ")"); }

}  // namespace orvanta
