#pragma once
// What the machine's text ops do, as the text reader does it (text_evaluator.cpp):
// the same engine functions, the same bounds. A text register holds a shared text;
// a text only its register holds grows in place.

#include <memory>
#include <string>
#include <string_view>

#include "engine/operator_codes.h"
#include "engine/text_functions.h"
#include "interpreter/bytecode/chunk.h"
#include "interpreter/text_value.h"

namespace orvanta::bytecode {

// The most arguments a text function takes (MID$, INSTR).
inline constexpr int kMostTextArguments = 3;

// dest = left + right; false (nothing changed) when the text would be longer than
// a text may be. dest is left itself for name = name + piece.
inline bool Concatenate(SharedText& dest, const SharedText& left, const SharedText& right) {
  const std::string_view l = ViewOf(left);
  const std::string_view r = ViewOf(right);
  if (l.size() + r.size() > kMaxTextLength) return false;
  if (&dest == &left && dest && dest.use_count() == 1) {
    if (dest == right) {
      dest->append(std::string(r));  // a text appended to itself
    } else {
      dest->append(r);
    }
    return true;
  }
  auto joined = std::make_shared<std::string>();
  joined->reserve(l.size() + r.size());
  joined->append(l);
  joined->append(r);
  dest = std::move(joined);
  return true;
}

// A comparison of two texts by their bytes, unsigned.
inline bool TextComparisonHolds(unsigned char code, const SharedText& left, const SharedText& right) {
  const int order = ViewOf(left).compare(ViewOf(right));
  switch (code) {
    case '=': return order == 0;
    case kNotEqualCode: return order != 0;
    case '<': return order < 0;
    case '>': return order > 0;
    case kLessEqualCode: return order <= 0;
    default: return order >= 0;
  }
}

// The text function of call applied to the count arguments from register first
// on, each from the bank of its kind.
inline TextFunctionResult CallTextFunction(const TextCall& call, const double* numbers, const SharedText* texts,
                                           int first, int count) {
  TextArgument arguments[kMostTextArguments];
  for (int k = 0; k < count; ++k) {
    TextArgument& argument = arguments[k];
    if ((call.textArguments >> k) & 1u) {
      argument.isText = true;
      argument.text = ViewOf(texts[first + k]);
    } else {
      argument.number = numbers[first + k];
    }
  }
  return ApplyTextFunction(call.function, arguments, count);
}

}  // namespace orvanta::bytecode
