#pragma once
// Engine texts (Windows-1251 bytes) as Qt strings, for drawing them.

#include <QString>

#include "foundations/str255.h"

namespace orvanta {

QString Win1251ToQString(const Str255& text);

}  // namespace orvanta
