/*
 * Chooses the output form for a number from the format's mode and its value.
 */
#include "engine/output_format.h"

#include <cmath>

#include "engine/number_text.h"

namespace orvanta {

Str255 FormatNumber(const OutputFormat& format, double x) {
  // Tested before rounding: with 2 decimals, 2.999 shows as "3.00" but 3 as "3".
  const bool whole = !std::isfinite(x) || x == std::trunc(x);
  if (format.FormatMode == kScientificFormat) return ScientificText(x, format.FormatWidth);
  if (whole) return FixedText(x, format.FormatWidth, 0);
  return FixedText(x, format.FormatWidth, format.FormatDecimals);
}

void ResetFormat(OutputFormat& format) { format = OutputFormat{}; }

}  // namespace orvanta
