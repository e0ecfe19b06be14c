// The statement dispatcher: what kind of statement a stored line is, and the words
// of the extended dialect. (The calculator's shorthand forms are made into
// ordinary rows when the rows are stored: calculator_shorthands.cpp.)

#include "engine/builtins.h"
#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

struct DialectWordEntry {
  std::string_view text;
  DialectWord word;
};

constexpr DialectWordEntry kDialectWords[] = {
    {"DO", DialectWord::kDo},         {"LOOP", DialectWord::kLoop},
    {"ELSEIF", DialectWord::kElseIf}, {"EXIT", DialectWord::kExit},
    {"CONST", DialectWord::kConst},   {"DATA", DialectWord::kData},
    {"READ", DialectWord::kRead},     {"RESTORE", DialectWord::kRestore},
    {"LINE", DialectWord::kLine},
    {"GOTO", DialectWord::kGoto},     {"GOSUB", DialectWord::kGosub},
    {"RETURN", DialectWord::kReturn}, {"ON", DialectWord::kOn},
    {"LET", DialectWord::kLet},       {"STOP", DialectWord::kStop},
    {"SYSTEM", DialectWord::kSystem}, {"SELECT", DialectWord::kSelect},
    {"CASE", DialectWord::kCase},
};

}  // namespace

bool OpensOrClosesBlock(DialectWord word) {
  return word == DialectWord::kDo || word == DialectWord::kLoop || word == DialectWord::kElseIf ||
         word == DialectWord::kSelect || word == DialectWord::kCase;
}

DialectWord DialectWordOf(const Str255& token) {
  if (token.Length() < 2 || token.Length() > 7 || !IsNameStart(token[1])) return DialectWord::kNone;
  const Str255 upper = UpperCase866(token);
  for (const DialectWordEntry& entry : kDialectWords) {
    if (upper.View() == entry.text) return entry.word;
  }
  return DialectWord::kNone;
}

// The text is an assignment, or in the calculator an expression to show or a
// function definition: a word of the extended dialect at its start is then a name. A word followed by WHILE or
// UNTIL never is one.
bool Interpreter::MeansSomethingElse(const Str255& text, int afterWord) {
  Str255 next;
  TokenKind kind = TokenKind::kDelimiter;
  NextToken(text, afterWord, next, kind);
  const Str255 upper = UpperCase866(next);
  if (upper == "WHILE" || upper == "UNTIL") return false;
  return SyntaxAccepts(text, SyntaxMode::kStatement) ||
         (Modes.Calculator && SyntaxAccepts(text, SyntaxMode::kExpression)) ||
         IsFunctionShorthand(text);
}

bool Interpreter::IsFunctionShorthand(const Str255& text) {
  return Modes.Calculator && Pos('=', text) != 0 &&
         SyntaxAccepts(text, SyntaxMode::kFunctionDefinition);
}

void Interpreter::BlockWordStatement(DialectWord word, const Str255& arguments) {
  switch (word) {
    case DialectWord::kDo:
      DoStatement(arguments);
      break;
    case DialectWord::kLoop:
      LoopStatement(arguments);
      break;
    case DialectWord::kElseIf:
      ElseIfStatement(arguments);
      break;
    case DialectWord::kSelect:
      SelectStatement(arguments);
      break;
    case DialectWord::kCase:
      CaseStatement(arguments);
      break;
    default:
      break;
  }
}

Step Interpreter::DialectStatement(DialectWord word, const Str255& arguments) {
  switch (word) {
    case DialectWord::kExit:
      return ExitStatement(arguments);
    case DialectWord::kConst:
      ConstStatement(arguments);
      break;
    case DialectWord::kData:
      break;  // read by READ
    case DialectWord::kRead:
      ReadStatement(arguments);
      break;
    case DialectWord::kLine:
      LineInputStatement(arguments);
      break;
    case DialectWord::kRestore:
      if (!arguments.Empty()) {
        RaiseError(ErrSyntax);
      } else {
        RestoreStatement();
      }
      break;
    case DialectWord::kGoto:
      GotoStatement();
      break;
    case DialectWord::kGosub:
      GosubStatement();
      break;
    case DialectWord::kReturn:
      ReturnStatement(arguments);
      break;
    case DialectWord::kOn:
      OnStatement(arguments);
      break;
    case DialectWord::kLet:
      AssignmentStatement(arguments);
      break;
    case DialectWord::kStop:
    case DialectWord::kSystem:
      // As END: the run ends (in the desktop too, which stays open).
      if (!arguments.Empty()) {
        RaiseError(ErrSyntax);
        break;
      }
      return EndOfRunStatement();
    default:
      RaiseError(ErrBadExpression);
      break;
  }
  return Step::kNext;
}

