#pragma once
// Sums, differences, products and quotients as the engine computes them: in long
// double, narrowed to double. The results are bit for bit those of
// static_cast<double>(static_cast<long double>(x) OP y), but taken from the double
// operation wherever that provably gives the same: x87 long double arithmetic goes
// through memory, and its latency sat on every carried chain of a compiled loop.
//
// Why the double result may stand. Let z be the exact value, r the double
// operation's result (z rounded to double once) and e = z - r, found exactly from
// x, y and r. The long double result L is z rounded to 64 bits, and narrowing
// rounds L again. Points halfway between neighbouring doubles have 54 bits, so
// they are long doubles: rounding to 64 bits cannot carry z across one, and the
// second rounding ends where the first rounding to double did, r, unless L lands
// on such a halfway point itself. That needs z within half a long double unit
// (2^-12 of r's unit below it) of the halfway point, that is |e| within that of
// half the unit. Whenever |e| is clearly below half of the unit below |r| (the
// smaller one when r is a power of two), r is the narrowed result. Near the
// halfway points, outside the normal range and for infinities and NAN the long
// double operation decides.

#include <bit>
#include <cmath>
#include <cstdint>

namespace orvanta {

namespace narrowed {

// The distance from |r| down to the next double.
inline double UnitBelow(double r) {
  const double magnitude = std::fabs(r);
  return magnitude - std::bit_cast<double>(std::bit_cast<uint64_t>(magnitude) - 1);
}

// Where r's exact error e is computed exactly and the argument above holds, with
// room to spare for the partial products of a split and its rounding.
inline bool InRange(double r) {
  const double magnitude = std::fabs(r);
  return magnitude >= 0x1p-900 && magnitude <= 0x1p900;  // false for NAN
}

// Whether the long double result narrows to r; e is exact.
inline bool NarrowsToDouble(double r, double e) {
  constexpr double kSafeShare = 0.5 - 0x1p-10;  // of the unit below, well inside half
  return InRange(r) && std::fabs(e) < UnitBelow(r) * kSafeShare;
}

// The exact error of a double sum s = a + b (Knuth's two-sum).
inline double SumError(double a, double b, double s) {
  const double bVirtual = s - a;
  const double aVirtual = s - bVirtual;
  return (a - aVirtual) + (b - bVirtual);
}

// The exact error of a double product p = a * b, for factors and product inside
// InRange (Dekker's product, or one fused multiply-add).
inline double ProductError(double a, double b, double p) {
#if defined(__FMA__)
  return std::fma(a, b, -p);
#else
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double ca = a * kSplitter;
  const double aHigh = ca - (ca - a);
  const double aLow = a - aHigh;
  const double cb = b * kSplitter;
  const double bHigh = cb - (cb - b);
  const double bLow = b - bHigh;
  return ((aHigh * bHigh - p) + aHigh * bLow + aLow * bHigh) + aLow * bLow;
#endif
}

[[gnu::noinline]] inline double ExtendedSum(double x, double y) {
  return static_cast<double>(static_cast<long double>(x) + y);
}
[[gnu::noinline]] inline double ExtendedProduct(double x, double y) {
  return static_cast<double>(static_cast<long double>(x) * y);
}
[[gnu::noinline]] inline double ExtendedQuotient(double x, double y) {
  return static_cast<double>(static_cast<long double>(x) / y);
}

}  // namespace narrowed

inline double NarrowedSum(double x, double y) {
  const double r = x + y;
  if (narrowed::NarrowsToDouble(r, narrowed::SumError(x, y, r))) [[likely]] return r;
  return narrowed::ExtendedSum(x, y);
}

inline double NarrowedDifference(double x, double y) { return NarrowedSum(x, -y); }

inline double NarrowedProduct(double x, double y) {
  const double r = x * y;
  if (narrowed::InRange(x) && narrowed::InRange(y) &&
      narrowed::NarrowsToDouble(r, narrowed::ProductError(x, y, r))) [[likely]] {
    return r;
  }
  return narrowed::ExtendedProduct(x, y);
}

// The quotient's error is rest / y, with rest = x - r * y exact (the product
// r * y split exactly, and x minus its high part exact as they are close); the
// comparison with half the unit is made on rest against |y| times it, whose
// rounding the room to spare covers.
inline double NarrowedQuotient(double x, double y) {
  const double r = x / y;
  if (narrowed::InRange(x) && narrowed::InRange(y) && narrowed::InRange(r)) [[likely]] {
    const double high = r * y;
    const double rest = (x - high) - narrowed::ProductError(r, y, high);
    constexpr double kSafeShare = 0.5 - 0x1p-9;
    if (std::fabs(rest) < std::fabs(y) * (narrowed::UnitBelow(r) * kSafeShare)) return r;
  }
  return narrowed::ExtendedQuotient(x, y);
}

}  // namespace orvanta
