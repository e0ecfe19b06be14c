#pragma once
// The formula as text: which texts may take part in symbolic work, and the one
// search that differentiation and simplification are built on.

#include "foundations/str255.h"

namespace orvanta {

// The 25 characters that keep a text out of symbolic work: the unary-minus code,
// the type suffixes, comparisons, the apostrophe, "?", "_", the quote, the NOT
// code, the comparison and logical operator codes, and the separators , : ;
bool IsNonSymbolicChar(unsigned char ch);

// No character of f is one of the above, and f writes no logical or comparison
// operator as a word or two-character operator (AND, or, >=, | ...). An empty
// formula passes.
bool IsSymbolicFormula(const Str255& f);

enum class MatchWhich { kFirst, kLast };

struct TokenMatch {
  bool found = false;
  int tokenStart = 0;  // start of the token's span, blanks in front included
  int tokenEnd = 0;    // last character of the token; last + 1 without a match
};

// Searches first..last of f for a token whose text equals wanted while the
// parenthesis depth is 0; reports the first such token, or the last one.
TokenMatch FindTopLevelToken(const Str255& f, int first, int last, const Str255& wanted,
                             MatchWhich which = MatchWhich::kFirst);

}  // namespace orvanta
