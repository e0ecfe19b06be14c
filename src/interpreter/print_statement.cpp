// PRINT: items separated by ";", each written in the current output format (or by
// the picture of PRINT USING, or as the text of a string item) and followed by one
// blank; a trailing ";" keeps the output on the line. PRINT ALL lists the variables.

#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/format_statement.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

bool IsEndToken(const Str255& token, uint8_t kind) {
  return kind == kDelimiterToken && token == ":";
}

// The text between the quotes of a string item (an unclosed one runs to its end).
Str255 StringItemText(const Str255& item) {
  const int end = item.Length() > 1 && item.Last() == '"' ? item.Length() - 1 : item.Length();
  return Copy(item, 2, end - 1);
}

}  // namespace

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
    if (CalculatorMode) SetTextColor(7);
    return;
  }

  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(text, position, token, kind);
  const Str255 word = UpperCase866(token);
  if (word == "ALL") {
    ListVariables();
    if (CalculatorMode) SetTextColor(7);
    return;
  }
  bool defaultForm = true;
  NumberPicture picture;
  if (word == "USING") {
    NextToken(text, position, token, kind);
    picture = AnalysePicture(token, kUsingExponentWidth);
    text = CopyFrom(text, position);
    defaultForm = false;
  }

  // An item whose evaluation fails is written from its first token, which result
  // still holds; the later items too, since every evaluation now stops at once.
  SemicolonEnds = true;
  Str255 rest = text;
  for (;;) {
    Str255 result;
    position = 1;
    NextToken(rest, position, result, kind);
    if (!IsEndToken(result, kind)) {
      Evaluate(rest, result);
      if (result[1] == '"') {
        Write(StringItemText(result) + " ");
      } else if (defaultForm) {
        Write(FormatNumber(TextToNumber(result)) + " ");
      } else if (picture.scientific) {
        Write(ScientificText(TextToNumber(result), picture.width) + " ");
      } else {
        Write(FixedText(TextToNumber(result), picture.width, picture.decimals) + " ");
      }
      do {
        NextToken(rest, position, token, kind);
      } while (!IsEndToken(token, kind));
    }
    // Another item follows only after a ";"; a ":" or the end of the text ends the list.
    if (rest[position - 1] != ';') break;
    rest = CopyFrom(rest, position);
  }
  if (lineEnd) WriteLine("");
  SemicolonEnds = false;
  if (CalculatorMode) SetTextColor(7);
}

}  // namespace orvanta
