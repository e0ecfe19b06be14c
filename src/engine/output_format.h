#pragma once
// The user-visible number format: what PRINT, the echo of an assignment and the
// variable listing apply to every number they show. The Interpreter holds one
// and changes it through FORMAT and ResetFormat.

#include <cstdint>

#include "foundations/str255.h"

namespace orvanta {

inline constexpr uint8_t kScientificFormat = 0;
inline constexpr uint8_t kFixedFormat = 1;

// Defaults are the calculator's: picture "######.##", fixed, width 6, 2 decimals.
struct OutputFormat {
  Str255 FormatPicture{"######.##"};  // the picture last given to FORMAT
  uint8_t FormatMode = kFixedFormat;   // kScientificFormat or kFixedFormat
  uint8_t FormatWidth = 6;             // minimum field width
  uint8_t FormatDecimals = 2;          // decimals in the fixed form
};

// x in the given format: whole numbers (the infinities and NAN included)
// without decimals unless the format is scientific; otherwise ScientificText
// or FixedText with the format's width and decimals.
Str255 FormatNumber(const OutputFormat& format, double x);

// Back to the calculator defaults.
void ResetFormat(OutputFormat& format);

}  // namespace orvanta
