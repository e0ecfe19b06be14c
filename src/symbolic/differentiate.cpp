/*
 * Differentiates a formula as text by splitting it recursively. Range trims a span, strips
 * enclosing parentheses and looks for the first rule that matches; Apply cuts the span there,
 * calls Range for the operands whose derivatives the template needs, and Expand fills the template
 * in. A failure anywhere sets failed_, after which Range answers "0" at once and the entry
 * functions return kCannotDifferentiate. DifferentiateFormula also checks, simplifies and prepares
 * its input and names the variable rule for the run, while Differentiate works with the name
 * already set.
 */
#include "symbolic/differentiate.h"

#include <string>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "symbolic/derivative_rules.h"
#include "symbolic/formula_search.h"
#include "symbolic/formula_tokens.h"
#include "symbolic/simplify.h"

namespace orvanta {

namespace {

constexpr size_t kCapacity = static_cast<size_t>(Str255::kCapacity);

// Functions whose value changes only in steps: their derivative is 0 wherever
// they have one.
bool IsStepFunctionName(const Str255& name) {
  static const char* const kNames[] = {"floor", "trunc", "sign", "int",  "fix",  "sgn", "INT",
                                       "FIX",   "SGN",   "CINT", "CLNG", "cint", "clng"};
  for (const char* n : kNames)
    if (name == n) return true;
  return false;
}

// Positions count from 1 and both ends of a span are included. The formula is held by reference
// and must outlive the object; failed_ is not cleared, so each differentiation needs a new one.
class Differentiator {
 public:
  Differentiator(const Str255& s, const Str255& variable) : s_(s), variable_(variable) {}

  std::string Range(int first, int last);
  bool Failed() const { return failed_; }

 private:
  std::string Apply(const DerivativeRule& rule, int first, int last, const TokenMatch& at);
  std::string Expand(const Str255& pattern, const Str255& left, const Str255& right,
                     const std::string& dLeft, const std::string& dRight) const;
  // A "+" or "-" at depth 0 that joins two operands, or one that opens the
  // range; a sign right after another operator belongs to the operand after it.
  TokenMatch FindSign(int first, int last, const char* sign, bool lastMatch) const;
  bool HasTopLevelIntegerDivision(int first, int last) const;
  bool MentionsVariable(int first, int last) const;
  bool IsStepFunctionCall(int first, int last) const;

