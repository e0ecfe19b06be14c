#pragma once
// The kinds of token the readers report.

#include <cstdint>

namespace orvanta {

enum class TokenKind : uint8_t {
  kDelimiter = 0,  // operator, parenthesis, separator, the end token ":"
  kVariable = 1,   // only from the evaluator's reader, which knows variables
  kNumber = 2,
  kCallable = 5,   // a name in the active function table
  kConstant = 6,   // a named constant
  kKeyword = 7,
  kOther = 8,      // any other name, or a stray character
  kString = 9,     // text in double quotes, quotes kept
};

}  // namespace orvanta
