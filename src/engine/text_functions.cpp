/*
 * Carries out the text functions of the language on arguments that are already evaluated, each
 * either a text or a number. A caller finds a function by name in a fixed table, which also gives
 * its argument limits, and passes its identifier with the arguments to ApplyTextFunction. That
 * checks argument kinds first, then ranges, and answers with a number, a text or a failure status.
 * Positions in texts count from 1 and letters are bytes of Windows-1251, unlike the DOS code page
 * of UpperCase866. The conversions between numbers and texts and the picture fields can also be
 * called on their own. Nothing here changes shared state.
 */
#include "engine/text_functions.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "engine/number_text.h"
#include "foundations/str255.h"

namespace orvanta {

namespace {

using Status = TextFunctionStatus;

// The two numbers are the fewest and the most arguments; the flag is true where the result is a
// text. Names must stand here in capitals, because SameName folds only the name it is asked about.
constexpr std::array<TextFunctionInfo, 17> kTextFunctions = {{
    {"LEN", TextFunction::kLen, 1, 1, false},
    {"LEFT$", TextFunction::kLeft, 2, 2, true},
    {"RIGHT$", TextFunction::kRight, 2, 2, true},
    {"MID$", TextFunction::kMid, 2, 3, true},
    {"INSTR", TextFunction::kInstr, 2, 3, false},
    {"UCASE$", TextFunction::kUpperCase, 1, 1, true},
    {"LCASE$", TextFunction::kLowerCase, 1, 1, true},
    {"LTRIM$", TextFunction::kTrimLeft, 1, 1, true},
    {"RTRIM$", TextFunction::kTrimRight, 1, 1, true},
    {"SPACE$", TextFunction::kSpace, 1, 1, true},
    {"STRING$", TextFunction::kRepeat, 2, 2, true},
    {"STR$", TextFunction::kNumberText, 1, 1, true},
    {"VAL", TextFunction::kValue, 1, 1, false},
    {"CHR$", TextFunction::kCharacter, 1, 1, true},
    {"ASC", TextFunction::kCode, 1, 1, false},
    {"HEX$", TextFunction::kHex, 1, 1, true},
    {"OCT$", TextFunction::kOctal, 1, 1, true},
}};

unsigned char AsciiUpper(unsigned char ch) { return ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch; }

// Folds a but not b, so b must already be in capitals: "left$" matches "LEFT$", but not the other
// way round.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(static_cast<unsigned char>(a[i])) != static_cast<unsigned char>(b[i])) return false;
  }
  return true;
}

// Windows-1251: А..Я are 0xC0..0xDF, а..я 0xE0..0xFF, Ё 0xA8, ё 0xB8.
constexpr unsigned char kCyrillicCapitalA = 0xC0;
constexpr unsigned char kCyrillicSmallA = 0xE0;
constexpr unsigned char kCapitalYo = 0xA8;
constexpr unsigned char kSmallYo = 0xB8;
constexpr int kCaseDistance = kCyrillicSmallA - kCyrillicCapitalA;

// The letters from 0xE0 run to the end of the byte range, so one comparison is enough: 0xE5
// becomes 0xC5. Ё and ё lie outside the two runs and need their own case.
unsigned char Upper1251(unsigned char ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<unsigned char>(ch - 'a' + 'A');
  if (ch >= kCyrillicSmallA) return static_cast<unsigned char>(ch - kCaseDistance);
  return ch == kSmallYo ? kCapitalYo : ch;
}

unsigned char Lower1251(unsigned char ch) {
  if (ch >= 'A' && ch <= 'Z') return static_cast<unsigned char>(ch - 'A' + 'a');
  if (ch >= kCyrillicCapitalA && ch < kCyrillicSmallA) return static_cast<unsigned char>(ch + kCaseDistance);
  return ch == kCapitalYo ? kSmallYo : ch;
}

// A count, position or code: the number rounded to a whole one (halves to even),
// within [lowest, highest]; false when it is not.
bool WholeIn(double x, double lowest, double highest, long long& whole) {
  // Rounding comes before the range test, so -0.4 passes a lowest of 0, while 255.5 becomes 256
  // and fails a highest of 255.
  const double rounded = std::nearbyint(x);
  // Written as a negated "within" so that NAN, for which both comparisons are false, is refused.
  // The test also keeps the conversion below within what a long long can hold; on failure whole is
  // left as it was.
  if (!(rounded >= lowest && rounded <= highest)) return false;
  whole = static_cast<long long>(rounded);
  return true;
}

constexpr double kLongestText = static_cast<double>(kMaxTextLength);

TextFunctionResult Number(double x) {
  TextFunctionResult r;
  r.number = x;
  return r;
}

TextFunctionResult Text(std::string text) {
  TextFunctionResult r;
  r.isText = true;
  r.text = std::move(text);
  return r;
}

