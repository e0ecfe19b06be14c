#pragma once
// The items of a DATA statement as they are stored: a quoted item and a text item
// as written (letter case, blanks inside and Cyrillic kept), a number item in the
// form the lexer reads (upper case, 1D3 as 1E3, no blank after its sign), so a
// number reads as it always did.

#include "foundations/str255.h"

namespace orvanta {

// The items after DATA (trimmed, joined by ","); program: numbers in upper case.
Str255 StoredDataItems(const Str255& items, bool program);
// Whether the item is one number: a sign, digits with a point, an exponent (E or D).
bool IsNumberItem(const Str255& item);

}  // namespace orvanta