Str255 Interpreter::FirstToken(const Str255& text) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(text, position, token, kind);
  return token;
}

Str255 Interpreter::FirstWord(const Str255& text) { return UpperCase866(FirstToken(text)); }

Step Interpreter::DispatchStatement(Str255& text) {
  Eval.ElementReference = false;
  if (ErrorFlag) return Step::kNext;
  // The calculator's error reports show the statement; operators stored as one-byte
  // codes are shown as written.
  if (Modes.Calculator) {
    Run.CurrentStatement = StatementShown(Run.CurrentLine, text.View());
    Run.RespaceCurrentStatement = true;
  }
  if (Compiled.Enabled) {
    if (const std::optional<Step> step = RunCompiledRow(text)) return *step;
  }

  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(Modes.LowerCaseDialect ? LowerCase866(text) : text, position, token, kind);

  // A program statement starts with a separator or a name (a line number is refused);
  // a calculator statement with any character of the language.
  const unsigned char first = token[1];
  const bool canStart = Modes.Calculator ? IsLanguageChar(first) || IsOperatorChar(first)
                                       : IsOperatorChar(first) || IsNameStart(first);
  if (!canStart) {
    Run.CurrentStatement = text;
    Run.RespaceCurrentStatement = false;
    RaiseError(ErrBadChar);
    return Step::kNext;
  }
  if (ErrorFlag) return Step::kNext;
  token = TrimSpaces(token);

  if (kind == TokenKind::kKeyword) {
    const Keyword keyword = KeywordOf(token);
    text = TrimSpaces(CopyFrom(text, position));
    const Step executed = Run.Executing() ? ExecuteKeyword(keyword, text) : Step::kNext;
    const Step block = BlockStatement(keyword, text);
    return executed == Step::kEndRun ? executed : block;
  }

  // The words of the extended dialect are no keywords: "DO = 1" still assigns to a
  // variable DO. They make a statement of text that would be an error otherwise.
  const DialectWord word = DialectWordOf(token);
  if (OpensOrClosesBlock(word) && !MeansSomethingElse(text, position)) {
    BlockWordStatement(word, TrimSpaces(CopyFrom(text, position)));
    return Step::kNext;
  }
  if (!Run.Executing()) return Step::kNext;

  if (TouchesText(text) && TextStatement(text)) return Step::kNext;
  if (SyntaxAccepts(text, SyntaxMode::kStatement)) {
    AssignmentStatement(text);
  } else if (Modes.Calculator && SyntaxAccepts(text, SyntaxMode::kExpression)) {
    // A bare expression stored as it was written (the echo was off, or its names
    // meant something else when the rows were made): its value goes to ans and is
    // shown, the stored row unchanged.
    const Str255 assignment = AnswerAssignment(text);
    if (!Modes.EchoAssignments || !SyntaxAccepts(assignment, SyntaxMode::kStatement)) {
      RaiseError(ErrBadExpression);
      return Step::kNext;
    }
    AssignmentStatement(assignment);
  } else if (IsFunctionShorthand(text)) {
    // A definition is made a DEF block when its command is stored, where it reads
    // as one then. Read as one only now, after the rows before it ran ("i=0: i=i+1"
    // assigns), it is no statement: the stored rows do not change while they run.
    RaiseError(ErrBadExpression);
  } else if (word != DialectWord::kNone && !OpensOrClosesBlock(word)) {
    return DialectStatement(word, TrimSpaces(CopyFrom(text, position)));
  } else if (FindSub(token) != 0) {
    // A SUB called without CALL: "NAME arguments" or "NAME(arguments)".
    CallStatement(text);
  } else if (!Modes.Calculator && kind == TokenKind::kConstant && AssignsToConstantName(text, position)) {
    // PI = 4 * ATN(1) in a program makes a variable PI, as INPUT PI does; in the
    // calculator pi = 3 stays a comparison.
    if (!Variables.Hides(token)) {
      Variables.HiddenConstants.push_back(token);
      NameTablesChanged();  // compiled rows read the name again
    }
    AssignmentStatement(text);
  } else {
    // The refusal that says most: of the statement, unless the text is no assignment
    // from its second token on ("1+*2", "z+1"), when the calculator's reading as an
    // expression says where that goes wrong.
    const SyntaxFailure& statement = Eval.StatementSyntaxFailure;
    const SyntaxFailure& expression = Eval.ExpressionSyntaxFailure;
    const bool asExpression = Modes.Calculator && expression.found && expression.text == text &&
                              (!statement.found || statement.text != text || statement.tokenNumber <= 2);
    const SyntaxFailure& failure = asExpression ? expression : statement;
    if (failure.found && failure.text == text) Eval.PointedFailure = failure;
    RaiseError(ErrBadExpression);
  }
  return Step::kNext;
}

