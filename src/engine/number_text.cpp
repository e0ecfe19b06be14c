#include "engine/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/fp_environment.h"

namespace orvanta {

namespace {

// ---------------------------------------------------------------- reading

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Folds an ASCII letter to upper case; only ASCII letters take part in what
// a number text may hold.
char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool EqualsWord(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (AsciiUpper(text[i]) != word[i]) return false;
  }
  return true;
}

std::string_view TrimBlanks(std::string_view text) {
  size_t first = 0;
  size_t last = text.size();
  while (first < last && text[first] == ' ') ++first;
  while (last > first && text[last - 1] == ' ') --last;
  return text.substr(first, last - first);
}

// The infinity and NAN words; true with the value when text is one of them.
bool ReadSpecialWord(std::string_view text, double& value) {
  if (text.size() < 3 || text.size() > 4) return false;
  if (EqualsWord(text, "INF") || EqualsWord(text, "+INF")) {
    value = kPlusInfinity;
    return true;
  }
  if (EqualsWord(text, "-INF")) {
    value = kMinusInfinity;
    return true;
  }
  if (EqualsWord(text, "NAN")) {
    value = NotANumber();
    return true;
  }
  return false;
}

// Where the parts of a decimal number lie in a text. Positions are offsets
// into the text; `end` is the length of the longest start that reads.
struct NumberScan {
  size_t integerBegin = 0, integerEnd = 0;
  size_t fractionBegin = 0, fractionEnd = 0;
  size_t exponentBegin = 0, exponentEnd = 0;  // the exponent's digits, sign before them
  bool negative = false;
  bool negativeExponent = false;
  size_t end = 0;

  bool HasMantissaDigits() const { return integerEnd > integerBegin || fractionEnd > fractionBegin; }
};

NumberScan ScanNumber(std::string_view s) {
  NumberScan scan;
  const size_t n = s.size();
  size_t i = 0;
  if (i < n && (s[i] == '+' || s[i] == '-')) {
    scan.negative = s[i] == '-';
    ++i;
  }
  scan.integerBegin = i;
  while (i < n && IsDigit(s[i])) ++i;
  scan.integerEnd = i;
  scan.fractionBegin = scan.fractionEnd = i;
  if (i < n && s[i] == '.') {
    ++i;
    scan.fractionBegin = i;
    while (i < n && IsDigit(s[i])) ++i;
    scan.fractionEnd = i;
  }
  scan.exponentBegin = scan.exponentEnd = i;
  if (i < n && (s[i] == 'E' || s[i] == 'e')) {
    size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (s[j] == '+' || s[j] == '-')) {
      negativeExponent = s[j] == '-';
      ++j;
    }
    size_t k = j;
    while (k < n && IsDigit(s[k])) ++k;
    if (k > j) {  // an exponent needs at least one digit
      scan.exponentBegin = j;
      scan.exponentEnd = k;
      scan.negativeExponent = negativeExponent;
      i = k;
    }
  }
  scan.end = i;
  return scan;
}

// The value of a text that from_chars could not represent: an overflow gives
// an infinity, an underflow zero, both with the sign of the text.
double OutOfRangeValue(std::string_view s, const NumberScan& scan) {
  constexpr long kSaturation = 1000000;
  long exponent = 0;
  for (size_t i = scan.exponentBegin; i < scan.exponentEnd; ++i) {
    exponent = exponent * 10 + (s[i] - '0');
    if (exponent > kSaturation) exponent = kSaturation;
  }
  if (scan.negativeExponent) exponent = -exponent;
  // Decimal order of the first nonzero digit: the value lies in
  // [10^(order-1), 10^order).
  long order = 0;
  bool found = false;
  for (size_t i = scan.integerBegin; i < scan.integerEnd && !found; ++i) {
    if (s[i] != '0') {
      order = static_cast<long>(scan.integerEnd - i);
      found = true;
    }
  }
  for (size_t i = scan.fractionBegin; i < scan.fractionEnd && !found; ++i) {
    if (s[i] != '0') {
      order = -static_cast<long>(i - scan.fractionBegin);
      found = true;
    }
  }
  const double magnitude = (found && order + exponent > 0) ? kPlusInfinity : 0.0;
  return scan.negative ? -magnitude : magnitude;
}

// A text read completely by the scanner.
double ReadCompleteNumber(std::string_view s, const NumberScan& scan) {
  if (!scan.HasMantissaDigits()) return scan.negative ? -0.0 : 0.0;  // ".", "E5"
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  const char* last = s.data() + scan.end;
  double value = 0.0;
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) return OutOfRangeValue(s, scan);
  return value;
}

