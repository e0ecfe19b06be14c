// NormaliseTerms reads the formula once, one procedure call per parenthesis
// level, all levels sharing one reading position. Within a level it keeps the
// current term's sign in one place (signPos): unary signs of factors are counted
// into it, runs of signs between terms are merged, and a term with a factor 0 is
// cut away. Under the power modes it also wraps the base of a power in
// parentheses, or rewrites base^exponent as exp(ln(base)*exponent).
//
// The base of a power is the factor right in front of "^", not the whole term:
// 2*sin(x)^2 is 2*(sin(x))^2. A unary minus binds tighter than "^" (-x^2 is
// (-x)^2), so a sign in front of a power's base stays with the base, and a sign
// moved to the front of a term whose first factor is a power puts that factor in
// parentheses.

#include <cstring>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "symbolic/formula_tokens.h"
#include "symbolic/simplify_passes.h"

namespace orvanta {

namespace {

unsigned char At(const std::string& s, size_t pos) {
  return (pos >= 1 && pos <= s.size()) ? static_cast<unsigned char>(s[pos - 1]) : 0;
}

bool FitsShortString(const std::string& s) {
  return s.size() <= static_cast<size_t>(Str255::kCapacity);
}

class TermNormaliser {
 public:
  TermNormaliser(const Str255& s, PowerModes modes) : s_(s), modes_(modes) {}

  bool Run(Str255& result) {
    pos_ = 1;
    std::string out = Level(true);
    if (overflow_ || !FitsShortString(out)) return false;
    result = Str255(out);
    return true;
  }

 private:
  struct State {
    std::string out = " ";
    size_t signPos = 1;     // the current term's sign (position 1: the first term's blank)
    size_t factorPos = 2;   // where the current factor begins
    int minusCount = 0;
    bool afterOperator = false;
    bool zeroTerm = false;
    bool zeroByLast = false;  // zeroTerm was set by the token just read
    bool termHasIntDiv = false;
    bool termHasMod = false;
    bool signWritten = false;
    bool closePending = false;
    bool nothingRead = true;
    bool divisorNext = false;  // after "/" or "\", signs included: the next operand divides
    unsigned char previous = '(';  // a level starts like a group: a 0 here is a factor
  };

  std::string Level(bool top);
  void HandleSign(State& st, const FormulaToken& t);
  void HandlePower(State& st);
  void FixSign(State& st, bool atLevelEnd);
  void FinishLevel(State& st);
  // A sign standing in front of the text at from would bind to a power base
  // there: put the whole chain of powers in parentheses.
  void ProtectLeadingPower(std::string& out, size_t from);

  static void CloseIfPending(State& st) {
    if (!st.afterOperator && st.closePending) {
      st.out += ')';
      st.closePending = false;
    }
  }

