#include "interpreter/long_lines.h"

#include "engine/char_classes.h"
#include "foundations/str255.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

constexpr size_t kKept = Str255::kCapacity;
constexpr char kQuote = '"';
constexpr char kCommentMark = '\'';
constexpr std::string_view kRemWord = "REM";
constexpr std::string_view kIncludeWord = "$INCLUDE";

bool IsBlank(char c) { return IsReaderBlank(static_cast<unsigned char>(c)); }

// A word of the lexer: a run of characters that are neither separators nor blanks.
bool IsWordChar(char c) {
  const auto ch = static_cast<unsigned char>(c);
  return !IsOperatorChar(ch) && !IsReaderBlank(ch);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != upper[i]) return false;
  }
  return true;
}

// After a comment mark: whether the comment is an INCLUDE directive ("$" and the
// word INCLUDE, blanks allowed around the "$").
bool IsIncludeDirective(std::string_view text, size_t after) {
  size_t i = after;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i >= text.size() || text[i] != '$') return false;
  ++i;
  while (i < text.size() && IsBlank(text[i])) ++i;
  size_t end = i;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return EqualsIgnoringCase(text.substr(i, end - i), kIncludeWord.substr(1));
}

// Where the comment of the line begins and where its mark ends; npos when the line
// has no comment (or only an INCLUDE directive).
struct CommentStart {
  size_t mark = std::string_view::npos;
  size_t markEnd = std::string_view::npos;
};

CommentStart FindComment(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == kQuote) {
      const size_t close = text.find(kQuote, i + 1);
      if (close == std::string_view::npos) return {};
      i = close + 1;
    } else if (c == kCommentMark) {
      if (IsIncludeDirective(text, i + 1)) return {};
      return {i, i + 1};
    } else if (IsWordChar(c)) {
      size_t end = i;
      while (end < text.size() && IsWordChar(text[end])) ++end;
      if (EqualsIgnoringCase(text.substr(i, end - i), kRemWord)) {
        if (IsIncludeDirective(text, end)) return {};
        return {i, end};
      }
      i = end;
    } else {
      ++i;
    }
  }
  return {};
}

}  // namespace

bool LineCutLosesText(std::string_view text) {
  if (text.size() <= kKept) return false;
  const CommentStart comment = FindComment(text);
  // A comment mark cut in two would leave a different statement behind.
  if (comment.mark < kKept && comment.markEnd > kKept) return true;
  for (size_t i = kKept; i < text.size(); ++i) {
    if (i >= comment.mark) return false;  // from here on, comment text
    if (!IsBlank(text[i])) return true;
  }
  return false;
}

void Interpreter::RefuseLongLine(const Str255& kept, StringCollection& rows) {
  const int savedLine = Run.CurrentLine;
  const int row = rows.AddString(kept);
  Run.CurrentLine = row;
  Run.CurrentStatement = kept;  // the calculator's report shows the line
  Run.RespaceCurrentStatement = false;
  RaiseError(ErrLineTooLong);
  Run.CurrentLine = savedLine;
  rows.FreeString(row);
  rows.DeleteRow(row);
}

}  // namespace orvanta
