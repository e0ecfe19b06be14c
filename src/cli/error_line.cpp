/*
 * Builds the single line that an editor or build tool can parse from one error report.
 * ErrorLineForTools puts the position first, then the number and the message, and converts each
 * Windows-1251 piece to UTF-8 as it is added. OneLine flattens the message beforehand, because a
 * line break inside it would split the report in two.
 */
#include "cli/error_line.h"

#include "foundations/utf8.h"

namespace orvanta {

namespace {

constexpr const char* kNoFileName = "orvanta";
constexpr const char* kUnknownName = ": неизвестное имя ";

bool IsLineBreak(char ch) { return ch == '\r' || ch == '\n'; }

// The message on one line: blanks at its ends dropped, a line break inside it (and
// the blanks around it) one blank.
std::string OneLine(std::string_view text) {
  std::string line;
  bool pendingBlank = false;
  for (const char ch : text) {
    if (IsLineBreak(ch) || ch == ' ') {
      if (IsLineBreak(ch)) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        // A break at the very start leaves nothing pending, so the result never begins with a
        // blank. "a \r\n b" becomes "a b".
        pendingBlank = !line.empty();
      } else if (!line.empty() && !pendingBlank) {
        // Blanks between words of the same line are kept as they are, two in a row included.
        line += ch;
      }
      continue;
    }
    if (pendingBlank) line += ' ';
    pendingBlank = false;
    line += ch;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

std::string ErrorLineForTools(const SourcePosition& where, int number, const Str255& message) {
  std::string line = where.file.Empty() ? kNoFileName : Win1251ToUtf8(where.file.View());
  // A calculator command without a column gets no line number.
  if (where.line > 0 && (!where.file.Empty() || where.column > 0)) line += ":" + std::to_string(where.line);
  if (where.line > 0 && where.column > 0) line += ":" + std::to_string(where.column);
  line += ": ошибка " + std::to_string(number) + ": ";
  line += Win1251ToUtf8(OneLine(message.View()));
  if (!where.unknownName.Empty()) line += kUnknownName + Win1251ToUtf8(where.unknownName.View());
  return line;
}

}  // namespace orvanta
