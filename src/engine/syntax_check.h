#pragma once
// What the syntax check reads a text as, and what it answers.

#include <cstdint>

namespace orvanta {

enum class SyntaxMode : uint8_t {
  kStatement,           // an assignment, name = expression
  kExpression,          // an expression, as after "="
  kPrintItems,          // PRINT's items, separated by ";" and ","
  kFunctionDefinition,  // the calculator's one-line definition f(x) = expression
};

enum class SyntaxResult : uint8_t {
  kAcceptable,
  kMalformed,
  kWrongArgumentCount,
  kForeignCharacter,  // a character outside the language's alphabet
};

}  // namespace orvanta
