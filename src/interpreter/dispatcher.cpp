// The statement dispatcher: what kind of statement a stored line is, the handlers of
// the keyword statements, the block statements that keep the block stack balanced
// while code is skipped, and the calculator's shorthand forms.

#include "engine/builtins.h"
#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

Str255 Interpreter::FirstToken(const Str255& text) {
  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(text, position, token, kind);
  return token;
}

Str255 Interpreter::FirstWord(const Str255& text) { return UpperCase866(FirstToken(text)); }

void Interpreter::DispatchStatement(Str255& text, int /*maxLength*/) {
  ElementReference = false;
  if (ErrorFlag || IsStopSentinel(text)) return;

  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(LowerCaseDialect ? LowerCase866(text) : text, position, token, kind);

  const unsigned char first = token[1];
  const bool canStart = CalculatorMode ? IsLanguageChar(first) || IsOperatorChar(first)
                                       : IsOperatorChar(first) || IsNameStart(first);
  if (!canStart) {
    CurrentStatement = text;
    RaiseError(ErrBadChar);
    return;
  }
  if (ErrorFlag) return;
  token = TrimSpaces(token);

  if (kind == kKeywordToken) {
    const Str255 keyword = UpperCase866(token);
    text = TrimSpaces(CopyFrom(text, position));
    if (Executing) ExecuteKeyword(keyword, text);
    BlockStatement(keyword, text);
    Executing = IsExecuting();
    return;
  }
  if (!Executing) return;

  if (CheckSyntax(text, ":") == 0) {
    AssignmentStatement(text);
  } else if (!CalculatorMode) {
    RaiseError(ErrBadExpression);
  } else if (CheckSyntax(text, "=") == 0) {
    // A bare expression: its value goes to ans and is shown.
    if (!EchoAssignments) {
      RaiseError(ErrBadExpression);
      return;
    }
    text = "ans=" + Copy(text, 1, 254);
    if (CheckSyntax(text, ":") != 0) {
      RaiseError(ErrBadExpression);
      return;
    }
    ProgramLines.SetString(text, CurrentLine);
    AssignmentStatement(text);
  } else if (Pos('=', text) != 0 && CheckSyntax(text, "_CheckFun") == 0) {
    DefineFunctionShorthand(text);
  } else {
    RaiseError(ErrBadExpression);
  }
}

void Interpreter::AssignmentStatement(const Str255& text) {
  if (text.Empty()) {
    RaiseError(ErrBadExpression);
    return;
  }
  Str255 name;
  uint8_t kind = 0;
  int position = 1;
  NextToken(text, position, name, kind);
  Assign(name, CopyFrom(text, position));
}

// f(x)=x^2 becomes the block "def f(x)" / "f=x^2" / "end def", run by this command.
void Interpreter::DefineFunctionShorthand(const Str255& text) {
  ProgramLines.SetString(Str255(), CurrentLine);
  const int equals = Pos('=', text);
  const Str255 head = Copy(text, 1, equals - 1);
  const int open = Pos('(', text);
  const int close = Pos(')', text);
  const Str255 name = open > 0 ? Copy(text, 1, open - 1) : head;
  ProgramLines.AddString("def " + head);
  ProgramLines.AddString(name + CopyFrom(text, close + 1));
  ProgramLines.AddString("end def");
  Executing = false;
}

// ---- Keyword statements that run only while executing ----------------------------------

