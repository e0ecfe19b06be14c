#pragma once
// The types a variable may be declared with: by a suffix of its name (A%), by an AS
// clause (DIM A AS INTEGER, in SUB and FUNCTION parameter lists, in DECLARE) or by
// its first letter (DEFINT A-Z). Values stay doubles; a whole-number type rounds on
// assignment, halves to even, and refuses a value past its range.
//
// One row of kValueTypes per type: a new kind of value is one more row (and one more
// ValueType), read by the preprocessor and the assignment alike. STRING is the
// text kind: its names are written with their "$" (text_declarations.h).

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundations/str255.h"
#include "interpreter/text_declarations.h"

namespace orvanta {

enum class ValueType : uint8_t { kDouble, kSingle, kInteger, kLong, kString };

struct ValueTypeInfo {
  ValueType type;
  char suffix;               // written after a name; 0 for none
  std::string_view word;     // after AS
  std::string_view defWord;  // the DEFtype statement of first letters
  bool whole;                // rounds on assignment, within low..high
  double low;
  double high;
};

inline constexpr ValueTypeInfo kValueTypes[] = {
    {ValueType::kDouble, '#', "DOUBLE", "DEFDBL", false, 0, 0},
    {ValueType::kSingle, '!', "SINGLE", "DEFSNG", false, 0, 0},
    {ValueType::kInteger, '%', "INTEGER", "DEFINT", true, -32768.0, 32767.0},
    {ValueType::kLong, 0, "LONG", "DEFLNG", true, -2147483648.0, 2147483647.0},
    {ValueType::kString, '$', "STRING", "DEFSTR", false, 0, 0},
};

inline const ValueTypeInfo& InfoOf(ValueType type) { return kValueTypes[static_cast<size_t>(type)]; }

inline const ValueTypeInfo* TypeOfSuffix(unsigned char ch) {
  for (const ValueTypeInfo& info : kValueTypes) {
    if (info.suffix != 0 && static_cast<unsigned char>(info.suffix) == ch) return &info;
  }
  return nullptr;
}

// The value as a variable of the type holds it: a whole-number type rounds to the
// nearest (halves to even); false when the rounded value lies outside its range
// (NAN included), the overflow of an assignment.
inline bool FitToType(const ValueTypeInfo& type, double& value) {
  if (!type.whole) return true;
  const double rounded = std::nearbyint(value);
  if (!(rounded >= type.low && rounded <= type.high)) return false;
  value = rounded;
  return true;
}

// AS words (kind false) or DEFtype words (kind true), upper case.
inline const ValueTypeInfo* TypeOfWord(const Str255& word, bool defWord) {
  for (const ValueTypeInfo& info : kValueTypes) {
    if (word.View() == (defWord ? info.defWord : info.word)) return &info;
  }
  return nullptr;
}

// What the program declared, as its text was read.
struct TypeDeclarations {
  std::array<ValueType, 26> byLetter{};  // all kDouble at first
  std::unordered_map<std::string, ValueType> declared;  // by AS clauses
  bool any = false;  // a numeric type but DOUBLE declared: assignments look types up
  TextDeclarations texts;

  void Clear() {
    byLetter.fill(ValueType::kDouble);
    declared.clear();
    any = false;
    texts.Clear();
  }
  ValueType OfLetter(unsigned char first) const {
    if (first >= 'a' && first <= 'z') first = static_cast<unsigned char>(first - 'a' + 'A');
    return first >= 'A' && first <= 'Z' ? byLetter[static_cast<size_t>(first - 'A')] : ValueType::kDouble;
  }
  ValueType Of(const Str255& name) const {
    if (!any || name.Empty()) return ValueType::kDouble;
    if (const ValueTypeInfo* suffix = TypeOfSuffix(name.Last())) return suffix->type;
    const auto found = declared.find(name.ToString());
    if (found != declared.end()) return found->second;
    return OfLetter(name[1]);
  }
};

}  // namespace orvanta
