#include "engine/carried_functions.h"

#include <cmath>

#include "engine/round15.h"

namespace orvanta {

// Why the double result may stand for the long double one. Let y be the exact
// value and d the double function's result. The C library's double sin, cos,
// tan, exp and log are within one unit in the last place of y, so y lies
// strictly between d's neighbours d- and d+. The long double result is within a
// few units of its own last place of y (2^-11 of a double's unit), so narrowed
// to double it is one of d-, d and d+. Round15 never decreases: when d- and d+
// carry to the same value, so does every double between them, the narrowed long
// double result among them. When they differ (a 15-digit rounding point lies
// close to y), or d is 0, an infinity or NAN, the long double function decides.
double CarriedFunction1(Function1 function, double x) {
  double fast;
  switch (function) {
    case Function1::kSin: fast = std::sin(x); break;
    case Function1::kCos: fast = std::cos(x); break;
    case Function1::kTan: fast = std::tan(x); break;
    case Function1::kExp: fast = std::exp(x); break;
    case Function1::kLn: fast = std::log(x); break;
    default: return Round15(ApplyFunction1(function, x));
  }
  double carried;
  if (Round15OfNeighbourhood(fast, carried)) return carried;
  return Round15(ApplyFunction1(function, x));
}

double CarriedFunction1(const Str255& name, double x, bool lowerCaseDialect) {
  return CarriedFunction1(FindFunction1(name, lowerCaseDialect), x);
}

}  // namespace orvanta
