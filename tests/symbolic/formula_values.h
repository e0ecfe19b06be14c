#pragma once
// Values of formula texts for the numerical checks of the symbolic tests.
//
// The checks ask FormulaValues for the value of a formula with some variables
// bound. TestFormulaValues() answers with the engine itself: the bindings become
// variables of a calculator and the text goes through the interpreter's Evaluate.
// LocalFormulaValues reads the calculator's expression language on its own, with
// the evaluator's rules: a unary minus binds tightest (-2^2 is 4), "^" groups from
// the left, then "*" "/", "\", MOD, "+" "-"; powers ignore the sign of the base
// (except for the exponents 0 and 1), as the calculator's power does. It serves
// only for what the engine cannot tell: whether a point is one where the
// calculator and the textbook part ways, and functions the calculator lacks
// (arcsin).

#include <cctype>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/fp_environment.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "foundations/str255.h"
#include "interpreter/interpreter.h"
#include "interpreter/interpreter_probe.h"

namespace orvanta {

// Str255 values show as their text in test failures.
inline void PrintTo(const Str255& s, std::ostream* os) { *os << '"' << s.ToString() << '"'; }

}  // namespace orvanta

namespace orvanta::testing {

using Bindings = std::vector<std::pair<std::string, double>>;

class FormulaValues {
 public:
  virtual ~FormulaValues() = default;
  // The value, or nothing when the text is not an expression of the language.
  virtual std::optional<double> Value(const Str255& formula, const Bindings& bindings) = 0;
  // The last Value met a point where the calculator and the textbook part ways: a
  // negative base raised to a power other than 0 or 1 (the calculator ignores the
  // sign), or an integer division whose quotient is not finite (the calculator
  // answers -9223372036854775808).
  virtual bool SawIrregularPoint() const = 0;
  // Only the second kind: the value itself is not defined there.
  virtual bool SawUnboundedQuotient() const = 0;
};

class LocalFormulaValues : public FormulaValues {
 public:
  std::optional<double> Value(const Str255& formula, const Bindings& bindings) override {
    text_ = formula.ToString();
    bindings_ = &bindings;
    pos_ = 0;
    ok_ = true;
    irregular_ = false;
    unboundedQuotient_ = false;
    depth_ = 0;
    double v = Sum();
    Blanks();
    if (!ok_ || pos_ != text_.size()) return std::nullopt;
    return v;
  }
  bool SawIrregularPoint() const override { return irregular_ || unboundedQuotient_; }
  bool SawUnboundedQuotient() const override { return unboundedQuotient_; }

 private:
  void Blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  bool Take(char ch) {
    Blanks();
    if (pos_ < text_.size() && text_[pos_] == ch) {
      ++pos_;
      return true;
    }
    return false;
  }
  static bool NameChar(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.';
  }
  // The next word (a name), without consuming it.
  std::string PeekName() {
    Blanks();
    size_t p = pos_;
    if (p >= text_.size() || !(std::isalpha(static_cast<unsigned char>(text_[p])) || text_[p] == '_'))
      return "";
    while (p < text_.size() && NameChar(text_[p])) ++p;
    return text_.substr(pos_, p - pos_);
  }
  bool TakeMod() {
    std::string name = PeekName();
    if (name.size() == 3 && std::toupper(name[0]) == 'M' && std::toupper(name[1]) == 'O' &&
        std::toupper(name[2]) == 'D') {
      pos_ += 3;
      return true;
    }
    return false;
  }

