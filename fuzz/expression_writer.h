#pragma once
// Random expressions that are valid where they stand: they read only names that
// hold a value, subscripts stay inside the arrays the generated texts declare, texts
// stay short. Written in the program's capitals; the calculator's commands are
// turned to small letters afterwards (CalculatorCase), and its built-ins have names
// of their own.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "choices.h"

namespace orvanta::fuzz {

enum class Style : uint8_t { kProgram, kLineNumbers, kCalculator };

struct Callable {
  std::string name;
  int arity = 1;
  bool smallArguments = false;  // each argument cut to a whole number from 0 to 4
};

// The arrays every generated text declares: V(10), M(4, 4) and Q$(5).
inline constexpr int kVectorSize = 11;
inline constexpr int kMatrixSize = 5;
inline constexpr int kTextArraySize = 6;

// What an expression may read where it stands.
struct Scope {
  std::vector<std::string> numbers;   // numeric variables that hold a value
  std::vector<std::string> counters;  // whole numbers from 0 to 6 (FOR counters)
  std::vector<std::string> texts;     // text variables that hold a value
  bool arrays = true;                 // V, M and Q$ are declared
  bool textFunctions = true;          // false where only numbers may stand (f(x)=...)
  std::vector<Callable> functions;    // user functions that may be called here
};

class ExpressionWriter {
 public:
  ExpressionWriter(Choices& choices, Style style) : choices_(choices), style_(style) {}

  std::string Number(const Scope& scope, int depth);
  std::string Condition(const Scope& scope, int depth);
  // A text expression; its variables appear cut to a few characters, so that a
  // text built from them in a loop cannot grow past the limit.
  std::string Text(const Scope& scope, int depth);
  // A subscript from 0 to size - 1.
  std::string Subscript(const Scope& scope, int size);
  // The whole number of an expression's size: INT(ABS(e)) as the dialect writes it.
  std::string Whole(const std::string& expression) const;
  std::string NumberLiteral();
  std::string TextLiteral();

 private:
  std::string NumberLeaf(const Scope& scope);
  std::string BuiltinCall(const Scope& scope, int depth);
  std::string TextToNumber(const Scope& scope, int depth);
  std::string UserCall(const Scope& scope, int depth);
  std::string TextLeaf(const Scope& scope);
  std::string SmallCount(const Scope& scope);

  Choices& choices_;
  Style style_;
};

// A calculator command as the user would type it: small letters outside texts.
std::string CalculatorCase(std::string_view line);

}  // namespace orvanta::fuzz
