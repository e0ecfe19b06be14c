#include "engine/builtins.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include "engine/fp_environment.h"

namespace orvanta {

// Results are narrowed from long double to double; on an IEEE platform a value
// beyond the double range becomes an infinity, which is what overflow must give.
static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<long double>::is_iec559);

namespace {

// Dispatch runs at every function call, so a name is folded into one integer and
// picked out by a switch instead of being compared with every name in turn. The
// key holds up to seven bytes with a-z folded to capitals, and the length in the
// top byte; longer names (none is longer than six) get key 0, which matches none.
// Only ASCII letters are folded: no function name holds any other letter, so a
// name with a Cyrillic letter misses every case either way.
constexpr int kMaxKeyLength = 7;

constexpr uint64_t KeyOf(const char* bytes, int length) {
  if (length > kMaxKeyLength) return 0;
  uint64_t key = static_cast<uint64_t>(length) << 56;
  for (int i = 0; i < length; ++i) {
    auto ch = static_cast<unsigned char>(bytes[i]);
    if (ch >= 'a' && ch <= 'z') ch = static_cast<unsigned char>(ch - 'a' + 'A');
    key |= static_cast<uint64_t>(ch) << (8 * i);
  }
  return key;
}

template <int N>
constexpr uint64_t Key(const char (&name)[N]) {
  return KeyOf(name, N - 1);
}

uint64_t KeyOf(const Str255& name) { return KeyOf(name.Data(), name.Length()); }

// The unary minus as the evaluator writes it into the postfix list.
constexpr char kUnaryMinus[] = "\xC4";

enum class Unary {
  kUnknown, kNegate, kNot, kCos, kSin, kExp, kAbs, kLn, kTan, kFix, kAtn, kSqr,
  kSgn, kLog2, kInt, kLog10, kCtg, kSinh, kCosh, kTanh, kRoundToEven,
};

Unary FindUnary(const Str255& name, bool lowerCaseDialect) {
  switch (KeyOf(name)) {
    case Key(kUnaryMinus):
    case Key("-"): return Unary::kNegate;
    case Key("~"): return Unary::kNot;
    case Key("COS"): return Unary::kCos;
    case Key("SIN"): return Unary::kSin;
    case Key("EXP"): return Unary::kExp;
    case Key("ABS"): return Unary::kAbs;
    // LOG with one argument is written "ln" in calculator mode; LOG in capitals
    // still reaches here there and means the same.
    case Key("LOG"): return Unary::kLn;
    case Key("LN"): return lowerCaseDialect ? Unary::kLn : Unary::kUnknown;
    case Key("TAN"): return Unary::kTan;
    case Key("FIX"):
    case Key("TRUNC"): return Unary::kFix;
    case Key("ATN"):
    case Key("ARCTAN"): return Unary::kAtn;
    case Key("SQR"):
    case Key("SQRT"): return Unary::kSqr;
    case Key("SGN"):
    case Key("SIGN"): return Unary::kSgn;
    case Key("LOG2"): return Unary::kLog2;
    case Key("INT"):
    case Key("FLOOR"): return Unary::kInt;
    case Key("LOG10"): return Unary::kLog10;
    case Key("CTG"):
    case Key("COT"): return Unary::kCtg;
    case Key("SH"):
    case Key("SINH"): return Unary::kSinh;
    case Key("CH"):
    case Key("COSH"): return Unary::kCosh;
    case Key("TH"):
    case Key("TANH"): return Unary::kTanh;
    case Key("CINT"):
    case Key("CLNG"): return lowerCaseDialect ? Unary::kUnknown : Unary::kRoundToEven;
    default: return Unary::kUnknown;
  }
}

// A generator's state as the number in [0, 1) it answers.
double StateValue(uint32_t seed) { return static_cast<double>(seed) / 4294967296.0; }

}  // namespace

double RandomGenerator::Next() {
  seed = seed * 134775813u + 1u;
  return StateValue(seed);
}

void RandomGenerator::Randomize() {
  auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  seed = static_cast<uint32_t>(static_cast<uint64_t>(ticks));
}

