#pragma once
// The floating-point environment of the whole system: rounding to nearest,
// extended internal precision, every exception masked. No arithmetic operation
// traps: overflow gives an infinity, an undefined result gives NAN.

#include <limits>

namespace orvanta {

// Sets the environment. The hosts call it once at start-up, before any
// computation; calling it again is harmless.
void InitFloatingPoint();

// The three special values the engine works with.
inline constexpr double kPlusInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();
// A NAN, computed as plus infinity plus minus infinity (the processor's own
// undefined result, as any invalid operation produces it).
double NotANumber();

}  // namespace orvanta
