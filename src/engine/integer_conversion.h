#pragma once
// Conversions of doubles to integers that C++ would leave undefined for values out of
// range: every one is checked before the cast.

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvanta {

// x truncated toward zero as a 64-bit integer; a value that is not finite or lies
// outside the 64-bit range gives the integer "indefinite" value, the smallest one.
inline int64_t TruncToInt64(double x) {
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (!(x > -kLimit && x < kLimit)) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(x);
}

// x truncated toward zero for use as an array subscript or a dimension number. Values
// beyond +-2^62 (and NAN) become +-2^62, which no bound reaches, so the range check
// that follows refuses them and arithmetic on them cannot overflow.
inline int64_t TruncSubscript(double x) {
  constexpr double kFar = 4611686018427387904.0;  // 2^62
  if (std::isnan(x) || x <= -kFar) return -(int64_t{1} << 62);
  if (x >= kFar) return int64_t{1} << 62;
  return static_cast<int64_t>(x);
}

// x truncated toward zero as a 32-bit integer, clamped to the 32-bit range; NAN gives 0.
inline int32_t TruncToInt32Clamped(double x) {
  if (std::isnan(x)) return 0;
  if (x <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  if (x >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(x);
}

}  // namespace orvanta
