#pragma once
// The one-argument functions with their results carried to 15 digits, as the
// engine keeps every value: CarriedFunction1(f, x) is Round15(ApplyFunction1(f, x))
// bit for bit, for every x. SIN, COS, TAN, EXP and LN are computed in double
// wherever that provably gives the same carried value, which is most of the time,
// and in long double (ApplyFunction1) wherever it does not.

#include "engine/builtins.h"
#include "foundations/str255.h"

namespace orvanta {

double CarriedFunction1(Function1 function, double x);
double CarriedFunction1(const Str255& name, double x, bool lowerCaseDialect);

}  // namespace orvanta
