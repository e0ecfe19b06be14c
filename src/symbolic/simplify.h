#pragma once
// Simplification of formula text: unneeded parentheses go, signs merge, terms with
// a factor 0 and factors, divisors and exponents equal to 1 are dropped. Nothing is
// computed: 2*3 stays 2*3. The result has the value of the formula wherever both
// are defined.

#include "foundations/str255.h"

namespace orvanta {

Str255 Simplify(const Str255& s);

// Simplify three times: with WrapPowerBases and PowersToExpLn on, with both off,
// with only WrapPowerBases on. Afterwards a power whose exponent is not a plain
// number reads exp(ln(base)*exponent), and every power's base that is more than a
// name, a number or a group stands in parentheses. Both switches are off again
// when it returns.
Str255 PrepareForDifferentiation(const Str255& s);

// As above; ok becomes false when the prepared text would not fit in 255
// characters, so that the preparation is incomplete.
Str255 PrepareForDifferentiation(const Str255& s, bool& ok);

// The two switches of NormaliseTerms. Off at start-up and outside the preparation.
struct PowerModes {
  bool wrapPowerBases = false;
  bool powersToExpLn = false;
};
PowerModes CurrentPowerModes();

}  // namespace orvanta
