// The evaluator's token reader: the lexer's character rules, with names classified
// against the interpreter's variables, arrays and functions.

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// The token text, written in place (no temporary short string).
void SetToken(Str255& token, std::string_view text) {
  token.Clear();
  token += text;
}
void SetToken(Str255& token, unsigned char ch) {
  token.Clear();
  token += ch;
}

// The value of a number token. A short run of digits is a whole number that a
// double holds exactly, so it is read without the general conversion.
double NumberTokenValue(const Str255& token) {
  constexpr int kExactDigits = 15;
  if (token.Length() > kExactDigits) return TextToNumber(token);
  double value = 0;
  for (int i = 1; i <= token.Length(); ++i) {
    if (!IsDigit(token[i])) return TextToNumber(token);
    value = value * 10 + (token[i] - '0');
  }
  return value;
}

// The longest word operator (MOD, NOT, AND, XOR, IMP, EQV) has three letters.
constexpr int kLongestWordOperator = 3;

}  // namespace

void Interpreter::NextToken(const Str255& text, int& position, Str255& token, TokenKind& kind) {
  if (&text == &token) {  // the token is written while the text is still read
    const Str255 copy = text;
    NextToken(copy, position, token, kind);
    return;
  }
  Eval.LastTokenCallable = 0;
  const int length = text.Length();
  if (position < 1) position = 1;
  while (position <= length && IsReaderBlank(text[position])) ++position;

  // The end token: end of text, a comment mark, or ";" while it ends PRINT items.
  if (position > length || text[position] == '\'' || (text[position] == ';' && Eval.SemicolonEnds)) {
    SetToken(token, ':');
    kind = TokenKind::kDelimiter;
    ++position;
    return;
  }

  const unsigned char ch = text[position];
  const int start = position;
  if (IsOperatorChar(ch)) {
    if (ch == '"') {
      ++position;
      while (position <= length && text[position] != '"') ++position;
      if (position <= length) ++position;  // the closing quote
      SetToken(token, text.View().substr(static_cast<size_t>(start) - 1,
                                         static_cast<size_t>(position - start)));
      kind = TokenKind::kString;
      return;
    }
    const unsigned char code = WordOperatorCode(ch, text[position + 1]);
    if (code != ' ' && position < length) {
      SetToken(token, code);
      position += 2;
    } else {
      SetToken(token, ch);
      ++position;
    }
    kind = TokenKind::kDelimiter;
    return;
  }

  if (IsNameStart(ch)) {
    while (position <= length && text[position] != ' ' && !IsOperatorChar(text[position])) {
      ++position;
    }
    // A type suffix belongs to the name (A%, A!; "A!=" is the operator).
    if (position <= length && (text[position] == '%' || (text[position] == '!' && text[position + 1] != '='))) {
      ++position;
    }
    if (position <= length && text[position] == kTextNameMark) ++position;  // a text's name
    SetToken(token, text.View().substr(static_cast<size_t>(start) - 1,
                                       static_cast<size_t>(position - start)));
    const unsigned char code =
        token.Length() <= kLongestWordOperator ? WordOperatorCode(UpperCase866(token)) : ' ';
    if (code != ' ') {
      SetToken(token, code);
      kind = TokenKind::kDelimiter;
    } else if (FindKeyword(token) != 0) {
      kind = TokenKind::kKeyword;
    } else if (FindConstantName(token) != 0) {
      kind = TokenKind::kConstant;
    } else if ((Eval.LastTokenCallable = FindCallable(token)) != 0) {
      kind = TokenKind::kCallable;
      // RND(n) is a function of its own beside RND without an argument.
      if (Eval.LastTokenCallable <= kBuiltinCallables) {
        int ahead = position;
        while (ahead <= length && IsReaderBlank(text[ahead])) ++ahead;
        if (ahead <= length && text[ahead] == '(') {
          if (const int seeded = SeededRandomFunction(Eval.LastTokenCallable)) Eval.LastTokenCallable = seeded;
        }
      }
    } else if (FindVariable(token) != 0) {
      kind = TokenKind::kVariable;
    } else {
      kind = TokenKind::kOther;
    }
    return;
  }

  if (IsDigit(ch) || ch == '.') {
    const std::string_view rest = text.View().substr(static_cast<size_t>(position) - 1);
    int n = NumberPrefixLength(rest);
    if (n < 1) n = 1;
    position += n;
    token.Clear();
    if (ch == '.') token += '0';
    token += rest.substr(0, static_cast<size_t>(n));
    const double value = NumberTokenValue(token);
    if (value == 0.0) {
      SetToken(token, '0');
    } else if (value == 1.0) {
      SetToken(token, '1');
    }
    kind = TokenKind::kNumber;
    return;
  }

  SetToken(token, ch);
  ++position;
  kind = TokenKind::kOther;
}

}  // namespace orvanta
