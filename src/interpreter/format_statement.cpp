// FORMAT: the picture that every later number output follows, and FORMAT without
// an argument, which shows it.

#include "interpreter/format_statement.h"

#include <algorithm>

#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/interpreter.h"

namespace orvanta {

NumberPicture AnalysePicture(const Str255& picture, int exponentWidth) {
  NumberPicture result;
  // Pos gives the 1-based place of the first "." and 0 when there is none, so "###.##" has point
  // 4, width 3 and 2 decimals.
  const int point = Pos('.', picture);
  for (int i = 1; i <= picture.Length(); ++i) {
    if (picture[i] == '#') {
      if (point == 0 || i < point) {
        ++result.width;
      } else {
        ++result.decimals;
      }
    }
    if (picture[i] == '^') result.scientific = true;
  }
  if (result.scientific) {
    // The decimals are added before they are zeroed below: "##.##^^^^" with an exponent width of 8
    // gives 2 + 2 + 8 = 12. The cap lets the result fit the byte ExecuteFormat stores it in.
    result.width = std::min(result.width + result.decimals + exponentWidth,
                            static_cast<int>(Str255::kCapacity));
    result.decimals = 0;
  }
  return result;
}

void Interpreter::ExecuteFormat(const Str255& arguments) {
  const Str255 text = ReplaceAll(TrimSpaces(arguments), "\"", "");
  if (text.Empty()) {
    // PrintStatement takes PRINT arguments, so the text is passed as a string literal; pictures
    // stored below have lost their quotes and cannot end it early.
    PrintStatement("\"Current format is: " + Output.FormatPicture + "\"");
    return;
  }
  const NumberPicture picture = AnalysePicture(text, kFormatExponentWidth);
  Output.FormatMode = picture.scientific ? kScientificFormat : kFixedFormat;
  Output.FormatWidth = static_cast<uint8_t>(picture.width);
  Output.FormatDecimals = static_cast<uint8_t>(picture.decimals);
  Output.FormatPicture = text;
}

}  // namespace orvanta
