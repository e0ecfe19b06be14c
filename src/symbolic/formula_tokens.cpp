/*
 * Reads formula text one token at a time, classifies the tokens and measures how far groups and
 * powers reach. Callers keep a 1-based position that ReadFormulaToken moves past each token, and
 * stop on AtFormulaEnd or atEnd. The token tests answer false for the end token, so looking one
 * token ahead at the end of the text needs no extra check.
 */
#include "symbolic/formula_tokens.h"

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"

namespace orvanta {

FormulaToken ReadFormulaToken(const Str255& s, int& pos, bool semicolonEnds) {
  FormulaToken t;
  if (pos < 1) pos = 1;
  while (pos <= s.Length() && IsReaderBlank(s[pos])) ++pos;
  t.start = pos;
  // Must be settled before the scan moves pos, or the last token of the text would look like the
  // end.
  t.atEnd = pos > s.Length();
  ScanToken(s, pos, t.kind, t.text, semicolonEnds);
  t.end = pos - 1;
  return t;
}

bool AtFormulaEnd(const Str255& s, int pos) {
  if (pos < 1) pos = 1;
  for (int i = pos; i <= s.Length(); ++i)
    if (!IsReaderBlank(s[i])) return false;
  return true;
}

static bool IsDelimiter(const FormulaToken& t, char ch) {
  return !t.atEnd && t.kind == TokenKind::kDelimiter && t.text.Length() == 1 &&
         t.text[1] == static_cast<unsigned char>(ch);
}

bool IsOpenToken(const FormulaToken& t) { return IsDelimiter(t, '('); }
bool IsCloseToken(const FormulaToken& t) { return IsDelimiter(t, ')'); }
bool IsSignToken(const FormulaToken& t) { return IsDelimiter(t, '+') || IsDelimiter(t, '-'); }

bool IsNameToken(const FormulaToken& t) {
  return !t.atEnd && t.kind != TokenKind::kDelimiter && t.kind != TokenKind::kNumber &&
         t.kind != TokenKind::kString && IsNameStart(t.text[1]);
}

bool IsModToken(const FormulaToken& t) {
  if (t.atEnd) return false;
  if (t.kind == TokenKind::kDelimiter) return t.text.Length() == 1 && t.text[1] == kModCode;
  return IsNameToken(t) && EqualsIgnoreCase866(t.text, "MOD");
}

bool IsLogicalWordToken(const FormulaToken& t) {
  if (!IsNameToken(t)) return false;
  Str255 upper = UpperCase866(t.text);
  return upper == "AND" || upper == "OR" || upper == "NOT" || upper == "XOR" || upper == "EQV" ||
         upper == "IMP";
}

bool IsOperandToken(const FormulaToken& t) {
  if (t.atEnd) return false;
  if (t.kind == TokenKind::kNumber || t.kind == TokenKind::kString) return true;
  return IsNameToken(t) && !IsModToken(t) && !IsLogicalWordToken(t);
}

int BinaryPrecedence(const FormulaToken& t) {
  if (t.atEnd) return 0;
  // Asked before the kind is tested, because MOD written as a word is a name token and would
  // otherwise count as no operator.
  if (IsModToken(t)) return 5;
  if (t.kind != TokenKind::kDelimiter) return 0;
  if (t.text.Length() != 1) return 7;
  switch (t.text[1]) {
    case '^': return 2;
    case '*':
    case '/': return 3;
    case '\\': return 4;
    case '+':
    case '-': return 6;
    case '(':
    case ')': return 0;
    default: return 7;
  }
}

Str255 WrittenToken(const FormulaToken& t) {
  if (t.kind != TokenKind::kDelimiter) return t.text;
  TokenKind kind = t.kind;
  return DecodeOperator(t.text, kind);
}

void AppendToken(std::string& out, const Str255& text) {
  if (text.Empty()) return;
  if (!out.empty()) {
    unsigned char last = static_cast<unsigned char>(out.back());
    if (!IsReaderBlank(last) && !IsOperatorChar(last) && !IsOperatorChar(text[1])) out += ' ';
  }
  out += text.View();
}

int GroupEnd(const Str255& s, int openPos, bool semicolonEnds) {
  // The "(" at openPos is skipped and already counted. For (x+1)*2 with openPos 1 the answer is 6.
  int depth = 1;
  int pos = openPos + 1;
  while (!AtFormulaEnd(s, pos)) {
    FormulaToken t = ReadFormulaToken(s, pos, semicolonEnds);
    if (IsOpenToken(t)) {
      ++depth;
    } else if (IsCloseToken(t)) {
      if (--depth == 0) return pos;
    }
  }
  return 0;
}

// Skips one operand starting at pos: signs, then a number, a name (with its
// argument group, if any) or a group. Answers the position just past it, or 0.
static int SkipOperand(const Str255& s, int pos, bool semicolonEnds) {
  FormulaToken t = ReadFormulaToken(s, pos, semicolonEnds);
  while (IsSignToken(t)) t = ReadFormulaToken(s, pos, semicolonEnds);
  if (IsOpenToken(t)) return GroupEnd(s, t.start, semicolonEnds);
  if (t.kind == TokenKind::kNumber) return pos;
  if (!IsOperandToken(t)) return 0;
  // The look ahead uses a copy of the position, so a name without an argument group still ends
  // right after itself.
  int after = pos;
  FormulaToken next = ReadFormulaToken(s, after, semicolonEnds);
  if (IsOpenToken(next)) return GroupEnd(s, next.start, semicolonEnds);
  return pos;
}

// Moves on by one "^" and one exponent per round, and end stays just past the last complete
// operand. In -x^2^3+1 the first operand ends before position 3, the rounds set chainEnd to 4 and
// then 6, and "+" stops the loop with 6. An operand with no "^" after it leaves chainEnd at 0.
int PowerChainEnd(const Str255& s, int pos, bool semicolonEnds) {
  int end = SkipOperand(s, pos, semicolonEnds);
  if (end == 0) return 0;
  int chainEnd = 0;
  for (;;) {
    int p = end;
    FormulaToken t = ReadFormulaToken(s, p, semicolonEnds);
    if (t.atEnd || t.kind != TokenKind::kDelimiter || t.text != "^") break;
    int exponentEnd = SkipOperand(s, p, semicolonEnds);
    if (exponentEnd == 0) {
      chainEnd = t.end;  // "^" with nothing usable after it
      break;
    }
    end = exponentEnd;
    chainEnd = end - 1;
  }
  return chainEnd;
}

bool IsSingleOperand(const Str255& s) {
  int pos = 1;
  FormulaToken t = ReadFormulaToken(s, pos, false);
  int end;
  if (IsOpenToken(t)) {
    end = GroupEnd(s, t.start, false);
    if (end == 0) return false;
  } else if (t.kind == TokenKind::kNumber || IsOperandToken(t)) {
    // Only the name itself is taken, so the call sin(x) leaves (x) over and is not a single
    // operand; as the base of a power it therefore gets parentheses. A leading sign is refused as
    // well.
    end = pos;
  } else {
    return false;
  }
  return AtFormulaEnd(s, end);
}

}  // namespace orvanta
