#include "engine/round15.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/fp_environment.h"
#include "engine/number_text.h"

namespace orvanta {

namespace {

__extension__ typedef unsigned __int128 UInt128;

// Decimal exponents (of the first significant digit) the binary path takes:
// the 15-digit result d.dd..d * 10^E is the whole number of 15 digits times
// 10^(E - 14), one correctly rounded multiply or divide while the power of
// ten is exact in double, as it is up to 10^22.
constexpr int kMaxExactPowerOfTen = 22;
constexpr int kLowestExponent = 14 - kMaxExactPowerOfTen;
constexpr int kHighestExponent = 14 + kMaxExactPowerOfTen;

constexpr double kPowersOfTen[kMaxExactPowerOfTen + 1] = {
    1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// 5^0 .. 5^27, every one below 2^64.
constexpr int kMaxPowerOfFive = 27;
struct PowersOfFive {
  uint64_t value[kMaxPowerOfFive + 1];
  constexpr PowersOfFive() : value() {
    value[0] = 1;
    for (int i = 1; i <= kMaxPowerOfFive; ++i) value[i] = value[i - 1] * 5;
  }
};
constexpr PowersOfFive kPowersOfFive;

constexpr double kExactWholeLimit = 1e15;
// The 18-digit expansion the text is cut from, doubled: [2 * 10^17, 2 * 10^18).
constexpr uint64_t kDoubledExpansionLow = 200000000000000000ULL;
constexpr uint64_t kDoubledExpansionHigh = 2000000000000000000ULL;

// floor(2 * m * 2^e * 10^(17 - decimalExponent)): twice the value's digits to
// 18 places when decimalExponent is its decimal exponent. The caller keeps
// decimalExponent within [kLowestExponent - 1, kHighestExponent] and the value
// within the doubles of those exponents, so that every step fits in 128 bits.
UInt128 TwiceEighteenDigits(uint64_t m, int e, int decimalExponent) {
  const int scale = 17 - decimalExponent;  // the power of ten that multiplies
  const int shift = e + 1 + scale;
  if (scale >= 0) {
    // m * 5^scale * 2^(e + 1 + scale)
    const UInt128 product = static_cast<UInt128>(m) * kPowersOfFive.value[scale];
    return shift >= 0 ? product << shift : product >> -shift;
  }
  // m * 2^(e + 1 - |scale|) / 5^|scale|, floored; flooring the shift first
  // does not change the floor of the quotient.
  const UInt128 numerator =
      shift >= 0 ? static_cast<UInt128>(m) << shift : static_cast<UInt128>(m >> -shift);
  return numerator / kPowersOfFive.value[-scale];
}

double ThroughText(double x) { return TextToNumber(NumberToText(x)); }

// ------------------------------------------------------------ the scaled path
//
// For 2^-26 <= |x| < 10^15 with decimal exponent E (10^E <= |x| < 10^(E+1)) the
// power P = 10^(14 - E) is an exact double (at most 10^22), and u = |x| * P, the
// value with its 15th digit at the units, is held exactly as hi + lo (an
// error-free product). The text's 15 digits are the 18-digit expansion
// rounded half up, that is floor(u + 0.5005): u rounds up exactly when its
// fraction is at least 0.4995 (the expansion, rounded to nearest, then ends in
// 500 or more; a fraction of exactly 0.4995 cannot occur). The result is those
// digits divided by P, one correctly rounded division of exact operands, the
// same as the expansion path computes. E comes from the binary exponent and
// one comparison with the decade above; a u that rounds up to 10^15 gives
// 10^(E + 1), as the expansion's carry does.

constexpr double kScaledLow = 0x1p-26;  // decimal exponent -8 at the lowest: P = 10^22
constexpr double kScaledRoundingPoint = 0.4995;
// The computed fraction is within 2^-52 of the exact one; closer to the
// rounding point than this it is left to the expansion path.
constexpr double kScaledDoubt = 1e-9;

// A power of ten with its Veltkamp split into two halves of at most 26 bits,
// for the error-free product without a fused multiply-add.
struct SplitPower {
  double value, high, low;
};
constexpr double kVeltkampSplitter = 134217729.0;  // 2^27 + 1

constexpr SplitPower Split(double value) {
  const double c = value * kVeltkampSplitter;
  const double high = c - (c - value);
  return {value, high, value - high};
}

struct SplitPowersOfTen {
  SplitPower power[kMaxExactPowerOfTen + 1];
  constexpr SplitPowersOfTen() : power() {
    for (int i = 0; i <= kMaxExactPowerOfTen; ++i) power[i] = Split(kPowersOfTen[i]);
  }
};
constexpr SplitPowersOfTen kSplitPowersOfTen;

// The low part of a * p (a * p = high + low exactly, high = a * p rounded): one
// fused multiply-add, or Dekker's product, whose split halves multiply exactly.
// Both are exact, so both give the same bits.
template <bool kFused>
[[gnu::always_inline]] inline double ProductError(double a, const SplitPower& p, double high) {
  if constexpr (kFused) {
    return __builtin_fma(a, p.value, -high);
  } else {
    const double c = a * kVeltkampSplitter;
    const double aHigh = c - (c - a);
    const double aLow = a - aHigh;
    return ((aHigh * p.high - high) + aHigh * p.low + aLow * p.high) + aLow * p.low;
  }
}

// The distance from a normal magnitude to its upper neighbour.
inline double UnitInLastPlace(double magnitude) {
  constexpr uint64_t kExponentField = 0x7FF0000000000000ULL;
  constexpr uint64_t kMantissaBits = uint64_t{52} << 52;
  return std::bit_cast<double>((std::bit_cast<uint64_t>(magnitude) & kExponentField) - kMantissaBits);
}

// A magnitude in [kScaledLow, 10^15) as u = units + fraction (units whole, the
// fraction in (-0.07, 1.07)) at the scale of its 15th digit.
struct Scaled {
  double units;
  double fraction;
  const SplitPower* power;  // the scale: u = magnitude * power->value
  // For the neighbourhood: the magnitude's unit in the last place at the scale,
  // at most a quarter (twice the unit of u, which is below 2^50); else 0.
  double spread;

  // Whether the rounding point may lie within the spread, or too close to u to
  // tell.
  bool InDoubt() const { return std::fabs(FromRoundingPoint()) <= spread + kScaledDoubt; }

  // How far u lies above the point where it starts rounding up.
  double FromRoundingPoint() const { return fraction - kScaledRoundingPoint; }
  // The carried value: the digits, rounded up past that point, over the scale.
  double Carried() const { return (units + static_cast<double>(FromRoundingPoint() > 0)) / power->value; }
};

// The nearest doubles to 10^-7 .. 10^15, the decade each scale starts below:
// kDecadeAbove[k] for 10^(k - 7). A magnitude on the wrong side of an inexact
// one (between 10^n and its nearest double) is taken at the other scale, where
// its u rounds to the same 10^14 or 10^15 digits of the same value.
constexpr int kLowestDecade = -8;  // the decimal exponent of kScaledLow
struct DecadesAbove {
  double value[kMaxExactPowerOfTen + 1];
  constexpr DecadesAbove() : value() {
    for (int e = kLowestDecade; e <= 14; ++e) {
      const int n = e + 1;
      value[e - kLowestDecade] = n >= 0 ? kPowersOfTen[n] : 1.0 / kPowersOfTen[-n];
    }
  }
};
constexpr DecadesAbove kDecadesAbove;

template <bool kFused>
[[gnu::always_inline]] inline Scaled Scale(double magnitude, bool withNeighbours) {
  const int binaryExponent = static_cast<int>(std::bit_cast<uint64_t>(magnitude) >> 52) - 1023;
  // floor(binaryExponent * log10(2)): the decimal exponent or one below it.
  const int lower = (binaryExponent * 78913) >> 18;
  // Selected without a branch: both ways are equally likely.
  const int scale = 14 - lower - (magnitude >= kDecadesAbove.value[lower - kLowestDecade]);
  const SplitPower& p = kSplitPowersOfTen.power[scale];
  const double high = magnitude * p.value;
  const double units = static_cast<double>(static_cast<int64_t>(high));  // floor: high > 0
  const double low = ProductError<kFused>(magnitude, p, high);
  return {units, (high - units) + low, &p, withNeighbours ? UnitInLastPlace(magnitude) * p.value : 0.0};
}

inline bool InScaledRange(double magnitude) {
  return magnitude >= kScaledLow && magnitude < kExactWholeLimit;  // false for NAN
}

template <bool kFused>
[[gnu::always_inline]] inline double Round15Of(double x) {
  const double magnitude = std::fabs(x);
  // False for NAN.
  if (InScaledRange(magnitude)) {
    if (static_cast<double>(static_cast<int64_t>(magnitude)) == magnitude) return x;
    const Scaled scaled = Scale<kFused>(magnitude, false);
    if (!scaled.InDoubt()) return std::copysign(scaled.Carried(), x);
  }
  return Round15ByExpansion(x);
}

template <bool kFused>
[[gnu::always_inline]] inline bool NeighbourhoodOf(double x, double& carried) {
  constexpr uint64_t kInfinityBits = 0x7FF0000000000000ULL;
  const double magnitude = std::fabs(x);
  const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
  if (bits == 0 || bits >= kInfinityBits) return false;
  if (InScaledRange(magnitude)) {
    // The neighbours lie within one unit in the last place of x, w at the
    // scale: all carry alike when no rounding point lies within w of u. Below
    // 10^14 + 1 units the lower neighbour may reach the finer steps of the
    // decade below.
    constexpr double kLowestUnits = 1e14 + 1;
    const Scaled scaled = Scale<kFused>(magnitude, true);
    if (scaled.units < kLowestUnits || scaled.InDoubt()) return false;
    carried = std::copysign(scaled.Carried(), x);
    return true;
  }
  // Round15 never decreases: when the neighbours carry alike, so does x.
  const double below = Round15Of<kFused>(std::bit_cast<double>(bits - 1));
  const double above = Round15Of<kFused>(std::bit_cast<double>(bits + 1));
  if (below != above) return false;
  carried = std::copysign(below, x);
  return true;
}

// Where the processor has a fused multiply-add that the build does not assume, the
// scaled path takes it from a variant compiled for it, picked once at start-up (a
// value carried before that takes the other variant, with the same result). The
// product's error then costs one operation instead of a chain of ten, on the path
// of every carried result.
#if defined(__FMA__)
#define ORVANTA_ROUND15_VARIANTS 0
constexpr bool kFusedBuild = true;
#elif defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ORVANTA_ROUND15_VARIANTS 1
[[gnu::target("fma")]] double Round15Fused(double x) { return Round15Of<true>(x); }
[[gnu::target("fma")]] bool NeighbourhoodFused(double x, double& carried) { return NeighbourhoodOf<true>(x, carried); }
const bool kHasFusedMultiplyAdd = [] {
  __builtin_cpu_init();
  return __builtin_cpu_supports("fma") != 0;
}();
#else
#define ORVANTA_ROUND15_VARIANTS 0
constexpr bool kFusedBuild = false;
#endif

}  // namespace

#if ORVANTA_ROUND15_VARIANTS

double Round15(double x) { return kHasFusedMultiplyAdd ? Round15Fused(x) : Round15Of<false>(x); }
bool Round15OfNeighbourhood(double x, double& carried) {
  return kHasFusedMultiplyAdd ? NeighbourhoodFused(x, carried) : NeighbourhoodOf<false>(x, carried);
}
#else
double Round15(double x) { return Round15Of<kFusedBuild>(x); }
bool Round15OfNeighbourhood(double x, double& carried) { return NeighbourhoodOf<kFusedBuild>(x, carried); }
#endif
#undef ORVANTA_ROUND15_VARIANTS

double Round15Unfused(double x) { return Round15Of<false>(x); }

double Round15ByExpansion(double x) {
  if (std::isnan(x)) return NotANumber();
  const double magnitude = std::fabs(x);
  if (magnitude == kPlusInfinity) return x;
  // Whole numbers of up to 15 digits are written and read back exactly. Zero
  // is written without a sign, so -0 comes back as 0.
  if (magnitude < kExactWholeLimit &&
      static_cast<double>(static_cast<int64_t>(magnitude)) == magnitude) {
    return magnitude == 0.0 ? 0.0 : x;
  }

  const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
  const int biasedExponent = static_cast<int>(bits >> 52);
  if (biasedExponent == 0) return ThroughText(x);  // subnormal
  const uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
  const int e = biasedExponent - 1075;  // magnitude = m * 2^e
  const int binaryExponent = biasedExponent - 1023;

  // floor(binaryExponent * log10(2)): the decimal exponent or one below it.
  // The shift floors negative products too (arithmetic shift).
  int decimalExponent = (binaryExponent * 78913) >> 18;
  if (decimalExponent < kLowestExponent - 1 || decimalExponent > kHighestExponent) {
    return ThroughText(x);
  }
  UInt128 twice = TwiceEighteenDigits(m, e, decimalExponent);
  if (twice >= kDoubledExpansionHigh && twice < static_cast<UInt128>(kDoubledExpansionHigh) * 10) {
    // One below: a digit too many, dropped by a floored division (half of
    // it fits 64 bits).
    ++decimalExponent;
    twice = static_cast<uint64_t>(twice >> 1) / 5;
  }
  if (decimalExponent < kLowestExponent || decimalExponent > kHighestExponent ||
      twice < kDoubledExpansionLow || twice >= kDoubledExpansionHigh) {
    return ThroughText(x);
  }

  // The text keeps 15 of the 18 digits and rounds up when the other three
  // are 500 or more; they are when the exact rest is at least 499.5, since
  // the expansion is rounded to nearest (an exact 499.5 cannot occur). A rest
  // of 999.5 or more carries into the 15th digit already in the expansion:
  // the same 15 digits.
  const uint64_t doubled = static_cast<uint64_t>(twice);
  constexpr uint64_t kDoubledThousand = 2000;
  constexpr uint64_t kDoubledRoundingPoint = 999;
  const uint64_t digits =
      doubled / kDoubledThousand + (doubled % kDoubledThousand >= kDoubledRoundingPoint ? 1 : 0);

  const double whole = static_cast<double>(digits);  // at most 10^15: exact
  const int power = decimalExponent - 14;
  const double result =
      power >= 0 ? whole * kPowersOfTen[power] : whole / kPowersOfTen[-power];
  return std::signbit(x) ? -result : result;
}

}  // namespace orvanta
