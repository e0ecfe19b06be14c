#pragma once
// The parts of a BASIC program line an editor colours: keywords (statements and word
// operators), built-in functions, named constants, numbers, strings and comments.
// Works on UTF-16 text (an editor's line) with positions in UTF-16 units.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvanta {

enum class HighlightKind : uint8_t { kKeyword, kFunction, kConstant, kNumber, kString, kComment };
inline constexpr int kHighlightKindCount = 6;

struct HighlightSpan {
  int start;   // 0-based
  int length;
  HighlightKind kind;
  friend bool operator==(const HighlightSpan&, const HighlightSpan&) = default;
};

// The spans of one line, left to right, not overlapping. Names are taken from the
// program dialect's tables: keywords and constants ignoring letter case, functions
// as written there. A comment runs from an apostrophe or a REM statement to the end
// of the line; a string without its closing quote runs to the end as well. The words
// of the extended dialect, which are no reserved words, are keywords where they stand
// as such: DO, LOOP, ELSEIF, EXIT, CONST, DATA, READ and RESTORE beginning a statement,
// STEP in a FOR, TAB( and SPC( in a PRINT, UNTIL after DO or LOOP, DO after EXIT.
// The calculator's lines take their function names from the calculator's table
// (sin, sqrt, ln, and the program's names in capitals).
enum class HighlightDialect : uint8_t { kProgram, kCalculator };
void FindHighlightSpans(std::u16string_view line, std::vector<HighlightSpan>& spans,
                        HighlightDialect dialect = HighlightDialect::kProgram);
std::vector<HighlightSpan> FindHighlightSpans(std::u16string_view line,
                                              HighlightDialect dialect = HighlightDialect::kProgram);

}  // namespace orvanta