  double Sum() {
    double v = Mod();
    for (;;) {
      if (Take('+')) v = v + Mod();
      else if (Take('-')) v = v - Mod();
      else return v;
    }
  }
  double Mod() {
    double v = IntDiv();
    while (TakeMod()) {
      double r = IntDiv();
      long long b = Truncate(r), a = Truncate(v);
      if (b == 0) {
        ok_ = false;  // the calculator abandons the command
        return 0;
      }
      v = static_cast<double>(a % b);
    }
    return v;
  }
  double IntDiv() {
    double v = Product();
    while (Take('\\')) {
      double q = v / Product();
      bool inRange = std::isfinite(q) && std::fabs(q) < 9.2e18;
      if (!inRange) unboundedQuotient_ = true;
      v = inRange ? std::trunc(q) : -9223372036854775808.0;
    }
    return v;
  }
  double Product() {
    double v = Power();
    for (;;) {
      if (Take('*')) v = v * Power();
      else if (Take('/')) v = v / Power();
      else return v;
    }
  }
  bool TakePower() {
    Blanks();
    if (text_.compare(pos_, 2, "**") == 0) {
      pos_ += 2;
      return true;
    }
    return Take('^');
  }
  double Power() {
    double v = Unary();
    while (TakePower()) {
      double e = Unary();
      if (e == 0) {
        v = 1;
      } else if (e != 1) {
        if (v < 0) irregular_ = true;
        v = std::exp(e * std::log(std::fabs(v)));
      }
    }
    return v;
  }
  double Unary() {
    if (Take('-')) return -Unary();
    if (Take('+')) return Unary();
    return Primary();
  }
  double Primary() {
    if (++depth_ > 300) {
      ok_ = false;
      return 0;
    }
    double v = PrimaryInner();
    --depth_;
    return v;
  }
  double PrimaryInner() {
    Blanks();
    if (Take('(')) {
      double v = Sum();
      if (!Take(')')) ok_ = false;
      return v;
    }
    if (Take('[')) {
      double v = Sum();
      if (!Take(']')) ok_ = false;
      return v;
    }
    if (pos_ < text_.size() && (std::isdigit(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '.')) {
      size_t used = 0;
      double v = 0;
      try {
        v = std::stod(text_.substr(pos_), &used);
      } catch (...) {
        ok_ = false;
      }
      pos_ += used;
      return v;
    }
    std::string name = PeekName();
    if (name.empty()) {
      ok_ = false;
      return 0;
    }
    pos_ += name.size();
    for (const auto& [n, value] : *bindings_)
      if (n == name) return value;
    if (name == "pi") return 3.14159265358979323846;
    if (!Take('(')) {
      ok_ = false;
      return 0;
    }
    double a = Sum();
    if (!Take(')')) ok_ = false;
    return Function(name, a);
  }
  double Function(const std::string& name, double a) {
    if (name == "sin") return std::sin(a);
    if (name == "cos") return std::cos(a);
    if (name == "tan") return std::sin(a) / std::cos(a);
    if (name == "cot") return std::cos(a) / std::sin(a);
    if (name == "exp") return std::exp(a);
    if (name == "ln") return std::log(a);
    if (name == "log10") return std::log(a) / std::log(10.0);
    if (name == "log2") return std::log(a) / std::log(2.0);
    if (name == "sqrt") return std::sqrt(a);
    if (name == "arctan") return std::atan(a);
    if (name == "arcsin") return std::asin(a);  // not a calculator function
    if (name == "sinh") return (std::exp(a) - std::exp(-a)) / 2;
    if (name == "cosh") return (std::exp(a) + std::exp(-a)) / 2;
    if (name == "tanh") return (std::exp(a) - std::exp(-a)) / (std::exp(a) + std::exp(-a));
    if (name == "abs") return std::fabs(a);
    if (name == "sign") return a > 0 ? 1 : (a == 0 ? 0 : -1);
    if (name == "floor") return std::floor(a);
    if (name == "trunc") return std::trunc(a);
    ok_ = false;
    return 0;
  }
  static long long Truncate(double v) {
    if (!std::isfinite(v) || std::fabs(v) >= 9.2e18) return 0;
    return static_cast<long long>(std::trunc(v));
  }

  std::string text_;
  const Bindings* bindings_ = nullptr;
  size_t pos_ = 0;
  bool ok_ = true;
  bool irregular_ = false;
  bool unboundedQuotient_ = false;
  int depth_ = 0;
};

// The engine's own answer: a calculator whose variables hold the bindings.
class EngineFormulaValues : public FormulaValues {
 public:
  EngineFormulaValues() {
    InitFloatingPoint();
    interpreter_.StartCalculator();
  }

  std::optional<double> Value(const Str255& formula, const Bindings& bindings) override {
    // The engine cannot tell where its power and integer division leave the
    // textbook; the local reader can.
    local_.Value(formula, bindings);
    irregular_ = local_.SawIrregularPoint();
    unboundedQuotient_ = local_.SawUnboundedQuotient();
    for (const auto& [name, value] : bindings) Bind(Str255(name), value);
    interpreter_.ClearError();
    // As a typed command reaches the evaluator: normalised ("[" "]" and "**" read).
    const Str255 text = CanonicalLine(formula);
    if (!interpreter_.SyntaxAccepts(text, SyntaxMode::kExpression)) return std::nullopt;
    const Str255 result = interpreter_.Evaluate(text);
    if (interpreter_.HasError() || result.Empty()) {
      interpreter_.ClearError();
      return std::nullopt;
    }
    return TextToNumber(result);
  }
  bool SawIrregularPoint() const override { return irregular_ || unboundedQuotient_; }
  bool SawUnboundedQuotient() const override { return unboundedQuotient_; }

 private:
  void Bind(const Str255& name, double value) {
    const int index = interpreter_.FindVariable(name);
    if (index != 0) {
      InterpreterProbe::Variables(interpreter_).Values[static_cast<size_t>(index)] = value;
    } else {
      interpreter_.AppendVariable(name, value);
    }
  }

  Interpreter interpreter_{nullptr};
  LocalFormulaValues local_;
  bool irregular_ = false;
  bool unboundedQuotient_ = false;
};

inline FormulaValues& TestFormulaValues() {
  static EngineFormulaValues values;
  return values;
}

// For the functions the calculator does not have.
inline FormulaValues& LocalValues() {
  static LocalFormulaValues values;
  return values;
}

}  // namespace orvanta::testing
