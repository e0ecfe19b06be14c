#pragma once
// The name tables of the two dialects and the lookups in the active ones.
// Program mode and calculator mode each have a function table (kFunctionCount entries:
// a capital half and a lower-case half, the same function at the same place) and a
// constant table (5); the keyword table (49) is one for both, FORMATS being a
// keyword of the program dialect only. Selecting a dialect makes its tables the
// active ones. Before the first selection the active tables are empty.

#include <array>
#include <cstdint>
#include <string_view>

#include "foundations/str255.h"

namespace orvanta {

inline constexpr int kFunctionCount = 54;
inline constexpr int kConstantCount = 5;
inline constexpr int kKeywordCount = 49;

enum class Dialect : uint8_t { kNone, kProgram, kCalculator };

using FunctionNames = std::array<std::string_view, kFunctionCount>;
using ConstantNames = std::array<std::string_view, kConstantCount>;
// The keywords by their position in kKeywords (from 1); kNone for a word that is
// no keyword.
enum class Keyword : uint8_t {
  kNone,
  kRem, kDef, kSub, kCall, kEnd,
  kDim, kRedim, kShared, kLocal, kErase,
  kAll, kOption, kExplicit, kDefdbl, kFunction,
  kDeclare, kStatic, kIf, kElse, kThen,
  kWhile, kWend, kFor, kNext, kRandomize,
  kSwap, kPrint, kUsing, kInput, kCls,
  kLocate, kLoad, kBeep, kShell, kWait,
  kFormat, kFormats, kQuestionMark, kHelp, kSimplify,
  kDiff, kPlot, kSave, kRestart, kQuit,
  kExec, kOpen, kDiary, kAbout,
};

struct KeywordEntry {
  std::string_view text;  // upper case
  bool programOnly = false;
};
using KeywordTable = std::array<KeywordEntry, kKeywordCount>;

extern const FunctionNames kProgramFunctionNames;
extern const FunctionNames kCalculatorFunctionNames;
// Arguments taken by function number 1..kFunctionCount (index 0 is number 1); one table for
// both dialects.
extern const std::array<uint8_t, kFunctionCount> kFunctionArity;
extern const ConstantNames kProgramConstantNames;
extern const ConstantNames kCalculatorConstantNames;
extern const KeywordTable kKeywords;

// An Interpreter selects its own dialect again at each of its entry points, so
// that two interpreters do not read each other's tables.
void SelectProgramDialect();
void SelectCalculatorDialect();
void SelectDialect(Dialect dialect);  // kNone: the empty tables
namespace detail {
extern Dialect activeDialect;  // set by the Select functions
}
inline Dialect ActiveDialect() { return detail::activeDialect; }

// Position 1..49 of the name in the keyword table, ignoring letter case; 0 when
// absent or not a keyword of the active dialect.
int FindKeyword(const Str255& name);
// The keyword name is, in the active dialect; Keyword::kNone when none.
inline Keyword KeywordOf(const Str255& name) { return static_cast<Keyword>(FindKeyword(name)); }
// Position 1..5 in the active constant table, ignoring letter case, searched from
// the last entry; 0 when absent.
int FindConstantName(const Str255& name);
// Position 1..kFunctionCount of the first exact (case-sensitive) match in the active
// function table; 0 when absent.
int FindBuiltinFunction(const Str255& name);
inline bool IsBuiltinName(const Str255& name) { return FindBuiltinFunction(name) != 0; }
// Arity of function number 1..kFunctionCount; 0 for any other number.
int FunctionArity(int number);
// CINT, CLNG and TIMER (program-only names that programs have long used for their
// own variables) are built-ins only where the name means nothing else: a variable,
// array or function of that name comes first.
bool GivesWayToNames(int number);
// RND followed by "(" is RND(n), a function of its own with the internal name _RND:
// its number for the number of RND in the active table, else 0.
int SeededRandomFunction(int number);
// Entries of the active tables by position from 1; empty outside the table or
// before the first selection.
std::string_view ActiveFunctionName(int number);
std::string_view ActiveConstantName(int number);

}  // namespace orvanta