TextFunctionResult Failure(Status status) {
  TextFunctionResult r;
  r.status = status;
  return r;
}

// The position of pattern in text from start on (1-based), 0 when it is not there.
// An empty pattern is found at start while start is within the text.
double Find(std::string_view text, std::string_view pattern, long long start) {
  // start must be at least 1, since start - 1 is used as an offset below. In an empty text even an
  // empty pattern gives 0.
  if (start > static_cast<long long>(text.size())) return 0;
  if (pattern.empty()) return static_cast<double>(start);
  const size_t at = text.find(pattern, static_cast<size_t>(start - 1));
  return at == std::string_view::npos ? 0 : static_cast<double>(at + 1);
}

// HEX$ and OCT$: a whole number of 32 bits, a negative one as its two's complement.
TextFunctionResult InBase(double x, const char* format) {
  long long whole = 0;
  // Accepts both the signed and the unsigned 32-bit range, so -1 and 4294967295 both give FFFFFFFF
  // in hexadecimal.
  if (!WholeIn(x, -2147483648.0, 4294967295.0, whole)) return Failure(Status::kOutOfRange);
  // The longest result is octal, 37777777777: 11 digits and the terminator.
  char digits[16];
  std::snprintf(digits, sizeof digits, format, static_cast<unsigned>(static_cast<uint32_t>(whole)));
  return Text(digits);
}

}  // namespace

std::span<const TextFunctionInfo> TextFunctions() { return kTextFunctions; }

// The pointer leads into the static table and stays valid for the whole run; null when no name
// matches.
const TextFunctionInfo* FindTextFunction(std::string_view name) {
  for (const TextFunctionInfo& info : kTextFunctions) {
    if (SameName(name, info.name)) return &info;
  }
  return nullptr;
}

std::string UpperCase1251(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(Upper1251(static_cast<unsigned char>(c)));
  return result;
}

std::string LowerCase1251(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(Lower1251(static_cast<unsigned char>(c)));
  return result;
}

// The first complete field in the picture decides the result, and the characters around it are not
// copied. A picture without a field gives the whole text.
std::string TextInField(std::string_view picture, std::string_view text) {
  for (size_t i = 0; i < picture.size(); ++i) {
    switch (picture[i]) {
      case '!':
        return std::string(text.substr(0, 1));
      case '&':
        return std::string(text);
      case '\\': {
        const size_t close = picture.find('\\', i + 1);
        // Leaves only the switch: a backslash without a partner is passed over and the scan goes
        // on after it.
        if (close == std::string_view::npos) break;
        // The width counts both backslashes. With two blanks between them it is 4: "ABCDEF" gives
        // "ABCD", and "AB" is filled up with two blanks.
        std::string field(text.substr(0, close - i + 1));
        field.resize(close - i + 1, ' ');
        return field;
      }
      default:
        break;
    }
  }
  return std::string(text);
}

std::string NumberAsText(double x) {
  if (std::isnan(x)) return " NAN";
  if (std::isinf(x)) return x > 0 ? " INF" : "-INF";
  // Taken apart so that -0, which printf would write as "-0", also gives " 0".
  if (x == 0) return " 0";
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", x);
  // A blank holds the place of the sign; for negative values the buffer already starts with "-".
  std::string text = x < 0 ? "" : " ";
  for (const char* p = buffer; *p; ++p) text += *p == 'e' ? 'E' : *p;
  return text;
}

double TextAsNumber(std::string_view text) {
  size_t start = 0;
  while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
  const std::string_view rest = text.substr(start);
  // Cutting the text to its number part first matters: TextToNumber would read "12.5X" as 125,
  // whereas here it gives 12.5. Words such as INF have no such part and give 0.
  const int length = NumberPrefixLength(rest);
  if (length < 1) return 0;
  const std::string_view number = rest.substr(0, static_cast<size_t>(length));
  // A sign or a point alone starts no number.
  if (number.find_first_of("0123456789") == std::string_view::npos) return 0;
  return TextToNumber(Str255(number));
}

