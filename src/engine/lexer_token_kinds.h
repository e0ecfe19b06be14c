#pragma once
// The kinds of token the readers report.

#include <cstdint>

namespace orvanta {

enum TokenKind : uint8_t {
  kDelimiterToken = 0,  // operator, parenthesis, separator, the end token ":"
  kVariableToken = 1,   // only from the evaluator's reader, which knows variables
  kNumberToken = 2,
  kCallableToken = 5,   // a name in the active function table
  kConstantToken = 6,   // a named constant
  kKeywordToken = 7,
  kOtherToken = 8,      // any other name, or a stray character
  kStringToken = 9,     // text in double quotes, quotes kept
};

}  // namespace orvanta
