#pragma once
// Where the syntax check refused a text: the token it stopped at. Error reports use it
// to name the column of the command or program line, and the name nothing defines.

#include "foundations/str255.h"

namespace orvanta {

struct SyntaxFailure {
  bool found = false;
  Str255 text;          // the text the check was given
  int tokenStart = 0;   // 0-based offset of the refused token; text.Length() for the end
  int tokenNumber = 0;  // 1 for the first token of the text
  Str255 token;         // the refused token as the reader read it
  bool unknownName = false;  // the token is a name no table knows
};

// The 1-based column in line (the text as written: a command or a source line) of
// the refused token of failure, which the check saw inside row (the stored form of
// line: blanks and letter case may differ, "ans=" may stand before a bare expression,
// ".." may be the range code); 0 when the two cannot be matched.
int FailureColumn(const SyntaxFailure& failure, const Str255& row, const Str255& line);

}  // namespace orvanta
