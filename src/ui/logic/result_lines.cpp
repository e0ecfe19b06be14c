#include "ui/logic/result_lines.h"

#include "engine/number_text.h"

namespace orvanta {

namespace {

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }
bool IsNameChar(char ch) {
  return IsDigit(ch) || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_' || ch == '.' ||
         static_cast<unsigned char>(ch) >= 128;
}

// The marks of a name's type: "$" a text, "%", "&", "!" and "#" kinds of number.
bool IsTypeMark(char ch) { return ch == '$' || ch == '%' || ch == '&' || ch == '!' || ch == '#'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The whole text is one number (or one of the words the number reader takes).
bool IsNumberText(std::string_view text) {
  if (text.empty()) return false;
  static constexpr std::string_view kWords[] = {"Inf", "+Inf", "-Inf", "Nan", "INF", "+INF", "-INF", "NAN"};
  for (std::string_view word : kWords)
    if (text == word) return true;
  const int length = NumberPrefixLength(text);
  bool digit = false;
  for (char ch : text) digit = digit || IsDigit(ch);
  return digit && length == static_cast<int>(text.size());
}

}  // namespace

std::string ResultValue(std::string_view line) {
  const std::string_view text = Trimmed(line);
  const size_t equals = text.find('=');
  if (equals == std::string_view::npos) return IsNumberText(text) ? std::string(text) : std::string();
  // "name = value": a name before (an element's subscripts, a type's mark), the value after.
  const std::string_view name = Trimmed(text.substr(0, equals));
  if (name.empty()) return std::string();
  for (char ch : name)
    if (!IsNameChar(ch) && !IsTypeMark(ch) && ch != '(' && ch != ')' && ch != ',') return std::string();
  if (name.find('$') != std::string_view::npos) {
    // A text as the echo writes it (" s$ = text ") or the listing (" s$ = "text""):
    // its own blanks belong to it.
    std::string_view value = line.substr(line.find('=') + 1);
    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return std::string(value.substr(1, value.size() - 2));
    if (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    return std::string(value);
  }
  const std::string_view value = Trimmed(text.substr(equals + 1));
  return IsNumberText(value) ? std::string(value) : std::string();
}

TextSpan NumberAt(std::string_view line, int column) {
  const size_t size = line.size();
  if (column < 0 || static_cast<size_t>(column) >= size) return {};
  const size_t at = static_cast<size_t>(column);
  // The numbers of the line from the left: each begins at a digit, or a point before
  // one, that follows no name character ("x2" holds no number).
  size_t i = 0;
  while (i <= at) {
    const char ch = line[i];
    const bool begins = IsDigit(ch) || (ch == '.' && i + 1 < size && IsDigit(line[i + 1]));
    if (!begins || (i > 0 && IsNameChar(line[i - 1]))) {
      ++i;
      continue;
    }
    const size_t length = static_cast<size_t>(NumberPrefixLength(line.substr(i)));
    if (at < i + length) {
      size_t from = i;
      // A sign written against the number ("-2.5" after a blank or "=") belongs to it.
      if (from > 0 && (line[from - 1] == '-' || line[from - 1] == '+') &&
          (from == 1 || IsBlank(line[from - 2]) || line[from - 2] == '='))
        --from;
      return {static_cast<int>(from), static_cast<int>(i + length - from)};
    }
    i += length > 0 ? length : 1;
  }
  return {};
}

}  // namespace orvanta
