// RemoveRedundantParentheses: one walk records, for every group, what stands
// around it and what it holds; a second walk writes the text again without the
// parentheses that are not needed.
//
// Whether a pair may go is decided twice. The group's "need" (0 none, 1 it holds a
// product, 2 a sum, 3 it is an argument list) with the characters before and after
// it gives the usual answer; on top of that the pair stays whenever dropping it
// would let the evaluator read the text differently: "^" binds tighter than "*",
// a unary minus tighter than "^" (-x^2 is (-x)^2), "\" and MOD lie between "*"
// and "+", and every two-operand operator groups from the left.

#include <vector>

#include "engine/char_classes.h"
#include "symbolic/formula_tokens.h"
#include "symbolic/simplify_passes.h"

namespace orvanta {

namespace {

enum class Prefix { kNone, kPlus, kMinus };
enum class Side { kOpen, kBinary, kCall, kOperand };

// What stands on one side of a group.
struct Context {
  Side side = Side::kOpen;
  int precedence = 0;     // of the binary operator, for kBinary
  unsigned char op = 0;   // that operator's character
  Prefix prefix = Prefix::kNone;  // left side only: unary signs right before "("
  int inheritFrom = -1;   // the side is the parenthesis of this enclosing group
};

struct Group {
  unsigned char before = 0;
  unsigned char after = 0;
  int need = 0;
  int loosest = 0;  // loosest binary operator at the group's own level
  int firstOp = 0;  // the first binary operator at its own level
  Context left, right;
  Context effLeft, effRight;
  bool dropped = false;
};

struct Walk {
  std::vector<FormulaToken> tokens;
  std::vector<int> groupOf;  // for "(" and ")" tokens: their group, else -1
  std::vector<Group> groups;
};

int SignRunStart(const std::vector<FormulaToken>& tokens, int last) {
  int k = last;
  while (k > 0 && IsSignToken(tokens[k - 1])) --k;
  return k;
}

bool EndsOperand(const FormulaToken& t) { return IsOperandToken(t) || IsCloseToken(t); }

// The left side of the group whose "(" is token i.
Context LeftContext(const Walk& w, int i) {
  Context c;
  if (i == 0) return c;
  const FormulaToken& prev = w.tokens[i - 1];
  if (IsOpenToken(prev)) {
    c.inheritFrom = w.groupOf[i - 1];
    return c;
  }
  if (IsSignToken(prev)) {
    int k = SignRunStart(w.tokens, i - 1);
    bool binary = k > 0 && EndsOperand(w.tokens[k - 1]);
    int unaryFrom = binary ? k + 1 : k;
    int minus = 0;
    for (int j = unaryFrom; j < i; ++j)
      if (w.tokens[j].text == "-") ++minus;
    if (unaryFrom < i) c.prefix = minus % 2 ? Prefix::kMinus : Prefix::kPlus;
    if (binary) {
      c.side = Side::kBinary;
      c.precedence = 6;
      c.op = w.tokens[k].text[1];
    } else if (k > 0) {
      const FormulaToken& before = w.tokens[k - 1];
      if (IsOpenToken(before)) {
        c.inheritFrom = w.groupOf[k - 1];
      } else if (BinaryPrecedence(before) > 0) {
        c.side = Side::kBinary;
        c.precedence = BinaryPrecedence(before);
        c.op = before.text[1];
      } else {
        c.side = Side::kOperand;
      }
    }
    return c;
  }
  if (BinaryPrecedence(prev) > 0) {
    c.side = Side::kBinary;
    c.precedence = BinaryPrecedence(prev);
    c.op = prev.text[1];
    return c;
  }
  c.side = IsNameToken(prev) ? Side::kCall : Side::kOperand;
  return c;
}

// The right side of the group whose ")" is token i.
Context RightContext(const Walk& w, int i) {
  Context c;
  if (i + 1 >= static_cast<int>(w.tokens.size())) return c;
  const FormulaToken& next = w.tokens[i + 1];
  if (IsCloseToken(next)) {
    c.inheritFrom = w.groupOf[i + 1];
  } else if (BinaryPrecedence(next) > 0) {
    c.side = Side::kBinary;
    c.precedence = BinaryPrecedence(next);
    c.op = next.text[1];
  } else {
    c.side = Side::kOperand;
  }
  return c;
}

void FirstWalk(Walk& w) {
  const int n = static_cast<int>(w.tokens.size());
  w.groupOf.assign(n, -1);
  w.groups.assign(1, Group{});
  w.groups[0].before = '+';
  w.groups[0].after = ':';
  std::vector<int> stack{0};
  unsigned char nextBefore = '+';
  bool operandSeen = false;   // false only at the start and right after "("
  bool afterOperand = false;  // the evaluator's view: the last token ends an operand
  int i = 0;
  while (i < n) {
    const FormulaToken& t = w.tokens[i];
    Group* current = &w.groups[stack.back()];
    if (IsOpenToken(t)) {
      Group g;
      g.right.side = Side::kOperand;  // until its ")" is met
      g.before = nextBefore;
      g.after = w.groups.size() == 1 ? '+' : 0;
      w.groups.push_back(g);
      int id = static_cast<int>(w.groups.size()) - 1;
      w.groupOf[i] = id;
      stack.push_back(id);
      operandSeen = false;
      afterOperand = false;
      nextBefore = '(';
      ++i;
      continue;
    }
    if (IsCloseToken(t)) {
      if (stack.size() > 1) {
        Group& g = w.groups[stack.back()];
        g.after = i + 1 < n ? w.tokens[i + 1].text[1] : ':';
        w.groupOf[i] = stack.back();
        stack.pop_back();
      }
      operandSeen = true;
      afterOperand = true;
      nextBefore = ')';
      ++i;
      continue;
    }
    if (IsSignToken(t)) {
      int minus = 0;
      int j = i;
      while (j < n && IsSignToken(w.tokens[j])) {
        if (w.tokens[j].text == "-") ++minus;
        ++j;
      }
      if (operandSeen) current->need = 2;
      if (afterOperand) {
        current->loosest = current->loosest > 6 ? current->loosest : 6;
        if (current->firstOp == 0) current->firstOp = 6;
      }
      nextBefore = minus % 2 ? '-' : '+';
      operandSeen = true;
      afterOperand = false;
      i = j;
      continue;
    }
    int precedence = BinaryPrecedence(t);
    if (precedence > 0) {
      if (precedence == 3 && current->need == 0) current->need = 1;
      if (precedence > current->loosest) current->loosest = precedence;
      if (current->firstOp == 0) current->firstOp = precedence;
    }
    afterOperand = precedence == 0;
    nextBefore = t.text[1];
    operandSeen = true;
    ++i;
  }
}

Context Effective(const Walk& w, const Context& own, bool leftSide) {
  if (own.inheritFrom < 0 || !w.groups[own.inheritFrom].dropped) {
    Context c = own;
    c.inheritFrom = -1;
    return c;
  }
  const Group& outer = w.groups[own.inheritFrom];
  Context c = leftSide ? outer.effLeft : outer.effRight;
  if (leftSide && own.prefix != Prefix::kNone) {
    c.prefix = (c.prefix == Prefix::kNone) ? own.prefix : Prefix::kMinus;
  }
  return c;
}

// Whether the evaluator reads the text the same without the group's parentheses.
bool SafeToDrop(const Group& g) {
  const Context& l = g.effLeft;
  const Context& r = g.effRight;
  if (l.side == Side::kCall || l.side == Side::kOperand || r.side == Side::kOperand) return false;
  int inner = g.loosest;
  if (inner == 7) return false;
  // A unary minus in front takes the first operand only: -(a^2) is not -a^2, and
  // -(a+b) is not -a+b.
  if (l.prefix == Prefix::kMinus && (g.firstOp == 2 || inner == 6)) return false;
  if (l.side == Side::kBinary && inner != 0) {
    bool sameLevelAllowed = inner == l.precedence && (l.op == '+' || l.op == '*');
    if (inner > l.precedence || (inner == l.precedence && !sameLevelAllowed)) return false;
  }
  if (r.side == Side::kBinary && inner > r.precedence) return false;
  return true;
}

void AdjustNeed(Group& g) {
  unsigned char b = g.before;
  unsigned char a = g.after;
  if (b == '(' || b == '+') {
    if (a == ')' || a == '+' || a == '-' || a == ':') {
      g.need = 0;
    } else if (a == '*' || a == '/') {
      if (g.need > 0) --g.need;
    }
  } else if (b == '*' || b == '-') {
    if (g.need > 0) --g.need;
  } else if (IsNameStart(b)) {
    g.need = 3;
  }
}

}  // namespace

bool RemoveRedundantParentheses(const Str255& s, Str255& result) {
  Walk w;
  int pos = 1;
  while (!AtFormulaEnd(s, pos)) {
    FormulaToken t = ReadFormulaToken(s, pos, true);
    if (t.kind == TokenKind::kDelimiter && t.text == ":") break;
    w.tokens.push_back(t);
  }
  FirstWalk(w);
  const int n = static_cast<int>(w.tokens.size());
  for (int i = 0; i < n; ++i) {
    int id = w.groupOf[i];
    if (id <= 0) continue;
    if (IsOpenToken(w.tokens[i])) w.groups[id].left = LeftContext(w, i);
    else w.groups[id].right = RightContext(w, i);
  }

  std::string out;
  std::vector<int> stack{0};
  for (int i = 0; i < n; ++i) {
    const FormulaToken& t = w.tokens[i];
    int id = w.groupOf[i];
    if (IsOpenToken(t) && id > 0) {
      Group& g = w.groups[id];
      if (g.before == '(' && g.after == ')' && g.need != 0) {
        // The group fills another group's parentheses exactly: it takes the
        // place of the nearest enclosing group that keeps its own.
        int k = static_cast<int>(stack.size()) - 1;
        while (k > 0) {
          const Group& e = w.groups[stack[k]];
          if (!(e.before == '(' && e.after == ')' && e.need == 0)) break;
          --k;
        }
        const Group& e = w.groups[stack[k]];
        if (!IsNameStart(e.before)) {
          g.before = e.before;
          g.after = e.after;
        }
      }
      AdjustNeed(g);
      g.effLeft = Effective(w, g.left, true);
      g.effRight = Effective(w, g.right, false);
      g.dropped = g.need == 0 && SafeToDrop(g);
      stack.push_back(id);
      if (!g.dropped) AppendToken(out, t.text);
      continue;
    }
    if (IsCloseToken(t) && id > 0) {
      if (!w.groups[id].dropped) AppendToken(out, t.text);
      if (stack.size() > 1) stack.pop_back();
      continue;
    }
    AppendToken(out, WrittenToken(t));
  }
  if (!out.empty() && (out[0] == '+' || out[0] == ' ')) out.erase(0, 1);
  if (out.size() > static_cast<size_t>(Str255::kCapacity)) return false;
  result = Str255(out);
  return true;
}

Str255 RemoveRedundantParentheses(const Str255& s) {
  Str255 result;
  return RemoveRedundantParentheses(s, result) ? result : s;
}

}  // namespace orvanta
