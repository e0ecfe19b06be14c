#pragma once
// The built-ins that ask more of an evaluator than ApplyFunction1 does: CINT and CLNG
// round to a whole number (the engine computes it, halves to even) and refuse a
// result past the range of INTEGER or LONG with the overflow error, just as an
// assignment to a variable of that type does; RND(n) draws from the interpreter's
// generator. Every evaluator applies its one-argument built-ins through
// ApplyBuiltin1.

#include "engine/builtins.h"
#include "engine/string_primitives.h"
#include "foundations/str255.h"
#include "interpreter/value_types.h"

namespace orvanta {

// True when name is CINT or CLNG (either letter case) and result lies outside its
// type's range (a NAN does too).
inline bool WholeFunctionOverflows(const Str255& name, double result) {
  if (name.Length() != 4 || (name[1] != 'C' && name[1] != 'c')) return false;
  const Str255 upper = UpperCase866(name);
  const ValueType type = upper == "CINT" ? ValueType::kInteger
                         : upper == "CLNG" ? ValueType::kLong
                                           : ValueType::kDouble;
  if (type == ValueType::kDouble) return false;
  const ValueTypeInfo& info = InfoOf(type);
  return !(result >= info.low && result <= info.high);
}

// RND(n) under its table name (the evaluator's postfix item for RND followed by "(").
inline bool IsSeededRandom(const Str255& name) { return name == "_RND" || name == "_rnd"; }

// The value of a one-argument built-in; false when it overflows (error 235).
inline bool ApplyBuiltin1(const Str255& name, double x, bool lowerCaseDialect, RandomGenerator& random,
                          double& result) {
  if (IsSeededRandom(name)) {
    result = random.Seeded(x);
    return true;
  }
  result = ApplyFunction1(name, x, lowerCaseDialect);
  return !WholeFunctionOverflows(name, result);
}

}  // namespace orvanta
