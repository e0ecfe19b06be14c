// Procedure headers: SUB and DEF/FUNCTION are registered in the declaration pass and
// skipped where the flow of the program meets them.

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::SubStatement(const Str255& header) {
  if (Executing) {
    PushBlock(kSubSkipped);
  } else {
    AppendSub(FirstToken(header), CurrentLine);
  }
}

void Interpreter::DefineFunction(const Str255& header) {
  PushBlock(kFunctionSkipped);
  if (Executing) return;
  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  NextToken(header, position, token, kind);
  const Str255 name = token;
  int parameters = 0;
  for (;;) {
    NextToken(header, position, token, kind);
    if (kind == kDelimiterToken && token == ":") break;
    if (IsNameStart(token[1])) ++parameters;
  }
  AppendFunction(name, CurrentLine, parameters);
}

}  // namespace orvanta
