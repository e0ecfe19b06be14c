#pragma once
// The self-contained token reader and the line normalisers built on it.

#include <cstdint>

#include "engine/lexer_token_kinds.h"
#include "foundations/str255.h"

namespace orvanta {

class StringCollection;

// Reads one token from position (1-based) and moves position past it. Blanks
// (space, tab, carriage return) in front are skipped. The end of the text, an
// apostrophe, a ":" not followed by "=", and ";" when semicolonEnds is set give
// the end token ":" (a delimiter) and advance by one. A string without its closing
// quote runs to the end of the text. A name runs up to a blank, a separator
// character or the end; its kind comes from the active name tables.
void ScanToken(const Str255& text, int& position, TokenKind& kind, Str255& token,
               bool semicolonEnds);

// The line re-spaced token by token: words separated by one blank, operators,
// parentheses and numbers attached; statement separators dropped.
Str255 RespaceLine(const Str255& line);
// The stored form of a line: re-spaced, separators kept, a comment (after an
// apostrophe or REM) and the items of a DATA statement kept as written, blanks and
// ":" trimmed at both ends.
Str255 CanonicalLine(const Str255& line);
// Where the items of a DATA statement end: the position of the first ":" or comment
// mark outside quotes from position on, or one past the line.
int DataItemsEnd(const Str255& line, int position);

// Re-indents program lines one after the other, unit blanks per block level
// (0..8); the outermost level is itself indented by one unit. Each line is
// re-spaced (REM lines excepted), block IF lines get their " THEN" back, and a
// long statement loses indent rather than characters.
class ProgramIndenter {
 public:
  explicit ProgramIndenter(int unit);
  Str255 IndentLine(const Str255& line);

 private:
  int unit_;
  int indent_;
};
// Re-indents every row (column 1) of the program store.
void IndentProgram(StringCollection& lines, int unit);

}  // namespace orvanta