// The common case, without a scan of its own: a sign and a number that
// starts with a digit or "." and that from_chars reads to the end and within
// the range of doubles. Its grammar matches ours once the number part begins
// with a digit or "."; everything else is left to the scanner.
bool ReadPlainNumber(std::string_view s, double& value) {
  size_t start = 0;
  if (s[0] == '+' || s[0] == '-') start = 1;
  if (start == s.size()) return false;
  const char c = s[start];
  if (!IsDigit(c) && c != '.') return false;
  const char* first = s.data() + (s[0] == '+' ? 1 : 0);
  const char* last = s.data() + s.size();
  auto result = std::from_chars(first, last, value, std::chars_format::general);
  return result.ec == std::errc() && result.ptr == last;
}

// The digits of the number part read before the text stopped reading, taken
// as a whole number.
double ReadDigitsSoFar(std::string_view s, const NumberScan& scan) {
  char digits[Str255::kCapacity];
  size_t count = 0;
  for (size_t i = scan.integerBegin; i < scan.integerEnd; ++i) digits[count++] = s[i];
  for (size_t i = scan.fractionBegin; i < scan.fractionEnd; ++i) digits[count++] = s[i];
  if (count == 0) return 0.0;
  double value = 0.0;
  auto result = std::from_chars(digits, digits + count, value, std::chars_format::fixed);
  if (result.ec == std::errc::result_out_of_range) return kPlusInfinity;
  return value;
}

// ---------------------------------------------------------------- writing

// A positive finite value's decimal expansion to 18 significant digits:
// value = digits[0].digits[1..17] times 10^exponent. Zero is all zeros with
// exponent 0.
struct Expansion {
  static constexpr int kDigits = 18;
  char digits[kDigits];
  int exponent;
};

// A whole magnitude below 10^18 is its own expansion: its digits, then zeros.
constexpr double kWholeExpansionLimit = 1e18;

Expansion ExpandWhole(uint64_t whole) {
  char reversed[Expansion::kDigits];
  int count = 0;
  do {
    reversed[count++] = static_cast<char>('0' + whole % 10);
    whole /= 10;
  } while (whole != 0);
  Expansion e;
  for (int i = 0; i < count; ++i) e.digits[i] = reversed[count - 1 - i];
  std::memset(e.digits + count, '0', static_cast<size_t>(Expansion::kDigits - count));
  e.exponent = count - 1;
  return e;
}

Expansion Expand(double magnitude) {
  if (magnitude < kWholeExpansionLimit) {
    const auto whole = static_cast<uint64_t>(magnitude);
    if (static_cast<double>(whole) == magnitude) return ExpandWhole(whole);
  }
  // d.ddddddddddddddddde+XXX at most
  char text[32];
  auto result = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                              Expansion::kDigits - 1);
  Expansion e;
  e.digits[0] = text[0];
  std::memcpy(e.digits + 1, text + 2, Expansion::kDigits - 1);
  const char* p = text + Expansion::kDigits + 1;  // the "e"
  bool negative = p[1] == '-';
  int exponent = 0;
  for (p += 2; p < result.ptr; ++p) exponent = exponent * 10 + (*p - '0');
  e.exponent = negative ? -exponent : exponent;
  return e;
}

// Keeps digits[0..last] and rounds half up on digits[last + 1]; the digits
// after `last` become zeros. A carry out of the first digit makes the
// expansion 1 followed by zeros with the exponent one higher.
void RoundHalfUp(Expansion& e, int last) {
  if (last + 1 >= Expansion::kDigits) return;
  const bool up = e.digits[last + 1] >= '5';
  std::memset(e.digits + last + 1, '0', static_cast<size_t>(Expansion::kDigits - last - 1));
  if (!up) return;
  for (int i = last; i >= 0; --i) {
    if (e.digits[i] != '9') {
      ++e.digits[i];
      return;
    }
    e.digits[i] = '0';
  }
  e.digits[0] = '1';
  ++e.exponent;
}

// Room for a right-justified text: the blanks that fill `width` in front of
// a text of `length` bytes, cut where a text could not hold them.
int PaddingFor(int length, int width) {
  int pad = width > length ? width - length : 0;
  return pad + length > Str255::kCapacity ? Str255::kCapacity - length : pad;
}

// "+Inf", "-Inf" or "Nan" right-justified in width.
Str255 SpecialValueText(double x, int width) {
  const std::string_view word = std::isnan(x) ? "Nan" : (x > 0 ? "+Inf" : "-Inf");
  char out[Str255::kCapacity];
  const int length = static_cast<int>(word.size());
  const int pad = PaddingFor(length, width);
  std::memset(out, ' ', static_cast<size_t>(pad));
  std::memcpy(out + pad, word.data(), word.size());
  return Str255(std::string_view(out, static_cast<size_t>(pad + length)));
}