  const Str255& s_;
  Str255 variable_;
  bool failed_ = false;
};

std::string Differentiator::Range(int first, int last) {
  if (failed_) return "0";
  if (first < 1) first = 1;
  if (last > s_.Length()) last = s_.Length();
  while (first <= last && IsReaderBlank(s_[first])) ++first;
  while (last >= first && IsReaderBlank(s_[last])) --last;
  // An empty span is normal, for example what lies left of the sign in "-x"; it counts as 0.
  if (first > last) return "0";

  if (s_[first] == '(') {
    // In "(x+1)" the partner is the last character and the pair is dropped. In "(x+1)*(x-1)" it
    // comes earlier, so the span goes on to the rules whole. An opening parenthesis without a
    // partner is ignored.
    TokenMatch close = FindTopLevelToken(s_, first + 1, last, ")");
    if (!close.found) return Range(first + 1, last);
    if (close.tokenEnd >= last) return Range(first + 1, close.tokenEnd - 1);
  }

  const DerivativeRuleTable& rules = DerivativeRules();
  for (const DerivativeRule& rule : rules) {
    TokenMatch at;
    if (rule.name == "+") {
      at = FindSign(first, last, "+", false);
    } else if (rule.name == "-") {
      // The last "-" is taken so that a-b-c splits into a-b and c; a cut at the first would
      // subtract b-c as a whole. The "/" rule below uses the last match for the same reason.
      at = FindSign(first, last, "-", true);
    } else {
      if (rule.name == "*" && HasTopLevelIntegerDivision(first, last)) {
        // "\" and MOD bind more loosely than "*" and "/", and give values that
        // change only in steps.
        return "0";
      }
      at = FindTopLevelToken(s_, first, last, rule.name,
                             rule.name == "/" ? MatchWhich::kLast : MatchWhich::kFirst);
    }
    if (at.found) return Apply(rule, first, last, at);
  }
  // Numbers, other variables, and calls of functions without a rule. Such a call
  // of something that depends on the variable has a derivative nobody knows.
  if (MentionsVariable(first, last) && !IsStepFunctionCall(first, last)) failed_ = true;
  // After a failure this "0" is just a filler, and only Failed() tells it from a true zero
  // derivative.
  return "0";
}

std::string Differentiator::Apply(const DerivativeRule& rule, int first, int last,
                                  const TokenMatch& at) {
  const int leftLast = at.tokenStart - 1;
  const int rightFirst = at.tokenEnd + 1;
  // In "x*5" the match at position 2 leaves "x" and "5". Where the match is a function name that
  // opens the span, left has length 0 and right keeps its parentheses.
  Str255 left = Copy(s_, first, leftLast - first + 1);
  Str255 right = Copy(s_, rightFirst, last - rightFirst + 1);
  const Str255& pattern = rule.pattern;
  // Only derivatives that the template uses are computed, so an operand that cannot be
  // differentiated does no harm where its derivative is not needed.
  bool wantsLeft = false, wantsRight = false;
  for (int i = 1; i <= pattern.Length(); ++i) {
    if (pattern[i] != '$') continue;
    if (pattern[i + 1] == '<') wantsLeft = true;
    else wantsRight = true;
    ++i;
  }
  // Each result is "0" or a text that passed the length check below in its own Apply, so it fits a
  // Str255 when it is simplified.
  std::string dLeft = wantsLeft ? Range(first, leftLast) : "0";
  std::string dRight = wantsRight ? Range(rightFirst, last) : "0";
  if (failed_) return "0";
  std::string result = Expand(pattern, left, right, dLeft, dRight);
  if (result.size() > kCapacity) {
    // Too long as it stands: tidy the two derivatives first and try again.
    dLeft = Simplify(Str255(dLeft)).ToString();
    dRight = Simplify(Str255(dRight)).ToString();
    result = Expand(pattern, left, right, dLeft, dRight);
  }
  // If tidying did not help, the whole differentiation fails rather than passing on a text that a
  // Str255 cannot hold.
  if (result.size() > kCapacity) {
    failed_ = true;
    return "0";
  }
  return result;
}

// For example, a template "$<*>+$>*<" with operands x and 5 and derivatives 1 and 0 gives
// "1*5+0*x".
std::string Differentiator::Expand(const Str255& pattern, const Str255& left,
                                   const Str255& right, const std::string& dLeft,
                                   const std::string& dRight) const {
  std::string out;
  for (int i = 1; i <= pattern.Length(); ++i) {
    unsigned char ch = pattern[i];
    if (ch == '$') {
      out += pattern[i + 1] == '<' ? dLeft : dRight;
      // The character after "$" is consumed with it; otherwise the "<" of "$<" would also insert
      // the left operand.
      ++i;
    } else if (ch == '<') {
      // Operands go in as written, so any parentheses they need around them must come from the
      // template.
      out += left.View();
    } else if (ch == '>') {
      out += right.View();
    } else {
      out += static_cast<char>(ch);
    }
  }
  return out;
}

// In "2*-x" the "-" follows an operator and is passed over, while in "-x-1" both signs qualify and
// lastMatch picks the second.
TokenMatch Differentiator::FindSign(int first, int last, const char* sign, bool lastMatch) const {
  TokenMatch match;
  match.tokenEnd = last + 1;
  int depth = 0;
  int pos = first;
  bool atRangeStart = true;
  bool afterOperand = false;
  while (pos <= last) {
    int start = pos;
    FormulaToken t = ReadFormulaToken(s_, pos, true);
    if (t.end > last) break;
    if (depth == 0 && t.kind == TokenKind::kDelimiter && t.text == sign &&
        (afterOperand || atRangeStart)) {
      match.found = true;
      match.tokenStart = start;
      match.tokenEnd = t.end;
      if (!lastMatch) return match;
    }
    if (IsOpenToken(t)) ++depth;
    if (IsCloseToken(t)) --depth;
    // A closing parenthesis ends an operand too, so the sign in "(a)-b" is found.
    afterOperand = IsOperandToken(t) || IsCloseToken(t);
    atRangeStart = false;
  }
  if (!match.found) match.tokenEnd = last + 1;
  return match;
}

bool Differentiator::HasTopLevelIntegerDivision(int first, int last) const {
  int depth = 0;
  int pos = first;
  while (pos <= last) {
    FormulaToken t = ReadFormulaToken(s_, pos, true);
    if (t.end > last) break;
    if (IsOpenToken(t)) ++depth;
    if (IsCloseToken(t)) --depth;
    // Depth is updated before this test, so the "\" in "(a\b)*x" is seen at depth 1 and does not
    // count.
    if (depth == 0 && ((t.kind == TokenKind::kDelimiter && t.text == "\\") || IsModToken(t)))
      return true;
  }
  return false;
}

// Compares whole tokens at every depth: with variable x, "exp(2)" does not mention it but
// "f(2*(x))" does.
bool Differentiator::MentionsVariable(int first, int last) const {
  int pos = first;
  while (pos <= last) {
    FormulaToken t = ReadFormulaToken(s_, pos, true);
    if (t.end > last) break;
    if (t.text == variable_) return true;
  }
  return false;
}

bool Differentiator::IsStepFunctionCall(int first, int last) const {
  int pos = first;
  FormulaToken name = ReadFormulaToken(s_, pos, true);
  if (!IsNameToken(name) || !IsStepFunctionName(name.text)) return false;
  FormulaToken open = ReadFormulaToken(s_, pos, true);
  if (!IsOpenToken(open)) return false;
  int end = GroupEnd(s_, open.start, true);
  // The copy ends at last, so AtFormulaEnd judges this span and not the text after it. A call
  // followed by more text in the span is not accepted.
  return end != 0 && AtFormulaEnd(Copy(s_, 1, last), end);
}

// The variable rule carries the variable's name for one differentiation.
class VariableRuleScope {
 public:
  explicit VariableRuleScope(const Str255& name) { SetVariableRuleName(name); }
  // Runs on every return path. It restores "x" and not the earlier name, so these scopes must not
  // be nested.
  ~VariableRuleScope() { SetVariableRuleName("x"); }
};

// The text must be a single token: "x" passes, "2" fails by its kind and "x+1" because more
// follows.
bool IsVariableName(const Str255& variable) {
  int pos = 1;
  FormulaToken t = ReadFormulaToken(variable, pos, true);
  return IsOperandToken(t) && t.kind != TokenKind::kNumber && t.kind != TokenKind::kString &&
         AtFormulaEnd(variable, pos);
}

}  // namespace

Str255 DifferentiateFormula(const Str255& formula, const Str255& variable) {
  if (!IsSymbolicFormula(formula) || !IsVariableName(variable)) return kCannotDifferentiate;
  int pos = 1;
  Str255 name = ReadFormulaToken(variable, pos, true).text;
  // The name must be set before Range reads the rule table, and it stays set until the function
  // returns.
  VariableRuleScope scope(name);
  Str255 s = Simplify(formula);
  bool prepared = true;
  s = PrepareForDifferentiation(s, prepared);
  if (!prepared) return kCannotDifferentiate;
  Differentiator differentiator(s, name);
  std::string result = differentiator.Range(1, s.Length());
  if (differentiator.Failed()) return kCannotDifferentiate;
  return Str255(result);
}

// Takes the span as it stands, without the checks, simplification and preparation done above.
Str255 Differentiate(const Str255& s, int first, int last) {
  Differentiator differentiator(s, VariableRuleName());
  std::string result = differentiator.Range(first, last);
  if (differentiator.Failed()) return kCannotDifferentiate;
  return Str255(result);
}

}  // namespace orvanta
