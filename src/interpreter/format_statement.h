#pragma once
// Number pictures of PRINT USING and FORMAT: "#" characters with an optional "."
// and optional "^" characters; nothing else in the picture counts.

#include "foundations/str255.h"

namespace orvanta {

struct NumberPicture {
  int width = 0;     // the field width
  int decimals = 0;  // decimals of the fixed form, 0 in the scientific form
  bool scientific = false;
};

// The scientific form widens the field by this beyond the "#" of the picture.
inline constexpr int kUsingExponentWidth = 7;
inline constexpr int kFormatExponentWidth = 8;

// The width is the number of "#" before the first "." (all of them without a
// "."), the decimals those after it; a "^" anywhere makes the form scientific, whose
// width is both counts plus exponentWidth (at most 255).
NumberPicture AnalysePicture(const Str255& picture, int exponentWidth);

}  // namespace orvanta