int ClampWidth(int width) { return width < 0 ? 0 : (width > Str255::kCapacity ? Str255::kCapacity : width); }

}  // namespace

double TextToNumber(const Str255& text) {
  const std::string_view s = TrimBlanks(text.View());
  if (s.empty()) return 0.0;
  double value;
  if (ReadSpecialWord(s, value)) return value;
  if (ReadPlainNumber(s, value)) return value;
  const NumberScan scan = ScanNumber(s);
  if (scan.end == s.size()) return ReadCompleteNumber(s, scan);
  return ReadDigitsSoFar(s, scan);
}

bool IsNumberText(const Str255& text) {
  const std::string_view s = TrimBlanks(text.View());
  if (s.empty()) return false;
  double value;
  if (ReadSpecialWord(s, value)) return true;
  return ScanNumber(s).end == s.size();
}

int NumberPrefixLength(std::string_view text) { return static_cast<int>(ScanNumber(text).end); }

Str255 NumberToText(double x) { return ScientificText(x, kEngineFormWidth); }

Str255 ScientificText(double x, int width) {
  width = ClampWidth(width);
  if (!std::isfinite(x)) return SpecialValueText(x, width);

  int significant = width - 8;
  if (significant < 2) significant = 2;
  if (significant > Expansion::kDigits) significant = Expansion::kDigits;

  Expansion e = Expand(std::fabs(x));
  RoundHalfUp(e, significant - 1);

  // sign, digit, ".", the other digits, "E", exponent sign, four digits
  const int length = significant + 8;
  const int pad = PaddingFor(length, width);
  char out[Str255::kCapacity];
  std::memset(out, ' ', static_cast<size_t>(pad));
  char* p = out + pad;
  *p++ = x < 0 ? '-' : ' ';
  *p++ = e.digits[0];
  *p++ = '.';
  std::memcpy(p, e.digits + 1, static_cast<size_t>(significant - 1));
  p += significant - 1;
  *p++ = 'E';
  *p++ = e.exponent < 0 ? '-' : '+';
  int exponent = e.exponent < 0 ? -e.exponent : e.exponent;
  for (int place = 3; place >= 0; --place) {
    p[place] = static_cast<char>('0' + exponent % 10);
    exponent /= 10;
  }
  return Str255(std::string_view(out, static_cast<size_t>(pad + length)));
}

Str255 FixedText(double x, int width, int decimals) {
  width = ClampWidth(width);
  if (decimals < 0) decimals = 0;
  if (decimals > kMaxFixedDecimals) decimals = kMaxFixedDecimals;
  if (!std::isfinite(x) || std::fabs(x) >= 1e36) return ScientificText(x, width);

  Expansion e = Expand(std::fabs(x));
  // Index of the digit at the place of the last one written (10^-decimals).
  const int last = e.exponent + decimals;
  bool zero = false;
  if (last >= 0) {
    // A value is carried with 15 significant digits: places beyond them are
    // written as zeros, not as the digits of the double's binary expansion.
    RoundHalfUp(e, last < kCarriedDigits ? last : kCarriedDigits - 1);
  } else if (last == -1 && e.digits[0] >= '5') {
    // Below the last place, but at least half of it: one unit of that place.
    std::memset(e.digits, '0', Expansion::kDigits);
    e.digits[0] = '1';
    e.exponent = -decimals;
  } else {
    zero = true;
  }
  if (e.digits[0] == '0') zero = true;
  // Rounded to the carried digits, a value just below 10^36 reaches it.
  if (!zero && e.exponent >= 36) return ScientificText(x, width);

  auto digitAt = [&](int index) -> char {
    return (!zero && index >= 0 && index < Expansion::kDigits) ? e.digits[index] : '0';
  };
  const int integerDigits = (zero || e.exponent < 0) ? 1 : e.exponent + 1;
  // At most: "-", 36 integer digits, ".", 216 decimals.
  const int length = (x < 0 ? 1 : 0) + integerDigits + (decimals > 0 ? decimals + 1 : 0);
  const int pad = PaddingFor(length, width);
  char out[Str255::kCapacity];
  std::memset(out, ' ', static_cast<size_t>(pad));
  char* p = out + pad;
  if (x < 0) *p++ = '-';
  if (zero || e.exponent < 0) {
    *p++ = '0';
  } else {
    for (int i = 0; i <= e.exponent; ++i) *p++ = digitAt(i);
  }
  if (decimals > 0) {
    *p++ = '.';
    for (int k = 1; k <= decimals; ++k) *p++ = digitAt(e.exponent + k);
  }
  return Str255(std::string_view(out, static_cast<size_t>(pad + length)));
}

}  // namespace orvanta
