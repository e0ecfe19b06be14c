// INPUT ["prompt"] [;] name [, name ...]: one answer per name, asked again until it
// reads as a number.

#include <vector>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::InputStatement(Str255& arguments) {
  // A leading ";" keeps the output on the line after each answer.
  bool semicolon = false;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(arguments, position, token, kind);
  if (token == ";") {
    semicolon = true;
    arguments = CopyFrom(arguments, position);
  }

  // The items in their written order: the prompt string, then the names.
  Eval.KeepLastItem = true;
  int count = 0;
  position = 1;
  ToPostfix(arguments, count, position);
  Eval.KeepLastItem = false;
  std::vector<Str255> items;
  for (int i = 1; i <= count && !ErrorFlag; ++i) items.push_back(Eval.PostfixList[static_cast<size_t>(i)]);
  arguments = position - 1 <= arguments.Length() ? CopyFrom(arguments, position - 1) : Str255();
  if (ErrorFlag) return;

  Str255 prompt;
  size_t first = 0;
  if (!items.empty() && items[0][1] == '"') {
    const Str255& quoted = items[0];
    const int end = quoted.Length() > 1 && quoted.Last() == '"' ? quoted.Length() - 1 : quoted.Length();
    prompt = Copy(quoted, 2, end - 1) + " ";
    Write(prompt);
    first = 1;
  }
  // Only simple variables receive answers; anything else (a subscript, a number, a
  // second string) makes the statement wrong before anything is asked.
  for (size_t k = first; k < items.size(); ++k) {
    if (!IsNameStart(items[k][1])) {
      RaiseError(ErrBadExpression);
      return;
    }
  }

  for (size_t k = first; k < items.size(); ++k) {
    Str255 answer;
    for (;;) {
      answer = InputLine(prompt);
      // A stop while the answer was awaited ends the statement: nothing is assigned.
      if (Requests.Stop) {
        LandStop();
        return;
      }
      if (host_->InputEnded()) {
        // No answer will ever come: the run ends here rather than compute on with 0.
        if (CaretColumn() != 1) WriteLine("");
        RaiseError(ErrNoInputData);
        return;
      }
      if (semicolon) {
        Write(" ");
      } else {
        WriteLine("");
      }
      if (!Modes.Calculator) answer = UpperCase866(answer);
      const int d = Pos('D', answer);
      if (d != 0) answer.Set(d, 'E');
      if (answer.Empty()) answer = "0";
      if (IsNumberText(answer)) break;
      if (semicolon) WriteMessageLine("");
      WriteMessageLine(Utf8ToStr255(" Неправильный формат числа,вводите снова"));
      // Esc or Stop gives up the question.
      host_->ProcessPendingEvents();
      if (Requests.Stop) {
        LandStop();
        return;
      }
    }
    // An error of the assignment does not end the statement: the others are asked.
    Assign(items[k], "=" + answer);
  }
}

}  // namespace orvanta
