#pragma once
// The three passes Simplify repeats. Each works on the formula as text and
// answers false, leaving its result unset, when the result would not fit in
// 255 characters.

#include "foundations/str255.h"
#include "symbolic/simplify.h"

namespace orvanta {

// Drops the parentheses that the operator priorities make unnecessary.
bool RemoveRedundantParentheses(const Str255& s, Str255& result);
// Merges sign runs, moves the signs of factors to their term, drops terms with a
// factor 0, and under the power modes wraps power bases or rewrites powers.
bool NormaliseTerms(const Str255& s, PowerModes modes, Str255& result);
// NormaliseTerms once more, then removes factors, divisors and exponents 1.
bool RemoveUnitFactors(const Str255& s, PowerModes modes, Str255& result);

// The convenient forms: the input unchanged when the result would not fit.
Str255 RemoveRedundantParentheses(const Str255& s);
Str255 NormaliseTerms(const Str255& s, PowerModes modes = {});
Str255 RemoveUnitFactors(const Str255& s, PowerModes modes = {});

}  // namespace orvanta
