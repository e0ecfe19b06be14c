/*
 * Rewrites statements inside a single line of program text, cutting it at positions found by
 * scanning and joining the pieces again around new text. The scans that look for separators and
 * STEP pass over strings and parentheses, so only the statement's own level counts. Positions
 * start at 1, which leaves 0 free to mean "not found". RewriteFor hands the loop's variable and
 * advance out through ForLoop, and ReplaceNext puts in whatever closing text its caller supplies.
 * Nothing is remembered between calls, and a rewrite shifts the text behind it, so positions taken
 * earlier no longer hold.
 */
#include "interpreter/preprocess_rewrites.h"

#include <string>

#include "engine/char_classes.h"
#include "engine/number_text.h"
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
    // Tested before the string check, since the quote that closes a string must still be seen. A
    // doubled quote toggles twice and leaves the scan inside the string.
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

// The earlier of the two marks wins, so a colon inside a comment does not count: in "A ' x:y" the
// result is 3, not 6. An unclosed quote or parenthesis hides the marks after it, and the statement
// then runs to the end of the line.
int StatementEnd(const Str255& text, int from) {
  const int end = text.Length() + 1;
  const int colon = FindAtDepthZero(text, ':', from, end);
  const int comment = FindAtDepthZero(text, '\'', from, end);
  if (colon == 0) return comment == 0 ? end : comment;
  return comment == 0 || colon < comment ? colon : comment;
}

int FindWordAtDepthZero(const Str255& text, const Str255& word, int from, int to) {
  const int n = word.Length();
  int depth = 0;
  bool inString = false;
  for (int i = from; i < to && i <= text.Length(); ++i) {
    const unsigned char c = text[i];
    if (c == '"') {
      inString = !inString;
    } else if (inString) {
      continue;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && depth > 0) {
      --depth;
    } else if (depth == 0 && i + n <= to && Copy(text, i, n) == word &&
               (i == 1 || kToDelimiters.Contains(text[i - 1])) &&
               (i + n >= to || i + n > text.Length() || kToDelimiters.Contains(text[i + n]))) {
      return i;
    }
  }
  return 0;
}

namespace {

// A number written as such, with an optional sign: "2", "-0.5", "1e3". INF and NAN
// are names here, not numbers.
bool IsSignedNumberLiteral(const Str255& text, double& value) {
  int i = 1;
  if (i <= text.Length() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i > text.Length() || !(IsDigit(text[i]) || text[i] == '.')) return false;
  for (int k = i; k <= text.Length(); ++k) {
    const unsigned char c = text[k];
    // A sign inside the number is accepted only right after the exponent letter: "1e-3" passes,
    // "1-3" is an expression.
    const bool exponentSign = (c == '-' || c == '+') && (text[k - 1] == 'e' || text[k - 1] == 'E');
    if (!IsDigit(c) && c != '.' && c != 'e' && c != 'E' && !exponentSign) return false;
  }
  // The character test alone would let "1.2.3" through. `value` is written only when the result is
  // true.
  if (!IsNumberText(text)) return false;
  value = TextToNumber(text);
  return true;
}

}  // namespace

int StepPosition(const Str255& working, int from, int to) {
  const Str255 upper = UpperCase866(working);
  // The search runs on the upper-case copy and the pieces are cut from `working` at the same
  // positions. A rejected STEP only moves the search on: in "STEP STEP 2" the first has no limit
  // before it, so the second is taken.
  for (int at = FindWordAtDepthZero(upper, "STEP", from, to); at != 0;
       at = FindWordAtDepthZero(upper, "STEP", at + 4, to)) {
    const Str255 limit = TrimSpaces(Copy(working, from, at - from));
    const Str255 step = TrimSpaces(Copy(working, at + 4, to - at - 4));
    if (limit.Empty() || step.Empty()) continue;
    const unsigned char last = limit.Last();
    const unsigned char first = step[1];
    // A closing parenthesis or quote ends an operand, and an opening parenthesis or a sign may
    // start one. In "X + STEP * 2" the text before STEP ends in "+", so STEP is read as a
    // variable.
    const bool limitEnds = !IsOperatorChar(last) || last == ')' || last == '"';
    const bool stepStarts = !IsOperatorChar(first) || first == '(' || first == '-' || first == '+';
    if (limitEnds && stepStarts) return at;
  }
  return 0;
}

