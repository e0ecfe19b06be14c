#pragma once
// A place in a source file: the file's name (Windows-1251) and a line of it.

#include "foundations/str255.h"

namespace orvanta {

struct SourcePosition {
  Str255 file;   // empty: the text came from no file (a calculator command)
  int line = 0;  // 1-based; 0 when no line is known (the file as a whole)
};

}  // namespace orvanta
