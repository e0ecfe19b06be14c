#pragma once
// The name tables of the two dialects and the lookups in the active ones.
// Program mode and calculator mode each have a function table (46 entries), a
// constant table (5) and a keyword table (78); selecting a dialect makes its
// tables the active ones. Before the first selection the active tables are empty.

#include <array>
#include <cstdint>
#include <string_view>

#include "foundations/str255.h"

namespace orvanta {

inline constexpr int kFunctionCount = 46;
inline constexpr int kConstantCount = 5;
inline constexpr int kKeywordCount = 78;

enum class Dialect : uint8_t { kNone, kProgram, kCalculator };

using FunctionNames = std::array<std::string_view, kFunctionCount>;
using ConstantNames = std::array<std::string_view, kConstantCount>;
using KeywordNames = std::array<std::string_view, kKeywordCount>;

extern const FunctionNames kProgramFunctionNames;
extern const FunctionNames kCalculatorFunctionNames;
// Arguments taken by function number 1..46 (index 0 is number 1); one table for
// both dialects.
extern const std::array<uint8_t, kFunctionCount> kFunctionArity;
extern const ConstantNames kProgramConstantNames;
extern const ConstantNames kCalculatorConstantNames;
extern const KeywordNames kProgramKeywords;
extern const KeywordNames kCalculatorKeywords;

void SelectProgramDialect();
void SelectCalculatorDialect();
namespace detail {
extern Dialect activeDialect;  // set by the Select functions
}
inline Dialect ActiveDialect() { return detail::activeDialect; }

// Position 1..78 of the name in the active keyword table, ignoring letter case;
// 0 when absent.
int FindKeyword(const Str255& name);
// Position 1..5 in the active constant table, ignoring letter case, searched from
// the last entry; 0 when absent.
int FindConstantName(const Str255& name);
// Position 1..46 of the first exact (case-sensitive) match in the active
// function table; 0 when absent.
int FindBuiltinFunction(const Str255& name);
inline bool IsBuiltinName(const Str255& name) { return FindBuiltinFunction(name) != 0; }
// Arity of function number 1..46; 0 for any other number.
int FunctionArity(int number);
// Entries of the active tables by position from 1; empty outside the table or
// before the first selection.
std::string_view ActiveFunctionName(int number);
std::string_view ActiveConstantName(int number);
std::string_view ActiveKeyword(int number);

}  // namespace orvanta
