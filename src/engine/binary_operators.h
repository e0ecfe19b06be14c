#pragma once
// What the binary operators compute, for the evaluator and the compiled forms
// alike. Sums, differences, products and quotients are worked out in extended
// precision and rounded once to a double; the comparisons and the logical words
// answer TRUE (-1) or FALSE (0), and NAN compares as equal to, and less than,
// every value.

#include <cmath>
#include <cstdint>

#include "engine/builtins.h"
#include "engine/integer_conversion.h"
#include "engine/operator_codes.h"

namespace orvanta {

namespace operators {
inline bool Equal(double a, double b) { return std::isnan(a) || std::isnan(b) || a == b; }
inline bool Less(double a, double b) { return std::isnan(a) || std::isnan(b) || a < b; }
inline double Truth(bool holds) { return holds ? -1.0 : 0.0; }
}  // namespace operators

// The value of left code right; divisionByZero is set (and 0 answered) for MOD by
// a divisor whose whole part is 0. An unknown code gives 0.
inline double ApplyBinaryOperator(unsigned char code, double left, double right,
                                  bool& divisionByZero) {
  using operators::Equal;
  using operators::Less;
  using operators::Truth;
  const long double l = left;
  const long double r = right;
  switch (code) {
    case '+':
      return static_cast<double>(l + r);
    case '-':
      return static_cast<double>(l - r);
    case '*':
      return static_cast<double>(l * r);
    case '/':
      return static_cast<double>(l / r);
    case '\\':
      return static_cast<double>(TruncToInt64(static_cast<double>(l / r)));
    case kModCode: {
      const int64_t divisor = TruncToInt64(right);
      const int64_t dividend = TruncToInt64(left);
      if (divisor == 0) {
        divisionByZero = true;
        return 0;
      }
      if (divisor == -1) return 0;  // also the one quotient that would overflow
      return static_cast<double>(dividend % divisor);
    }
    case '^':
      return Power(left, right);
    case '=':
      return Truth(Equal(left, right));
    case kNotEqualCode:
      return Truth(!Equal(left, right));
    case '<':
      return Truth(Less(left, right));
    case kLessEqualCode:
      return Truth(Less(left, right) || Equal(left, right));
    case '>':
      return Truth(!Less(left, right) && !Equal(left, right));
    case kGreaterEqualCode:
      return Truth(!Less(left, right));
    case kAndCode:
      return Truth(Equal(left, -1) && Equal(right, -1));
    case kOrCode:
      return Truth(!(Equal(left, 0) && Equal(right, 0)));
    case kXorCode:
      return Truth(!Equal(left, right));
    case kEqvCode:
      return Truth(Equal(left, right));
    case kImpCode:
      return Truth(!(Equal(left, -1) && Equal(right, 0)));
    default:
      return 0;
  }
}

}  // namespace orvanta
