// RemoveUnitFactors: factors, divisors and exponents 1 go by a table of
// three-character patterns, and "-1*" becomes "-" except after "^".

#include <array>
#include <string>

#include "engine/char_classes.h"
#include "symbolic/formula_tokens.h"
#include "symbolic/simplify_passes.h"

namespace orvanta {

namespace {

struct UnitFactorPattern {
  const char* pattern;
  char replacement;
};

constexpr std::array<UnitFactorPattern, 18> kUnitFactorPatterns = {{
    {"*1*", '*'}, {"/1*", '*'}, {"+1*", '+'}, {"^1+", '+'}, {"*1/", '/'}, {"/1/", '/'},
    {"/1+", '+'}, {"/1-", '-'}, {"*1-", '-'}, {"*1+", '+'}, {"/1)", ')'}, {"*1)", ')'},
    {"(1*", '('}, {"^1-", '-'}, {"^1*", '*'}, {"^1/", '/'}, {"^1^", '^'}, {"^1)", ')'},
}};

bool IsDigitOrPoint(char ch) { return IsDigit(static_cast<unsigned char>(ch)) || ch == '.'; }

// The sign at index i is the sign of a number's exponent, as in 2e-1.
bool IsExponentSign(const std::string& s, size_t i) {
  return i >= 2 && (s[i - 1] == 'e' || s[i - 1] == 'E') && IsDigitOrPoint(s[i - 2]);
}

// A "-1*" at index i stands where the evaluator reads a unary minus and is
// followed by a power: -1*x^2 is -(x^2), while -x^2 would be (-x)^2.
bool GuardsPower(const std::string& s, size_t i) {
  unsigned char before = i > 0 ? static_cast<unsigned char>(s[i - 1]) : 0;
  bool unary = i == 0 || (IsOperatorChar(before) && before != ')');
  if (!unary) return false;
  std::string rest = s.substr(i + 3);
  if (rest.size() > static_cast<size_t>(Str255::kCapacity)) return true;
  return PowerChainEnd(Str255(rest), 1, false) > 0;
}

size_t FindPattern(const std::string& s, const char* pattern) {
  size_t at = s.find(pattern);
  while (at != std::string::npos && pattern[0] == '+' && IsExponentSign(s, at))
    at = s.find(pattern, at + 1);
  return at;
}

}  // namespace

bool RemoveUnitFactors(const Str255& s, PowerModes modes, Str255& result) {
  Str255 normalised;
  if (!NormaliseTerms(s, modes, normalised)) return false;
  std::string text(normalised.View());
  size_t first = 0;
  while (first < text.size() && IsReaderBlank(static_cast<unsigned char>(text[first]))) ++first;
  size_t last = text.size();
  while (last > first && IsReaderBlank(static_cast<unsigned char>(text[last - 1]))) --last;
  text = "(" + text.substr(first, last - first) + ")";

  for (const UnitFactorPattern& p : kUnitFactorPatterns) {
    for (size_t at = FindPattern(text, p.pattern); at != std::string::npos;
         at = FindPattern(text, p.pattern)) {
      text.replace(at, 3, 1, p.replacement);
    }
  }
  for (size_t at = text.find("-1*"); at != std::string::npos; at = text.find("-1*", at + 1)) {
    if (at > 0 && text[at - 1] == '^') continue;
    if (IsExponentSign(text, at) || GuardsPower(text, at)) continue;
    text.replace(at, 3, 1, '-');
  }
  text = text.substr(1, text.size() - 2);
  result = Str255(text);
  return true;
}

Str255 RemoveUnitFactors(const Str255& s, PowerModes modes) {
  Str255 result;
  return RemoveUnitFactors(s, modes, result) ? result : s;
}

}  // namespace orvanta
