#pragma once
// The value rules of the machine, as the text path computes them: + - * / in long
// double narrowed to double, every result carried to the 15 digits its number text
// holds (Round15), whole numbers first; a built-in's result carried by
// CarriedFunction1, which computes SIN, COS, TAN, EXP and LN in double wherever
// that carries to the same value.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/carried_functions.h"
#include "engine/narrowed_arithmetic.h"
#include "engine/round15.h"

namespace orvanta::bytecode {

// Round15 with the commonest case first: a whole number below 10^15 is its own
// 15-digit text; zero's text has no sign, so -0 comes back as 0. Inlined into the
// ops, where a call cost a quarter of an array loop.
[[gnu::always_inline]] inline double Carry(double x) {
  if (std::fabs(x) < 1e15 && x == static_cast<double>(static_cast<int64_t>(x))) return x == 0 ? 0.0 : x;
  return Round15(x);
}

// Whether x is what reading it back from its number text gives (bit for bit).
inline bool IsCarried(double x) {
  const double carried = Carry(x);
  return std::memcmp(&carried, &x, sizeof x) == 0;
}

// A whole number (false for NAN, the infinities and beyond 2^63).
[[gnu::always_inline]] inline bool IsWhole(double x) {
  return std::fabs(x) < 9.2e18 && static_cast<double>(static_cast<int64_t>(x)) == x;
}

// The other results: long double arithmetic narrowed, taken from the double
// operation where that is provably the same (narrowed_arithmetic.h), and carried.
// Kept out of line so that the whole-number way stays small enough to be inlined
// into the dispatcher's ops (called there, it cost three quarters of a counting
// loop).
[[gnu::noinline]] inline double AddExtended(double x, double y) { return Carry(NarrowedSum(x, y)); }
[[gnu::noinline]] inline double SubtractExtended(double x, double y) { return Carry(NarrowedDifference(x, y)); }
[[gnu::noinline]] inline double MultiplyExtended(double x, double y) { return Carry(NarrowedProduct(x, y)); }

// For two whole numbers whose double result lies below 10^15 the double operation
// is exact, hence equal to the narrowed long double one and to its carried value
// (+ 0.0 turns the -0 of 0 * -5 into 0, as Carry does).
[[gnu::always_inline]] inline double Add(double x, double y) {
  const double r = x + y;
  if (IsWhole(x) && IsWhole(y) && std::fabs(r) < 1e15) [[likely]] return r + 0.0;
  return AddExtended(x, y);
}
[[gnu::always_inline]] inline double Subtract(double x, double y) {
  const double r = x - y;
  if (IsWhole(x) && IsWhole(y) && std::fabs(r) < 1e15) [[likely]] return r + 0.0;
  return SubtractExtended(x, y);
}
[[gnu::always_inline]] inline double Multiply(double x, double y) {
  const double r = x * y;
  if (IsWhole(x) && IsWhole(y) && std::fabs(r) < 1e15) [[likely]] return r + 0.0;
  return MultiplyExtended(x, y);
}
inline double Divide(double x, double y) { return Carry(NarrowedQuotient(x, y)); }

}  // namespace orvanta::bytecode