  const Str255& s_;
  PowerModes modes_;
  int pos_ = 1;
  bool overflow_ = false;
};

std::string TermNormaliser::Level(bool top) {
  State st;
  while (!AtFormulaEnd(s_, pos_)) {
    FormulaToken t = ReadFormulaToken(s_, pos_, false);
    bool wasZeroByLast = st.zeroByLast;
    st.zeroByLast = false;
    bool divides = t.kind == TokenKind::kDelimiter && (t.text == "/" || t.text == "\\");
    if (!divides && !IsSignToken(t) && t.kind != TokenKind::kNumber) st.divisorNext = false;
    if (t.kind == TokenKind::kNumber) {
      st.afterOperator = false;
      AppendToken(st.out, t.text);
      // A 0 makes the term 0, unless it is an exponent, a divisor or a base.
      if (t.text == "0" && st.previous != '^' && !st.divisorNext && !st.zeroTerm) {
        st.zeroTerm = true;
        st.zeroByLast = true;
      }
      if (st.previous == '^' && st.closePending) {
        st.out += ')';
        st.closePending = false;
      }
      st.previous = t.text[1];
      st.divisorNext = false;
    } else if (IsSignToken(t)) {
      HandleSign(st, t);
    } else if (t.kind == TokenKind::kDelimiter &&
               (t.text == "*" || t.text == "/" || t.text == "\\")) {
      CloseIfPending(st);
      st.afterOperator = true;
      AppendToken(st.out, t.text);
      st.factorPos = st.out.size() + 1;
      if (t.text == "\\") st.termHasIntDiv = true;
      st.divisorNext = t.text != "*";
      st.previous = t.text[1];
    } else if (IsModToken(t)) {
      CloseIfPending(st);
      st.afterOperator = true;
      AppendToken(st.out, WrittenToken(t));
      st.factorPos = st.out.size() + 1;
      st.termHasIntDiv = st.termHasMod = true;
      st.previous = t.text[1];
    } else if (IsOpenToken(t)) {
      st.afterOperator = false;
      st.out += '(';
      st.out += Level(false);
      st.previous = '(';
    } else if (IsCloseToken(t) && !top) {
      if (st.closePending) {
        st.out += ')';
        st.closePending = false;
      }
      st.out += ')';
      st.nothingRead = false;
      break;
    } else if (t.kind == TokenKind::kDelimiter && t.text == "^") {
      if (wasZeroByLast) st.zeroTerm = false;  // 0^x is not 0 for every x
      HandlePower(st);
    } else {
      st.afterOperator = false;
      AppendToken(st.out, WrittenToken(t));
      st.previous = t.text[1];
    }
    st.nothingRead = false;
    if (st.out.size() > 2 * static_cast<size_t>(Str255::kCapacity)) overflow_ = true;
    if (overflow_) break;
  }
  if (st.closePending) {  // the text ended inside an exp( of the rewrite
    st.out += ')';
    st.closePending = false;
  }
  FinishLevel(st);
  return st.out;
}

void TermNormaliser::HandleSign(State& st, const FormulaToken& t) {
  CloseIfPending(st);
  bool unary = st.afterOperator || st.nothingRead;
  if (unary && (st.termHasMod || PowerChainEnd(s_, pos_, false) > 0)) {
    // The signs belong to the operand that follows (a power's base, or an operand
    // of MOD, whose value is not odd in its right operand): merged, they stay here.
    int minus = t.text == "-" ? 1 : 0;
    int p = pos_;
    int resume = pos_;
    FormulaToken n = ReadFormulaToken(s_, p, false);
    while (IsSignToken(n)) {
      if (n.text == "-") ++minus;
      resume = p;
      n = ReadFormulaToken(s_, p, false);
    }
    pos_ = resume;
    if (minus % 2) st.out += '-';
    st.afterOperator = true;
    st.previous = '-';
    return;
  }
  if (st.afterOperator) {
    if (t.text == "-") ++st.minusCount;
  } else {
    FixSign(st, false);
    if (st.zeroTerm && !st.termHasIntDiv) {
      st.out.resize(st.signPos - 1);
      if (!st.signWritten) st.out += '0';
    }
    st.zeroTerm = false;
    st.signWritten = true;
    st.out += static_cast<char>(t.text[1]);
    st.signPos = st.out.size();
    st.factorPos = st.signPos + 1;
    st.minusCount = t.text == "-" ? 1 : 0;
    st.termHasIntDiv = st.termHasMod = false;
  }
  st.afterOperator = true;
  st.previous = t.text[1];
}

void TermNormaliser::HandlePower(State& st) {
  CloseIfPending(st);
  const int after = pos_;
  bool numeric = after > s_.Length() || IsDigit(s_[after]) ||
                 (s_[after] == '-' && IsDigit(s_[after + 1]));
  std::string base = st.factorPos <= st.out.size() + 1 ? st.out.substr(st.factorPos - 1) : "";
  if (!FitsShortString(base)) {
    overflow_ = true;
    return;
  }
  if (modes_.wrapPowerBases && (!modes_.powersToExpLn || numeric) &&
      !IsSingleOperand(Str255(base))) {
    base = "(" + base + ")";
    st.out.resize(st.factorPos - 1);
    st.out += base;
  }
  if (modes_.powersToExpLn && !numeric) {
    st.out.resize(st.factorPos - 1);
    st.out += "exp(ln(" + base + ")*";
  } else {
    st.out += '^';
  }
  int p = pos_;
  FormulaToken n = ReadFormulaToken(s_, p, false);
  if (modes_.powersToExpLn) {
    if (modes_.wrapPowerBases && !numeric) st.closePending = true;
  } else if (modes_.wrapPowerBases && IsSignToken(n)) {
    st.out += '(';
    st.closePending = true;
  }
  int minus = 0;
  int resume = pos_;
  while (IsSignToken(n)) {
    if (n.text == "-") ++minus;
    resume = p;
    n = ReadFormulaToken(s_, p, false);
  }
  if (minus % 2) st.out += '-';
  pos_ = resume;
  st.previous = '^';
}

void TermNormaliser::ProtectLeadingPower(std::string& out, size_t from) {
  if (!FitsShortString(out)) {
    overflow_ = true;
    return;
  }
  int end = PowerChainEnd(Str255(out), static_cast<int>(from), false);
  if (end <= 0) return;
  out.insert(static_cast<size_t>(end), ")");
  out.insert(from - 1, "(");
}

void TermNormaliser::FixSign(State& st, bool atLevelEnd) {
  if (st.minusCount % 2) {
    if (st.signPos == 1) ProtectLeadingPower(st.out, 2);
    if (st.signPos <= st.out.size()) st.out[st.signPos - 1] = '-';
    return;
  }
  unsigned char before = At(st.out, st.signPos - 1);
  bool deletable = st.signPos == 1 || (before != 0 && std::strchr("(,:;[]_", before) != nullptr);
  if (deletable) {
    if (atLevelEnd && st.signPos == 1 && At(st.out, 1) == '(') return;
    if (st.signPos <= st.out.size()) st.out.erase(st.signPos - 1, 1);
  } else if (st.signPos <= st.out.size()) {
    st.out[st.signPos - 1] = '+';
  }
}

void TermNormaliser::FinishLevel(State& st) {
  FixSign(st, true);
  std::string& out = st.out;
  if (st.zeroTerm && !st.termHasIntDiv && out.size() > 3) {
    size_t opens = 0, closes = 0;
    for (char ch : out) {
      if (ch == '(') ++opens;
      if (ch == ')') ++closes;
    }
    if (out.back() == ')' && opens < closes) {
      if (st.signPos == 1) {
        out = "0)";
      } else {
        out.resize(st.signPos - 1);
        out += ')';
      }
    } else if (st.signPos == 1) {
      out = "0";
    } else {
      out.resize(st.signPos - 1);
    }
  }
  if (out.size() > 1 && out[0] == '0' && out[1] != ')') {
    if (out[1] == '+') {
      out.erase(0, 2);
    } else if (out[1] == '-') {
      out.erase(0, 1);
      ProtectLeadingPower(out, 2);
    }
  }
}

}  // namespace

bool NormaliseTerms(const Str255& s, PowerModes modes, Str255& result) {
  TermNormaliser normaliser(s, modes);
  return normaliser.Run(result);
}

Str255 NormaliseTerms(const Str255& s, PowerModes modes) {
  Str255 result;
  return NormaliseTerms(s, modes, result) ? result : s;
}

}  // namespace orvanta