void Interpreter::ExecuteKeyword(const Str255& keyword, Str255& arguments) {
  if (keyword == "PRINT") {
    PrintStatement(arguments);
  } else if (keyword == "ERASE") {
    EraseArrays(arguments);
  } else if (keyword == "RANDOMIZE") {
    Random->Randomize();
  } else if (keyword == "CLS") {
    ClearScreen();
  } else if (keyword == "WAIT") {
    WaitForUser();
  } else if (keyword == "BEEP") {
    host_->Beep();
  } else if (keyword == "LOCATE") {
    Evaluate("_LOC(" + arguments + ")");
  } else if (keyword == "DIARY") {
    SaveDiary(arguments);
  } else if (keyword == "ABOUT") {
    ShowAbout();
  } else if (keyword == "RESTART") {
    ReleaseRunState();
    ResetRunState();
    SetBlockStack("1");
  } else if (keyword == "QUIT") {
    QuitStatement();
  } else if (keyword == "SWAP") {
    SwapStatement(arguments);
  } else if (keyword == "EXEC" || keyword == "SHELL") {
    ExecStatement(arguments);
  } else if (keyword == "PLOT") {
    EchoAssignments = false;
    PlotStatement(arguments);
  }
  // HELP reads its argument and does nothing.
}

void Interpreter::QuitStatement() {
  if (host_->ConfirmDialog(Utf8ToStr255("Хотите выйти?"))) {
    QuitRequested = true;
    host_->Terminate();
  }
}

void Interpreter::SwapStatement(const Str255& arguments) {
  const Str255 first = NthListItem(arguments, 1);
  const Str255 second = NthListItem(arguments, 2);
  const Str255 firstValue = Evaluate(first);
  const Str255 secondValue = Evaluate(second);
  if (ErrorFlag) return;
  Assign(FirstToken(first), "=" + secondValue);
  Assign(FirstToken(second), "=" + firstValue);
}

void Interpreter::ExecStatement(const Str255& arguments) {
  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(arguments, position, token, kind);
  if (kind == kStringToken) {
    host_->StartProgram(Copy(token, 2, token.Length() - (token.Last() == '"' ? 2 : 1)));
  } else if (!(kind == kDelimiterToken && token == ":")) {
    RaiseError(ErrQuotedArgExpected);
  }
}

// ---- Statements that run in every state ---------------------------------------------

void Interpreter::BlockStatement(const Str255& keyword, Str255& arguments) {
  if (keyword == "OPTION") {
    if (Executing) OptionStatement(arguments);
  } else if (keyword == "SUB") {
    SubStatement(arguments);
  } else if (keyword == "DEF" || keyword == "FUNCTION") {
    DefineFunction(arguments);
  } else if (keyword == "IF") {
    IfStatement(arguments);
  } else if (keyword == "ELSE") {
    ElseStatement();
  } else if (keyword == "WHILE") {
    WhileStatement(arguments);
  } else if (keyword == "END" || keyword == "WEND") {
    EndStatement(arguments);
  }
}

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
  if (!(kind == kDelimiterToken && token == ":")) {
    RaiseError(ErrEndOfLineExpected);
    return;
  }
  OptionExplicit = true;
}

void Interpreter::ElseStatement() {
  const unsigned char innermost = InnermostBlock();
  if (!Executing && !(innermost == kIfFailed && SkipDepth == 0)) return;
  if (innermost == kIfHeld) BlockStack.Set(BlockStack.Length(), kElseOfHeldIf);
  if (innermost == kIfFailed) BlockStack.Set(BlockStack.Length(), kElseOfFailedIf);
}

void Interpreter::EndStatement(Str255& text) {
  const unsigned char innermost = InnermostBlock();
  const Str255 word = FirstWord(text);
  const bool endsFunction = word == "DEF" || word == "FUNCTION";
  if (Executing || (SkipDepth == 0 && innermost != kDeclarationPass)) {
    if (endsFunction) {
      // The end of a function body ends the nested run that CallUserFunction started.
      if (Executing) text = StopSentinel();
      PopBlock();
    } else {
      PopBlock();
      if ((innermost == kWhileHeld || innermost == kSubBody) && ReturnDepth >= 1) {
        CurrentLine = ReturnStack[static_cast<size_t>(ReturnDepth)] - 1;
        --ReturnDepth;
      }
    }
  } else {
    if ((innermost == kFunctionSkipped && SkipDepth == 0) || endsFunction) PopBlock();
    if (SkipDepth > 0) --SkipDepth;
  }
  if (BlockStack.Empty()) text = StopSentinel();
}

}  // namespace orvanta
