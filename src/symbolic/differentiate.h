#pragma once
// Differentiation of formula text: the rules of the derivative table are applied
// from the outermost operator inward, and their templates splice the operands and
// their derivatives into a new text. Nothing is evaluated: the derivative of x^2
// is (2)*(x)^(2-1)*(1), which the simplifier prints as 2*x^(2-1).

#include "foundations/str255.h"

namespace orvanta {

// The answer for a formula that cannot be differentiated.
inline constexpr const char* kCannotDifferentiate = " can't take differ ";

// The derivative of formula with respect to variable (a name, letter case
// significant), before the final tidying. kCannotDifferentiate when the formula
// holds characters that keep it out of symbolic work, when variable is not a
// name, when a function without a rule is applied to something that depends on
// the variable, or when the derivative does not fit in 255 characters.
Str255 DifferentiateFormula(const Str255& formula, const Str255& variable);

// The derivative of the range first..last of s with respect to the variable of
// the variable rule, from the rules alone (no preparation of powers).
Str255 Differentiate(const Str255& s, int first, int last);

}  // namespace orvanta
