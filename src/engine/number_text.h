#pragma once
// Numbers as text. The engine keeps values as doubles but carries them between
// its steps as texts in the engine form of NumberToText (15 significant digits);
// TextToNumber reads every such text back, the words INF, +INF, -INF and NAN
// included. FixedText and ScientificText are the two output forms every number
// format is built from.

#include <string_view>

#include "foundations/str255.h"

namespace orvanta {

// Width of the engine form: sign, 15 digits, point, "E", exponent sign and four
// exponent digits.
inline constexpr int kEngineFormWidth = 23;
// Significant digits a value is carried with; FixedText writes no more of them.
inline constexpr int kCarriedDigits = 15;
// Most decimals FixedText writes; larger requests are taken as this.
inline constexpr int kMaxFixedDecimals = 216;

// Value of a number text. Case and blanks at both ends do not matter. A text
// that does not read as a number to its end gives the digits of its number
// part read so far taken as a whole number, without sign, point or exponent
// ("12.5X" gives 125, "ABC" gives 0); never fails.
double TextToNumber(const Str255& text);

// True when the whole text (blanks at both ends aside) reads as a number or
// is one of the words INF, +INF, -INF, NAN in any case. False for an empty text.
bool IsNumberText(const Str255& text);

// Length of the longest start of text that reads as a decimal number: an
// optional sign, digits, optionally "." and digits, optionally "E" or "e" with
// an optional sign and at least one digit. Digits may be absent on both sides
// of the point, so the empty start always reads and the answer may be 0.
int NumberPrefixLength(std::string_view text);

// The engine form: ScientificText(x, 23), e.g. " 5.00000000000000E+0000".
Str255 NumberToText(double x);

// Sign (blank or "-"), first digit, ".", the other digits, "E", exponent sign
// and exactly four exponent digits, right-justified in width. Significant
// digits: width - 8, at least 2 and at most 18, taken from the value's
// 18-digit decimal expansion rounded half up at the last digit shown.
// Infinities and NAN are "+Inf", "-Inf", "Nan", right-justified.
Str255 ScientificText(double x, int width);

// "-" for negative values, the integer part, and "." with exactly decimals
// digits when decimals > 0, rounded half up at the last digit written and
// right-justified in width (never cut). Magnitudes of 1e36 and more, the
// infinities and NAN are written by ScientificText(x, width).
Str255 FixedText(double x, int width, int decimals);

}  // namespace orvanta
