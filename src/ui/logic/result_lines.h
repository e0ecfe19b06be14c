#pragma once
// Reading the command window's transcript: the value a result line shows, the number
// under a point of a line. Texts are Windows-1251.

#include <string>
#include <string_view>

namespace orvanta {

// The value of a result line (" x =   1.00 ", " ans = -2.5E+0003 ", " s$ = text ", or
// a line holding one number, as PRINT writes it), empty for any other line.
std::string ResultValue(std::string_view line);

struct TextSpan {
  int start = 0;  // 0-based column
  int length = 0;  // 0: none
};
// The number covering column of line (digits, point, exponent, a sign before them),
// none when the column is on no number.
TextSpan NumberAt(std::string_view line, int column);

}  // namespace orvanta
