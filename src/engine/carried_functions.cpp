#include "engine/carried_functions.h"

#include <cmath>

#include "engine/extended_estimates.h"
#include "engine/round15.h"

namespace orvanta {

namespace {

// The value every long double within 2^-58 of estimate (relatively) carries to,
// narrowed to double: false when the ends of that range carry differently.
// Narrowing and Round15 never decrease, so the ends decide for all between.
bool CarriedAround(long double estimate, double& carried) {
  const long double spread = std::fabs(estimate) * 0x1p-58L;
  const double low = Round15(static_cast<double>(estimate - spread));
  const double high = Round15(static_cast<double>(estimate + spread));
  if (!(low == high)) return false;
  carried = low;
  return true;
}

}  // namespace

// Why the double result may stand for the long double one. Let y be the exact
// value and d the double function's result. The C library's double sin, cos,
// tan, exp and log are within one unit in the last place of y, so y lies
// strictly between d's neighbours d- and d+. The long double result is within a
// few units of its own last place of y (2^-11 of a double's unit), so narrowed
// to double it is one of d-, d and d+. Round15 never decreases: when d- and d+
// carry to the same value, so does every double between them, the narrowed long
// double result among them. When they differ (a 15-digit rounding point lies
// close to y), or d is 0, an infinity or NAN, the long double function decides.
//
// Where SIN, COS and EXP are in doubt, a long double estimate within 6 units of
// its last place decides most of the rest (extended_estimates.h): the library's
// long double sin, cos and exp are within 8 of theirs (together far inside
// 2^-58), so its result lies within 2^-58 of the estimate, and when both ends of
// that range carry alike, so does it.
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
  long double estimate;
  bool estimated = false;
  switch (function) {
    case Function1::kSin: estimated = ExtendedSine(x, false, estimate); break;
    case Function1::kCos: estimated = ExtendedSine(x, true, estimate); break;
    case Function1::kExp: estimated = ExtendedExponential(x, estimate); break;
    default: break;
  }
  if (estimated && CarriedAround(estimate, carried)) return carried;
  return Round15(ApplyFunction1(function, x));
}

double CarriedFunction1(const Str255& name, double x, bool lowerCaseDialect) {
  return CarriedFunction1(FindFunction1(name, lowerCaseDialect), x);
}

}  // namespace orvanta
