#pragma once
// sin, cos and exp in long double, within a few units of the last place of the
// exact value and without the library's slow paths (the long reduction of a
// large sine argument, the exponential's own long double steps). They decide
// where the double functions leave the 15-digit result in doubt
// (carried_functions.cpp); each answers false outside the range its bound holds in.

namespace orvanta {

// sin x, or cos x with cosine, within 6 units of the last place; false for |x| of
// 2^30 and more and within 2^-30 of a multiple of pi/2.
bool ExtendedSine(double x, bool cosine, long double& value);

// e^x within 4 units of the last place; false for |x| above 700.
bool ExtendedExponential(double x, long double& value);

}  // namespace orvanta