void RandomGenerator::Randomize(double n) {
  uint64_t bits = 0;
  std::memcpy(&bits, &n, sizeof bits);
  seed = static_cast<uint32_t>(bits ^ (bits >> 32));
}

double RandomGenerator::Seeded(double n) {
  if (n < 0) Randomize(n);
  if (n == 0) return StateValue(seed);  // what Next answered last
  return Next();
}

double SecondsSinceMidnight() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto fraction = now - std::chrono::system_clock::from_time_t(seconds);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         std::chrono::duration<double>(fraction).count();
}

double ApplyFunction0(const Str255& name, RandomGenerator& random) {
  switch (KeyOf(name)) {
    case Key("RND"): return random.Next();
    case Key("TIMER"): return SecondsSinceMidnight();
    default: return 0;
  }
}

double ApplyFunction1(const Str255& name, double x, bool lowerCaseDialect) {
  const long double v = x;
  long double result = 0;
  switch (FindUnary(name, lowerCaseDialect)) {
    case Unary::kUnknown: result = 0; break;
    case Unary::kNegate: result = -v; break;
    // NAN counts as equal to FALSE, as it does for the comparison operators.
    case Unary::kNot: result = (std::isnan(x) || x == 0) ? -1 : 0; break;
    case Unary::kCos: result = std::cos(v); break;
    case Unary::kSin: result = std::sin(v); break;
    case Unary::kExp: result = std::exp(v); break;
    case Unary::kAbs: result = std::fabs(v); break;
    case Unary::kLn: result = std::log(v); break;
    case Unary::kTan: result = std::sin(v) / std::cos(v); break;
    case Unary::kFix: result = std::trunc(v); break;
    case Unary::kAtn: result = std::atan(v); break;
    case Unary::kSqr: result = std::sqrt(v); break;
    case Unary::kSgn: result = x > 0 ? 1 : (x == 0 ? 0 : -1); break;
    case Unary::kLog2: result = std::log(v) / std::log(2.0L); break;
    case Unary::kInt: result = std::floor(v); break;
    case Unary::kLog10: result = std::log(v) / std::log(10.0L); break;
    case Unary::kCtg: result = std::cos(v) / std::sin(v); break;
    // The library forms keep full precision near 0, where the difference of
    // exponentials loses digits, and give TANH its limit of +-1 where both
    // exponentials overflow instead of infinity divided by infinity.
    case Unary::kSinh: result = std::sinh(v); break;
    case Unary::kCosh: result = std::cosh(v); break;
    case Unary::kTanh: result = std::tanh(v); break;
    // The caller refuses a result past the range of INTEGER or LONG.
    case Unary::kRoundToEven: result = std::nearbyint(v); break;
  }
  return static_cast<double>(result);
}

double ApplyFunction2(const Str255& name, double a, double b, bool lowerCaseDialect) {
  // With a NAN argument the outcome follows the extended-precision comparison,
  // in which NAN counts as equal to and below every value: MAX keeps its first
  // argument and MIN takes its second.
  const bool unordered = std::isnan(a) || std::isnan(b);
  switch (KeyOf(name)) {
    case Key("MAX"): return (!unordered && b >= a) ? b : a;
    case Key("MIN"): return (unordered || b <= a) ? b : a;
    case Key("LOG"):
      if (!lowerCaseDialect) return 0;
      return static_cast<double>(std::log(static_cast<long double>(a)) /
                                 std::log(static_cast<long double>(b)));
    default: return 0;
  }
}

double Power(double base, double exponent) {
  if (exponent == 0) return 1;
  if (exponent == 1) return base;
  const long double e = exponent;
  const double magnitude =
      static_cast<double>(std::exp(e * std::log(std::fabs(static_cast<long double>(base)))));
  if (!(base < 0)) return magnitude;
  // A negative base has a real power only for a whole exponent: its sign follows
  // the exponent's parity. An infinite exponent is whole only where the powers
  // settle, that is towards 0.
  if (std::isinf(exponent)) return magnitude == 0 ? 0.0 : NotANumber();
  if (std::trunc(exponent) != exponent) return NotANumber();
  return std::fmod(exponent, 2.0) != 0 ? -magnitude : magnitude;
}

}  // namespace orvanta
