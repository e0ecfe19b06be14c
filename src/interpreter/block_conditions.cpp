// IF and WHILE: a condition holds only when its value is exactly TRUE (-1), so
// IF 1 is false and only comparisons, logical operators, TRUE and -1 make it hold.

#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::ConditionValue(const Str255& condition, BlockState holds, BlockState fails) {
  Str255 value;
  Evaluate(condition, value);
  const bool held = !ErrorFlag && TextToNumber(value) == ConstantValue("TRUE");
  PushBlock(held ? holds : fails);
}

void Interpreter::IfStatement(const Str255& arguments) {
  if (!Run.Executing()) {
    ++Run.SkipDepth;
    return;
  }
  // The condition ends before THEN, when there is one.
  Str255 condition = arguments;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  for (;;) {
    NextToken(arguments, position, token, kind);
    if (kind == TokenKind::kDelimiter && token == ":") break;
    if (EqualsIgnoreCase866(token, "THEN")) {
      condition = Copy(arguments, 1, position - token.Length() - 1);
      break;
    }
  }
  ConditionValue(condition, BlockState::kIfHeld, BlockState::kIfFailed);
}

void Interpreter::WhileStatement(const Str255& arguments) {
  if (!Run.Executing()) {
    ++Run.SkipDepth;
    return;
  }
  const int depth = Run.Blocks.Depth();
  if (ForTestAt(Run.CurrentLine) == ForTest::kStepped) {
    SteppedForTest(arguments);
    return;
  }
  ConditionValue(arguments, BlockState::kWhileHeld, BlockState::kWhileFailed);
  if (Run.Blocks.Depth() > depth && Run.Blocks.Innermost() == BlockState::kWhileHeld) {
    ++Run.ReturnDepth;
    if (Run.ReturnDepth >= static_cast<int>(Run.ReturnStack.size())) Run.ReturnStack.resize(Run.ReturnDepth + 1, 0);
    Run.ReturnStack[static_cast<size_t>(Run.ReturnDepth)] = Run.CurrentLine;
  }
}

}  // namespace orvanta
