#pragma once
// A place in a source file: the file's name (Windows-1251) and a line of it.

#include "foundations/str255.h"

namespace orvanta {

struct SourcePosition {
  Str255 file;   // empty: the text came from no file (a calculator command)
  int line = 0;  // 1-based; 0 when no line is known (the file as a whole)
  int column = 0;     // 1-based, where the line goes wrong; 0 when not known
  Str255 unknownName;  // the name nothing defines that the error is about, if any
};

}  // namespace orvanta
