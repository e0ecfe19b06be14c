// PRINT: items separated by ";", each written in the current output format (or as
// the text of a string item) and followed by one blank; a trailing ";" keeps the
// output on the line.

#include "engine/lexer.h"
#include "engine/number_text.h"
#include "foundations/short_strings.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::PrintStatement(const Str255& arguments) {
  if (CalculatorMode) SetTextColor(3);
  Str255 text = TrimSpaces(arguments);
  bool lineEnd = true;
  if (!text.Empty() && text.Last() == ';') {
    text.SetLength(text.Length() - 1);
    lineEnd = false;
  }
  if (text.Empty()) {
    WriteLine("");
  } else {
    SemicolonEnds = true;
    Str255 rest = text;
    for (;;) {
      Str255 result;
      uint8_t kind = 0;
      int position = 1;
      NextToken(rest, position, result, kind);
      if (!(kind == kDelimiterToken && result == ":")) {
        Evaluate(rest, result);
        if (result[1] == '"') {
          const int end = result.Length() > 1 && result.Last() == '"' ? result.Length() - 1
                                                                      : result.Length();
          Write(Copy(result, 2, end - 1) + " ");
        } else {
          Write(FormatNumber(TextToNumber(result)) + " ");
        }
        Str255 token;
        do {
          NextToken(rest, position, token, kind);
        } while (!(kind == kDelimiterToken && token == ":"));
      }
      // The end token of the item: another item follows only after a ";".
      if (rest[position - 1] != ';') break;
      rest = CopyFrom(rest, position);
    }
    if (lineEnd) WriteLine("");
    SemicolonEnds = false;
  }
  if (CalculatorMode) SetTextColor(7);
}

}  // namespace orvanta
