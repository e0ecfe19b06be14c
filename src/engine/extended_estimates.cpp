#include "engine/extended_estimates.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace orvanta {

namespace {

// pi/2 in three parts: 32 bits, 32 bits and 64 bits, together within 2^-133 of
// it. For |k| < 2^32, k times either of the first two is exact in long double.
constexpr long double kHalfPiHigh = 0xC90FDAA2p-31L;
constexpr long double kHalfPiMiddle = 0x85A308D3p-65L;
constexpr long double kHalfPiLow = 0x98CC51701B839A25p-132L;
constexpr double kTwoOverPi = 0.63661977236758134;
// Below this the reduction keeps its accuracy (k < 2^30), and above this the
// reduced argument does (a relative error below 2^-63).
constexpr double kLargestReduced = 0x1p30;
constexpr long double kSmallestRemainder = 0x1p-30L;

// ln(2)/32 in two parts: 32 bits and 64 bits. For |k| < 2^31, k times the first
// is exact.
constexpr long double kLn2By32High = 0xB17217F7p-37L;
constexpr long double kLn2By32Low = 0xD1CF79ABC9E3B398p-101L;
constexpr double kThirtyTwoByLn2 = 46.166241308446828;
constexpr double kLargestExponent = 700;

// 2^(j/32), j = 0 .. 31, each rounded to the nearest long double.
constexpr long double kPowersOfTwo32[32] = {
    0x8000000000000000p-63L, 0x82CD8698AC2BA1D7p-63L, 0x85AAC367CC487B15p-63L, 0x88980E8092DA8527p-63L,
    0x8B95C1E3EA8BD6E7p-63L, 0x8EA4398B45CD53C0p-63L, 0x91C3D373AB11C336p-63L, 0x94F4EFA8FEF70961p-63L,
    0x9837F0518DB8A96Fp-63L, 0x9B8D39B9D54E5539p-63L, 0x9EF5326091A111AEp-63L, 0xA27043030C496819p-63L,
    0xA5FED6A9B15138EAp-63L, 0xA9A15AB4EA7C0EF8p-63L, 0xAD583EEA42A14AC6p-63L, 0xB123F581D2AC2590p-63L,
    0xB504F333F9DE6484p-63L, 0xB8FBAF4762FB9EE9p-63L, 0xBD08A39F580C36BFp-63L, 0xC12C4CCA66709456p-63L,
    0xC5672A115506DADDp-63L, 0xC9B9BD866E2F27A3p-63L, 0xCE248C151F8480E4p-63L, 0xD2A81D91F12AE45Ap-63L,
    0xD744FCCAD69D6AF4p-63L, 0xDBFBB797DAF23755p-63L, 0xE0CCDEEC2A94E111p-63L, 0xE5B906E77C8348A8p-63L,
    0xEAC0C6E7DD24392Fp-63L, 0xEFE4B99BDCDAF5CBp-63L, 0xF5257D152486CC2Cp-63L, 0xFA83B2DB722A033Ap-63L,
};

}  // namespace

// From the long double sine or cosine of r = x - k pi/2, |r| at most about pi/4,
// where those functions need no reduction of their own: x - k * kHalfPiHigh is
// exact (the two lie within a factor 2 of each other, or k is 0), the other two
// steps round once each, so r is within 2 units of its last place, which moves
// the sine by at most 4 units of its own; the library adds its one or two.
bool ExtendedSine(double x, bool cosine, long double& value) {
  if (!(std::fabs(x) < kLargestReduced)) return false;
  const double nearest = std::nearbyint(x * kTwoOverPi);
  const long double k = nearest;
  const long double remainder = ((x - k * kHalfPiHigh) - k * kHalfPiMiddle) - k * kHalfPiLow;
  if (std::fabs(remainder) < kSmallestRemainder) return false;
  // Quarter turns: sin(r + k pi/2) is sin r, cos r, -sin r, -cos r; cos is one ahead.
  const int quarter = static_cast<int>((static_cast<int64_t>(nearest) + (cosine ? 1 : 0)) & 3);
  const long double turned = (quarter & 1) ? std::cos(remainder) : std::sin(remainder);
  value = (quarter & 2) ? -turned : turned;
  return true;
}

// e^x = 2^(k/32) e^r with r = x - k ln(2)/32, |r| <= ln(2)/64 + a little: x -
// k * kLn2By32High is exact, so r is within half a unit of its last place (below
// 2^-71) plus k times the parts' error (below 2^-85): e^r moves by as much
// relatively. e^r by its Taylor polynomial to r^7 (the rest below 2^-67),
// evaluated from the highest term: about 1.5 units; the table entry half a unit,
// the product half a unit, the power of two exactly.
bool ExtendedExponential(double x, long double& value) {
  if (!(std::fabs(x) <= kLargestExponent)) return false;
  const int k = static_cast<int>(std::nearbyint(x * kThirtyTwoByLn2));
  const long double kk = k;
  const long double r = (x - kk * kLn2By32High) - kk * kLn2By32Low;
  const long double polynomial =
      1 + r * (1 + r * (1.0L / 2 + r * (1.0L / 6 + r * (1.0L / 24 + r * (1.0L / 120 + r * (1.0L / 720 + r * (1.0L / 5040)))))));
  // 2^(k >> 5) (a floor, within [-1010, 1010]) as a double, built from its bits.
  const double scale = std::bit_cast<double>(static_cast<uint64_t>((k >> 5) + 1023) << 52);
  value = kPowersOfTwo32[k & 31] * polynomial * scale;
  return true;
}

}  // namespace orvanta
