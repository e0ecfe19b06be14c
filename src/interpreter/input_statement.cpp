// INPUT ["prompt"] [;] name [, name ...]: one answer per name, asked again until it
// reads as a number; a text's name takes the answer as typed. LINE INPUT reads one
// whole line into a text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// Without the blanks around it and the quotes it may stand in.
std::string TrimmedAnswer(std::string_view answer) {
  const size_t first = answer.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  answer = answer.substr(first, answer.find_last_not_of(' ') - first + 1);
  if (answer.size() >= 2 && answer.front() == '"' && answer.back() == '"') answer = answer.substr(1, answer.size() - 2);
  return std::string(answer);
}

}  // namespace

// An answer longer than a text holds is error 222.
bool Interpreter::FitsInText(const std::string& answer) {
  if (answer.size() <= kMaxTextLength) return true;
  RaiseError(ErrTextTooLong);
  return false;
}

// A stop while the answer was awaited ends the statement: nothing is assigned. At
// the end of the input no answer will ever come: the run ends with error 210
// rather than compute on with 0.
bool Interpreter::AnswerCame() {
  if (Requests.Stop) {
    LandStop();
    return false;
  }
  if (host_->InputEnded()) {
    if (CaretColumn() != 1) WriteLine("");
    RaiseError(ErrNoInputData);
    return false;
  }
  return true;
}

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
    if (IsTextName(items[k].View())) {
      // A text takes the answer as typed, without the blanks around it and the
      // quotes it may stand in.
      std::string text = InputLine(prompt);
      if (!AnswerCame()) return;
      if (semicolon) {
        Write(" ");
      } else {
        WriteLine("");
      }
      text = TrimmedAnswer(text);
      if (!FitsInText(text)) return;
      StoreText(items[k], Str255(), std::make_shared<std::string>(std::move(text)));
      continue;
    }
    for (;;) {
      answer = Str255(InputLine(prompt));  // a number's answer is never that long
      if (!AnswerCame()) return;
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

void Interpreter::LineInputStatement(const Str255& arguments) {
  Modes.EchoAssignments = false;
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(arguments, position, token, kind);
  if (!EqualsIgnoreCase866(token, "INPUT")) {
    RaiseError(ErrSyntax);
    return;
  }
  Str255 rest = TrimSpaces(CopyFrom(arguments, position));
  bool semicolon = false;
  if (!rest.Empty() && rest[1] == ';') {
    semicolon = true;
    rest = TrimSpaces(CopyFrom(rest, 2));
  }
  Str255 prompt;
  if (!rest.Empty() && rest[1] == '"') {
    const int close = Pos('"', CopyFrom(rest, 2));
    const unsigned char after = close ? TrimSpaces(CopyFrom(rest, close + 2))[1] : 0;
    if (close == 0 || (after != ';' && after != ',')) {
      RaiseError(ErrSyntax);
      return;
    }
    prompt = Copy(rest, 2, close - 1);
    rest = TrimSpaces(CopyFrom(TrimSpaces(CopyFrom(rest, close + 2)), 2));
  }
  const int open = Pos('(', rest);
  const Str255 name = TrimSpaces(open ? Copy(rest, 1, open - 1) : rest);
  const Str255 subscripts = open ? CopyFrom(rest, open) : Str255();
  if (name.Empty() || !IsNameStart(name[1])) {
    RaiseError(ErrSyntax);
    return;
  }
  if (!IsTextName(name.View())) {
    RaiseError(ErrTypeMismatch);
    return;
  }
  Write(prompt);
  std::string answer = InputLine(prompt);
  if (!AnswerCame()) return;
  if (semicolon) {
    Write(" ");
  } else {
    WriteLine("");
  }
  if (!FitsInText(answer)) return;
  StoreText(name, subscripts, std::make_shared<std::string>(std::move(answer)));
}

}  // namespace orvanta
