#pragma once
// CINT and CLNG round to a whole number (the engine computes it, halves to even)
// and refuse a result past the range of INTEGER or LONG with the overflow error,
// just as an assignment to a variable of that type does. Every evaluator asks
// this after applying a one-argument built-in.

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

}  // namespace orvanta
