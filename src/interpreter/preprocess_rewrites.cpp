#include "interpreter/preprocess_rewrites.h"

#include "engine/char_classes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "foundations/words.h"

namespace orvanta {

namespace {

// TO stands alone between blanks and separators: "1 TO 10", "(1)TO(10)".
constexpr CharSet kToDelimiters = kOperatorChars | CharSet{' ', '\t'};

// Position of ch in text[from .. to-1] outside strings and parentheses; 0 if none.
int FindAtDepthZero(const Str255& text, unsigned char ch, int from, int to) {
  int depth = 0;
  bool inString = false;
  for (int i = from; i < to && i <= text.Length(); ++i) {
    const unsigned char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      continue;
    } else if (depth == 0 && c == ch) {
      return i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    }
  }
  return 0;
}

}  // namespace

int StatementEnd(const Str255& text, int from) {
  const int end = text.Length() + 1;
  const int colon = FindAtDepthZero(text, ':', from, end);
  const int comment = FindAtDepthZero(text, '\'', from, end);
  if (colon == 0) return comment == 0 ? end : comment;
  return comment == 0 || colon < comment ? colon : comment;
}

bool RewriteFor(Str255& working, int p) {
  const int end = StatementEnd(working, p);
  const Str255 header = UpperCase866(Copy(working, p, end - p));
  const int toAt = FindWholeWord("TO", header, kToDelimiters);
  if (toAt <= 1) return false;
  const int to = p + toAt - 1;
  const int equals = FindAtDepthZero(working, '=', p, to);
  if (equals == 0) return false;

  const Str255 before = Copy(working, 1, p - 4);
  const Str255 start = Copy(working, p, to - p);
  const Str255 variable = Copy(working, p, equals - p);
  const Str255 limit = Copy(working, to + 2, end - to - 2);
  const Str255 rest = CopyFrom(working, end);
  working = before + start + ":WHILE(" + variable + "<=" + limit + ")" + rest;
  return true;
}

void RewriteNext(Str255& working, int p) {
  const int end = StatementEnd(working, p);
  const Str255 variables = Copy(working, p, end - p);
  Str255 loops;
  for (int from = 1;;) {
    const int comma = FindAtDepthZero(variables, ',', from, variables.Length() + 1);
    const int stop = comma != 0 ? comma : variables.Length() + 1;
    const Str255 v = TrimSpaces(Copy(variables, from, stop - from));
    if (!v.Empty()) loops += v + "=" + v + "+1:WEND:";
    if (comma == 0) break;
    from = comma + 1;
  }
  Str255 rest = CopyFrom(working, end);
  if (rest[1] == ':' && loops.Last() == ':') rest = CopyFrom(rest, 2);
  working = Copy(working, 1, p - 5) + loops + rest;
  if (working.Last() == ':') working.SetLength(working.Length() - 1);
}

bool RewriteOneLineDef(Str255& working, int p) {
  const int end = StatementEnd(working, p);
  const int equals = FindAtDepthZero(working, '=', p, end);
  if (equals == 0) return false;
  const int open = Pos('(', working, p);
  Str255 name;
  int bodyStart = equals;
  if (open == 0 || open > equals) {
    name = Copy(working, p, equals - p);  // DEF FNA = ...: no parameters
  } else {
    const int close = Pos(')', working, open);
    if (close == 0 || close > equals) return false;
    name = Copy(working, p, open - p);
    bodyStart = close + 1;
  }
  working = Copy(working, 1, equals - 1) + ":" + name + Copy(working, bodyStart, end - bodyStart) +
            ":End Def" + CopyFrom(working, end);
  return true;
}

}  // namespace orvanta