bool RewriteFor(Str255& working, int p, ForLoop& loop) {
  const int end = StatementEnd(working, p);
  const Str255 header = UpperCase866(Copy(working, p, end - p));
  const int toAt = FindWholeWord("TO", header, kToDelimiters);
  // 1 means that nothing stands before TO, so there is no assignment to keep.
  if (toAt <= 1) return false;
  const int to = p + toAt - 1;
  const int equals = FindAtDepthZero(working, '=', p, to);
  if (equals == 0) return false;

  // "FOR" fills p-3 to p-1, so the text before it ends at p-4. For "FOR I=1 TO 10 STEP 2", p is 4,
  // `equals` 6 and `to` 9; the line becomes " I=1 :WHILE( I<= 10 )" with advance "+2".
  const Str255 before = Copy(working, 1, p - 4);
  const Str255 start = Copy(working, p, to - p);
  const Str255 variable = Copy(working, p, equals - p);
  const int stepAt = StepPosition(working, to + 2, end);
  const int limitEnd = stepAt != 0 ? stepAt : end;
  const Str255 limit = Copy(working, to + 2, limitEnd - to - 2);
  const Str255 rest = CopyFrom(working, end);

  loop.variable = TrimSpaces(variable);
  loop.advance = "+1";
  loop.test = ForTest::kFixed;
  Str255 test = "WHILE(" + variable + "<=" + limit + ")";
  if (stepAt != 0) {
    Str255 step = TrimSpaces(Copy(working, stepAt + 4, end - stepAt - 4));
    double value = 0;
    // A literal zero has no direction to choose a fixed test by, so it takes the stepped form with
    // the expressions.
    if (IsSignedNumberLiteral(step, value) && value != 0) {
      // A number as step: its sign is known now, and the loop runs as fast as one
      // counting by one.
      if (step[1] == '+') step = CopyFrom(step, 2);
      // The advance needs exactly one leading sign: "2" and "+2" both give "+2", while "-2" stays
      // as it is.
      loop.advance = step[1] == '-' ? step : "+" + step;
      if (value < 0) test = "WHILE(" + variable + ">=" + limit + ")";
    } else {
      // The parentheses keep the step one operand; without them an operator in it that binds more
      // weakly than "+" would take in the loop variable.
      loop.advance = "+(" + step + ")";
      loop.test = ForTest::kStepped;
      test = "WHILE " + variable + " TO " + limit + " STEP " + step;
    }
  }
  working = before + start + ":" + test + rest;
  return true;
}

std::vector<Str255> NextVariables(const Str255& working, int p) {
  const int end = StatementEnd(working, p);
  const Str255 variables = Copy(working, p, end - p);
  std::vector<Str255> items;
  for (int from = 1;;) {
    // Commas in a subscript are skipped, so "A(1,2),I" gives two items. A bare NEXT gives an empty
    // list.
    const int comma = FindAtDepthZero(variables, ',', from, variables.Length() + 1);
    const int stop = comma != 0 ? comma : variables.Length() + 1;
    const Str255 v = TrimSpaces(Copy(variables, from, stop - from));
    if (!v.Empty()) items.push_back(v);
    if (comma == 0) break;
    from = comma + 1;
  }
  return items;
}

bool ReplaceNext(Str255& working, int p, std::string_view closing) {
  const int end = StatementEnd(working, p);
  Str255 rest = CopyFrom(working, end);
  // Both sides may bring a ":" at the joint, and one is dropped: closing "I=I+1:WEND:" before
  // ":PRINT I" gives "I=I+1:WEND:PRINT I".
  if (rest[1] == ':' && !closing.empty() && closing.back() == ':') rest = CopyFrom(rest, 2);
  // "NEXT" fills p-4 to p-1. The line is built in a std::string so that its full length can be
  // checked before `working` is touched.
  std::string replaced(Copy(working, 1, p - 5).View());
  replaced += closing;
  replaced += rest.View();
  if (!replaced.empty() && replaced.back() == ':') replaced.pop_back();
  if (replaced.size() > static_cast<size_t>(Str255::kCapacity)) return false;
  working = Str255(replaced);
  return true;
}

void AddDefaultDimension(Str255& working, int p) {
  int open = p;
  while (open <= working.Length() && IsReaderBlank(working[open])) ++open;
  if (working[open] != '(') return;
  int depth = 0;
  bool inString = false;
  for (int i = open; i <= working.Length(); ++i) {
    const unsigned char c = working[i];
    if (c == '"') inString = !inString;
    if (inString) continue;
    if (c == '(') ++depth;
    // Only a comma of the list itself counts: "UBOUND(A(1,2))" has its comma at depth 2 and still
    // becomes "UBOUND(A(1,2),1)".
    if (c == ',' && depth == 1) return;
    if (c == ')' && --depth == 0) {
      // An empty list is left alone, as there is no array name for a dimension to follow.
      if (!TrimSpaces(Copy(working, open + 1, i - open - 1)).Empty()) Insert(",1", working, i);
      return;
    }
  }
}

bool RewriteOneLineDef(Str255& working, int p) {
  const int end = StatementEnd(working, p);
  const int equals = FindAtDepthZero(working, '=', p, end);
  if (equals == 0) return false;
  const int open = Pos('(', working, p);
  Str255 name;
  int bodyStart = equals;
  // A parenthesis after the "=" belongs to the body, not to a parameter list.
  if (open == 0 || open > equals) {
    name = Copy(working, p, equals - p);  // DEF FNA = ...: no parameters
  } else {
    const int close = Pos(')', working, open);
    if (close == 0 || close > equals) return false;
    name = Copy(working, p, open - p);
    bodyStart = close + 1;
  }
  // With parameters, the copy from `bodyStart` brings the "=" along: "DEF FNA(X)=X*2" becomes "DEF
  // FNA(X): FNA=X*2:End Def".
  working = Copy(working, 1, equals - 1) + ":" + name + Copy(working, bodyStart, end - bodyStart) +
            ":End Def" + CopyFrom(working, end);
  return true;
}

}  // namespace orvanta
