#include "engine/builtins.h"

#include <chrono>
#include <cstring>
#include <cmath>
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

}  // namespace

Function1 FindFunction1(const Str255& name, bool lowerCaseDialect) {
  switch (KeyOf(name)) {
    case Key(kUnaryMinus):
    case Key("-"): return Function1::kNegate;
    case Key("~"): return Function1::kNot;
    case Key("COS"): return Function1::kCos;
    case Key("SIN"): return Function1::kSin;
    case Key("EXP"): return Function1::kExp;
    case Key("ABS"): return Function1::kAbs;
    // LOG with one argument is written "ln" in calculator mode; LOG in capitals
    // still reaches here there and means the same.
    case Key("LOG"): return Function1::kLn;
    case Key("LN"): return lowerCaseDialect ? Function1::kLn : Function1::kUnknown;
    case Key("TAN"): return Function1::kTan;
    case Key("FIX"):
    case Key("TRUNC"): return Function1::kFix;
    case Key("ATN"):
    case Key("ARCTAN"): return Function1::kAtn;
    case Key("SQR"):
    case Key("SQRT"): return Function1::kSqr;
    case Key("SGN"):
    case Key("SIGN"): return Function1::kSgn;
    case Key("LOG2"): return Function1::kLog2;
    case Key("INT"):
    case Key("FLOOR"): return Function1::kInt;
    case Key("LOG10"): return Function1::kLog10;
    case Key("CTG"):
    case Key("COT"): return Function1::kCtg;
    case Key("SH"):
    case Key("SINH"): return Function1::kSinh;
    case Key("CH"):
    case Key("COSH"): return Function1::kCosh;
    case Key("TH"):
    case Key("TANH"): return Function1::kTanh;
    case Key("CINT"):
    case Key("CLNG"): return lowerCaseDialect ? Function1::kUnknown : Function1::kRoundToEven;
    default: return Function1::kUnknown;
  }
}

namespace {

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
  return ApplyFunction1(FindFunction1(name, lowerCaseDialect), x);
}

double ApplyFunction1(Function1 function, double x) {
  const long double v = x;
  long double result = 0;
  switch (function) {
    case Function1::kUnknown: result = 0; break;
    case Function1::kNegate: result = -v; break;
    // NAN counts as equal to FALSE, as it does for the comparison operators.
    case Function1::kNot: result = (std::isnan(x) || x == 0) ? -1 : 0; break;
    case Function1::kCos: result = std::cos(v); break;
    case Function1::kSin: result = std::sin(v); break;
    case Function1::kExp: result = std::exp(v); break;
    case Function1::kAbs: result = std::fabs(v); break;
    case Function1::kLn: result = std::log(v); break;
    case Function1::kTan: result = std::sin(v) / std::cos(v); break;
    case Function1::kFix: result = std::trunc(v); break;
    case Function1::kAtn: result = std::atan(v); break;
    case Function1::kSqr: result = std::sqrt(v); break;
    case Function1::kSgn: result = x > 0 ? 1 : (x == 0 ? 0 : -1); break;
    case Function1::kLog2: result = std::log(v) / std::log(2.0L); break;
    case Function1::kInt: result = std::floor(v); break;
    case Function1::kLog10: result = std::log(v) / std::log(10.0L); break;
    case Function1::kCtg: result = std::cos(v) / std::sin(v); break;
    // The library forms keep full precision near 0, where the difference of
    // exponentials loses digits, and give TANH its limit of +-1 where both
    // exponentials overflow instead of infinity divided by infinity.
    case Function1::kSinh: result = std::sinh(v); break;
    case Function1::kCosh: result = std::cosh(v); break;
    case Function1::kTanh: result = std::tanh(v); break;
    // The caller refuses a result past the range of INTEGER or LONG.
    case Function1::kRoundToEven: result = std::nearbyint(v); break;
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
