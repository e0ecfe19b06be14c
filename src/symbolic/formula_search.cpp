/*
 * Decides whether a text may take part in symbolic work, and finds tokens outside parentheses
 * within a range of a text, both by reading it token by token.
 */
#include "symbolic/formula_search.h"

#include "engine/operator_codes.h"
#include "foundations/char_set.h"
#include "symbolic/formula_tokens.h"

namespace orvanta {

namespace {

const CharSet kNonSymbolicChars = CharSet{kUnaryMinusCode, '!', '%', '#', '$', '&', '=', '>',
                                          '<', '\'', '?', '_', '"', kNotCode, kNotEqualCode,
                                          kGreaterEqualCode, kLessEqualCode, kAndCode, kXorCode,
                                          kEqvCode, kImpCode, kOrCode, ',', ':', ';'};

}  // namespace

bool IsNonSymbolicChar(unsigned char ch) { return kNonSymbolicChars.Contains(ch); }

bool IsSymbolicFormula(const Str255& f) {
  for (int i = 1; i <= f.Length(); ++i)
    if (IsNonSymbolicChar(f[i])) return false;
  // The lexer turns "|", "OR", "<>"-like pairs and the capital word operators into
  // codes of the set above; the evaluator reads the words in any letter case.
  int pos = 1;
  while (!AtFormulaEnd(f, pos)) {
    FormulaToken t = ReadFormulaToken(f, pos, true);
    if (t.kind == TokenKind::kDelimiter && t.text.Length() == 1 && IsNonSymbolicChar(t.text[1]))
      return false;
    if (IsLogicalWordToken(t)) return false;
  }
  return true;
}

TokenMatch FindTopLevelToken(const Str255& f, int first, int last, const Str255& wanted,
                             MatchWhich which) {
  TokenMatch match;
  if (first < 1) first = 1;
  if (last > f.Length()) last = f.Length();
  match.tokenEnd = last + 1;
  int depth = 0;
  int pos = first;
  while (pos <= last) {
    int start = pos;
    FormulaToken t = ReadFormulaToken(f, pos, true);
    // Blanks at the end of the range make the reader run on to a token beyond last, and a range
    // may also end inside a token; neither may count as a match.
    if (t.end > last) break;
    // The comparison comes before the depth count, so a search for ")" that starts just inside a
    // group stops at the parenthesis closing it: in (x+1)*2, searched from position 2, tokenEnd is
    // 5.
    if (depth == 0 && t.text == wanted) {
      match.found = true;
      match.tokenStart = start;
      match.tokenEnd = t.end;
      if (which == MatchWhich::kFirst) return match;
      continue;
    }
    if (t.kind == TokenKind::kDelimiter && t.text == "(") ++depth;
    if (t.kind == TokenKind::kDelimiter && t.text == ")") --depth;
  }
  if (!match.found) match.tokenEnd = last + 1;
  return match;
}

}  // namespace orvanta
