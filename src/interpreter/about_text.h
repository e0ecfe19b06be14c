#pragma once
// The text of the ABOUT statement: six lines, joined by CR LF (Windows-1251).

#include "foundations/str255.h"

namespace orvanta {

Str255 AboutText();

}  // namespace orvanta
