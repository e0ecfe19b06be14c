// The calculator's shorthand forms, made into ordinary rows when a command's rows
// are stored: a bare expression becomes an assignment to ans, f(x)=expression a
// DEF block. (A shorthand after other statements of its command that could have
// changed what it means is left to the dispatcher, which refuses it.)

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/interpreter.h"

namespace orvanta {

Interpreter::Shorthand Interpreter::ShorthandOf(const Str255& text) {
  // Read as the dispatcher reads a row: what starts with a keyword or a block word
  // of the dialect, what touches a text and what is a statement as written is none.
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(Modes.LowerCaseDialect ? LowerCase866(text) : text, position, token, kind);
  const unsigned char first = token[1];
  if (!(IsLanguageChar(first) || IsOperatorChar(first)) || kind == TokenKind::kKeyword) return Shorthand::kNone;
  const DialectWord word = DialectWordOf(TrimSpaces(token));
  if (OpensOrClosesBlock(word) && !MeansSomethingElse(text, position)) return Shorthand::kNone;
  if (TouchesText(text) || SyntaxAccepts(text, SyntaxMode::kStatement)) return Shorthand::kNone;
  if (SyntaxAccepts(text, SyntaxMode::kExpression)) return Shorthand::kBareExpression;
  if (IsFunctionShorthand(text)) return Shorthand::kFunctionDefinition;
  return Shorthand::kNone;
}

Str255 Interpreter::AnswerAssignment(const Str255& expression) { return "ans=" + Copy(expression, 1, 254); }

namespace {

// Statements after which a name may mean what it did not mean when the rows were
// made (DIM and the like are found by the name itself).
constexpr Keyword kChangesNames[] = {
    Keyword::kLoad, Keyword::kOpen, Keyword::kRestart, Keyword::kCall, Keyword::kErase,
};

bool ChangesNames(Keyword keyword) {
  for (const Keyword changes : kChangesNames) {
    if (keyword == changes) return true;
  }
  return false;
}

}  // namespace

bool Interpreter::NamesToken(const Str255& text, const Str255& name) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  while (position <= text.Length()) {
    const int start = position;
    NextToken(text, position, token, kind);
    if (TrimSpaces(token) == name) return true;
    if (position <= start) break;
  }
  return false;
}

bool Interpreter::ReadsAsItWillRun(int first, int row, const Str255& text) {
  if (row == first) return true;  // nothing runs before it
  // A later row's names may be made by the rows before it: "i=0: i=i+1" assigns.
  // f(x)=... reads the same when no row before it names f or changes names.
  const int open = Pos('(', text);
  const Str255 name = TrimSpaces(FirstToken(text));
  if (open == 0 || TrimSpaces(Copy(text, 1, open - 1)) != name) return false;
  for (int before = first; before < row; ++before) {
    const Str255 earlier = Program.Lines.GetString(before);
    if (ChangesNames(KeywordOf(FirstToken(earlier))) || NamesToken(earlier, name)) return false;
  }
  return true;
}

void Interpreter::MakeShorthandRows(int first, int last) {
  for (int row = first; row <= last; ++row) {
    const Str255 text = Program.Lines.GetString(row);
    const Shorthand shorthand = ShorthandOf(text);
    if (shorthand != Shorthand::kNone && ReadsAsItWillRun(first, row, text)) MakeShorthandRow(row, text, shorthand);
  }
}

void Interpreter::MakeShorthandRow(int row, const Str255& text, Shorthand shorthand) {
  switch (shorthand) {
    case Shorthand::kBareExpression: {
      // With the echo off it would show nothing: it stays, and is refused when run.
      if (!Modes.EchoAssignments) break;
      const Str255 assignment = AnswerAssignment(text);
      if (!SyntaxAccepts(assignment, SyntaxMode::kStatement)) break;
      Program.Lines.SetString(assignment, row);
      Program.Flags.Of(row).answerShorthand = true;
      break;
    }
    case Shorthand::kFunctionDefinition:
      Program.Lines.SetString("REM", row);  // the row stays, as a comment
      AppendFunctionShorthand(text);
      break;
    case Shorthand::kNone:
      break;
  }
}

// f(x)=x^2 becomes the block "def f(x)" / "f=x^2" / "end def" after the command's
// rows: the executing pass skips the body, the declaration pass registers it.
void Interpreter::AppendFunctionShorthand(const Str255& text) {
  const int equals = Pos('=', text);
  const Str255 head = Copy(text, 1, equals - 1);
  const int open = Pos('(', text);
  const int close = Pos(')', text);
  const Str255 name = open > 0 ? Copy(text, 1, open - 1) : head;
  const Str255 body = close > 0 ? CopyFrom(text, close + 1) : CopyFrom(text, equals);
  Program.Lines.AddString("def " + head);
  Program.Lines.AddString(name + body);
  Program.Lines.AddString("end def");
}

std::string_view Interpreter::StatementShown(int row, std::string_view text) const {
  constexpr std::string_view kAnswer = "ans=";
  if (Program.Flags.At(row).answerShorthand && text.substr(0, kAnswer.size()) == kAnswer) {
    return text.substr(kAnswer.size());
  }
  return text;
}

}  // namespace orvanta