// count must already lie within the table's limits for the function, because the cases read their
// required arguments without testing count. A wrong kind leaves the switch by break and ends in
// the type mismatch at the bottom.
TextFunctionResult ApplyTextFunction(TextFunction function, const TextArgument* a, int count) {
  // The kinds the arguments must have: "t" text, "n" number, in order.
  auto kinds = [&](std::string_view wanted) {
    // Stops at count, so an optional argument left out is not tested: MID$ with two arguments is
    // held only to "tn".
    for (int i = 0; i < count && i < static_cast<int>(wanted.size()); ++i) {
      if (a[i].isText != (wanted[static_cast<size_t>(i)] == 't')) return false;
    }
    return true;
  };
  long long n = 0;
  long long m = 0;
  switch (function) {
    case TextFunction::kLen:
      if (!kinds("t")) break;
      return Number(static_cast<double>(a[0].text.size()));
    case TextFunction::kLeft:
    case TextFunction::kRight: {
      if (!kinds("tn")) break;
      if (!WholeIn(a[1].number, 0, kLongestText, n)) return Failure(Status::kOutOfRange);
      const std::string_view t = a[0].text;
      // Clipping to the text's size keeps the subtraction for RIGHT$ from going below zero.
      const size_t take = std::min(t.size(), static_cast<size_t>(n));
      return Text(std::string(function == TextFunction::kLeft ? t.substr(0, take) : t.substr(t.size() - take)));
    }
    case TextFunction::kMid: {
      if (!kinds("tnn")) break;
      if (!WholeIn(a[1].number, 1, kLongestText, n)) return Failure(Status::kOutOfRange);
      // Without a third argument the length is the longest possible, and substr stops at the end
      // of the text.
      m = static_cast<long long>(kMaxTextLength);
      if (count == 3 && !WholeIn(a[2].number, 0, kLongestText, m)) return Failure(Status::kOutOfRange);
      const std::string_view t = a[0].text;
      // Must come before substr, which throws for a start beyond the end. MID$("HELLO", 2, 3)
      // takes offset 1 and gives "ELL".
      if (static_cast<size_t>(n) > t.size()) return Text("");
      return Text(std::string(t.substr(static_cast<size_t>(n) - 1, static_cast<size_t>(m))));
    }
    case TextFunction::kInstr:
      if (count == 2) {
        if (!kinds("tt")) break;
        return Number(Find(a[0].text, a[1].text, 1));
      }
      // With three arguments the start position comes first and shifts both texts by one place.
      if (!kinds("ntt")) break;
      if (!WholeIn(a[0].number, 1, kLongestText, n)) return Failure(Status::kOutOfRange);
      return Number(Find(a[1].text, a[2].text, n));
    case TextFunction::kUpperCase:
    case TextFunction::kLowerCase:
      if (!kinds("t")) break;
      return Text(function == TextFunction::kUpperCase ? UpperCase1251(a[0].text) : LowerCase1251(a[0].text));
    case TextFunction::kTrimLeft:
    case TextFunction::kTrimRight: {
      if (!kinds("t")) break;
      const std::string_view t = a[0].text;
      if (function == TextFunction::kTrimLeft) {
        const size_t first = t.find_first_not_of(' ');
        return Text(first == std::string_view::npos ? "" : std::string(t.substr(first)));
      }
      const size_t last = t.find_last_not_of(' ');
      return Text(last == std::string_view::npos ? "" : std::string(t.substr(0, last + 1)));
    }
    case TextFunction::kSpace:
      if (!kinds("n")) break;
      if (!WholeIn(a[0].number, 0, kLongestText, n)) return Failure(Status::kOutOfRange);
      return Text(std::string(static_cast<size_t>(n), ' '));
    case TextFunction::kRepeat: {
      // kinds() cannot express this case, as the second argument may be a text, whose first
      // character is repeated, or a character code.
      if (count != 2 || a[0].isText) break;
      if (!WholeIn(a[0].number, 0, kLongestText, n)) return Failure(Status::kOutOfRange);
      if (a[1].isText) {
        if (a[1].text.empty()) return Failure(Status::kOutOfRange);
        return Text(std::string(static_cast<size_t>(n), a[1].text[0]));
      }
      if (!WholeIn(a[1].number, 0, 255, m)) return Failure(Status::kOutOfRange);
      return Text(std::string(static_cast<size_t>(n), static_cast<char>(m)));
    }
    case TextFunction::kNumberText:
      if (!kinds("n")) break;
      return Text(NumberAsText(a[0].number));
    case TextFunction::kValue:
      if (!kinds("t")) break;
      return Number(TextAsNumber(a[0].text));
    case TextFunction::kCharacter:
      if (!kinds("n")) break;
      if (!WholeIn(a[0].number, 0, 255, n)) return Failure(Status::kOutOfRange);
      return Text(std::string(1, static_cast<char>(n)));
    case TextFunction::kCode:
      if (!kinds("t")) break;
      if (a[0].text.empty()) return Failure(Status::kOutOfRange);
      // The cast keeps codes above 127 positive where char is signed, so ASC gives back the code
      // CHR$ was given.
      return Number(static_cast<unsigned char>(a[0].text[0]));
    case TextFunction::kHex:
      if (!kinds("n")) break;
      return InBase(a[0].number, "%X");
    case TextFunction::kOctal:
      if (!kinds("n")) break;
      return InBase(a[0].number, "%o");
  }
  return Failure(Status::kTypeMismatch);
}

}  // namespace orvanta