bool Interpreter::AssignsToConstantName(const Str255& text, int afterName) {
  const Str255 rest = CopyFrom(text, afterName);
  Str255 next;
  TokenKind kind = TokenKind::kDelimiter;
  NextToken(text, afterName, next, kind);
  return next == "=" && SyntaxAccepts("X" + rest, SyntaxMode::kStatement);
}

void Interpreter::AssignmentStatement(const Str255& text) {
  if (text.Empty()) {
    RaiseError(ErrBadExpression);
    return;
  }
  Str255 name;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(text, position, name, kind);
  Assign(name, CopyFrom(text, position));
}

// ---- Keyword statements that run only while executing ----------------------------------

Step Interpreter::ExecuteKeyword(Keyword keyword, Str255& arguments) {
  switch (keyword) {
    case Keyword::kCall:
      CallStatement(arguments);
      break;
    case Keyword::kWait:
      WaitForUser();
      break;
    case Keyword::kErase:
      EraseArrays(arguments);
      break;
    case Keyword::kRandomize:
      if (arguments.Empty()) {
        Random->Randomize();  // from the clock
      } else {
        const Str255 seed = Evaluate(arguments);
        if (!ErrorFlag) Random->Randomize(TextToNumber(seed));
      }
      break;
    case Keyword::kPrint:
      PrintStatement(arguments);
      break;
    case Keyword::kInput:
      Modes.EchoAssignments = false;
      InputStatement(arguments);
      break;
    case Keyword::kFormat:
      ExecuteFormat(arguments);
      break;
    case Keyword::kCls:
      ClearScreen();
      break;
    case Keyword::kLocate:
      LocateStatement(arguments);
      break;
    case Keyword::kBeep:
      host_->Beep();
      break;
    case Keyword::kRedim:
      RedimStatement(arguments);
      break;
    case Keyword::kDim:
      DimStatement(arguments);
      break;
    case Keyword::kShared:
      if (!Run.Blocks.IsTopLevel()) {
        RaiseError(ErrSharedInProcedure);
      } else {
        SharedStatement(arguments);
      }
      break;
    case Keyword::kLocal: {
      const BlockState innermost = Run.Blocks.Innermost();
      if (innermost != BlockState::kSubBody && innermost != BlockState::kFunctionBody) {
        RaiseError(ErrLocalOutsideProcedure);
      } else {
        LocalStatement(arguments);
      }
      break;
    }
    case Keyword::kSimplify:
      SimplifyStatement(arguments);
      break;
    case Keyword::kDiff:
      DiffStatement(arguments);
      break;
    case Keyword::kPlot:
      Modes.EchoAssignments = false;
      PlotStatement(arguments);
      break;
    case Keyword::kRestart:
      RestartStatement();
      break;
    case Keyword::kQuit:
      if (QuitStatement()) return Step::kEndRun;
      break;
    case Keyword::kOpen:
    case Keyword::kLoad: {
      // Performed once: when the stored rows are passed again, the row does nothing.
      RowFlags& flags = Program.Flags.Of(Run.CurrentLine);
      if (flags.performed) break;
      flags.performed = true;
      if (keyword == Keyword::kOpen) {
        OpenStatement(arguments);
      } else {
        LoadStatement(arguments);
      }
      break;
    }
    case Keyword::kExec:
    case Keyword::kShell:
      ExecStatement(arguments);
      break;
    case Keyword::kDiary:
      SaveDiary(arguments);
      break;
    case Keyword::kAbout:
      ShowAbout();
      break;
    case Keyword::kSwap:
      SwapStatement(arguments);
      break;
    default:
      // HELP takes its argument and shows nothing; the block keywords follow.
      break;
  }
  return Step::kNext;
}

// ---- Statements that run in every state ---------------------------------------------

Step Interpreter::BlockStatement(Keyword keyword, Str255& arguments) {
  switch (keyword) {
    case Keyword::kOption:
      OptionStatement(arguments);
      break;
    case Keyword::kSub:
      SubStatement(arguments);
      break;
    case Keyword::kDef:
    case Keyword::kFunction:
      DefStatement(arguments);
      break;
    case Keyword::kIf:
      IfStatement(arguments);
      break;
    case Keyword::kElse:
      ElseStatement();
      break;
    case Keyword::kWhile:
      WhileStatement(arguments);
      break;
    case Keyword::kEnd:
      return arguments.Empty() ? EndOfRunStatement() : EndStatement(arguments);
    case Keyword::kWend:
      return EndStatement(arguments);
    default:
      break;
  }
  return Step::kNext;
}

}  // namespace orvanta
