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

// Like ScanToken, but it also looks names up among the interpreter's own functions and variables.
// The position moves forward on each call, even at the end of the text, so a caller looping to the
// ":" token finishes.
void Interpreter::NextToken(const Str255& text, int& position, Str255& token, uint8_t& kind) {
  const int length = text.Length();
  if (position < 1) position = 1;
  while (position <= length && IsReaderBlank(text[position])) ++position;

  // The end token: end of text, a comment mark, or ";" while it ends PRINT items.
  if (position > length || text[position] == '\'' || (text[position] == ';' && SemicolonEnds)) {
    token = ":";
    kind = kDelimiterToken;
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
      token = Copy(text, start, position - start);
      kind = kStringToken;
      return;
    }
    // A two-character operator needs both characters inside the text, hence the position test
    // beside the code test.
    const unsigned char code = WordOperatorCode(ch, text[position + 1]);
    if (code != ' ' && position < length) {
      token = Str255::Of(code);
      position += 2;
    } else {
      token = Str255::Of(ch);
      ++position;
    }
    kind = kDelimiterToken;
    return;
  }

  if (IsNameStart(ch)) {
    while (position <= length && text[position] != ' ' && !IsOperatorChar(text[position])) {
      ++position;
    }
    token = Copy(text, start, position - start);
    // Word operators are tried before the name tables, so such a word turns into its one-byte code
    // and cannot be a name. Among the tables the first match wins: a variable named like a
    // function is reported as callable.
    const unsigned char code = WordOperatorCode(UpperCase866(token));
    if (code != ' ') {
      token = Str255::Of(code);
      kind = kDelimiterToken;
    } else if (FindKeyword(token) != 0) {
      kind = kKeywordToken;
    } else if (FindConstantName(token) != 0) {
      kind = kConstantToken;
    } else if (FindCallable(token) != 0) {
      kind = kCallableToken;
    } else if (FindVariable(token) != 0) {
      kind = kVariableToken;
    } else {
      kind = kOtherToken;
    }
    return;
  }

  if (IsDigit(ch) || ch == '.') {
    int n = NumberPrefixLength(CopyFrom(text, position).View());
    // A "." with no number behind it still uses up one character; it becomes "0." and then "0".
    if (n < 1) n = 1;
    position += n;
    token = Copy(text, start, n);
    if (token[1] == '.') token = "0" + token;
    const double value = TextToNumber(token);
    // Zero and one get a single spelling, so "0.00" yields "0" and "1.0" yields "1".
    if (value == 0.0) {
      token = "0";
    } else if (value == 1.0) {
      token = "1";
    }
    kind = kNumberToken;
    return;
  }

  token = Str255::Of(ch);
  ++position;
  kind = kOtherToken;
}

}  // namespace orvanta
