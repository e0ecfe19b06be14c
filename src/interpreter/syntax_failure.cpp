#include "interpreter/syntax_failure.h"

#include <string_view>

#include "engine/operator_codes.h"

namespace orvanta {

namespace {

constexpr std::string_view kAnsPrefix = "ans=";

bool IsBlank(char ch) { return ch == ' ' || ch == '\t'; }

char Upper(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

// Walks row from rowFrom and line from lineFrom side by side, blanks skipped, until
// row reaches target; the column of line there, 0 when a character differs.
int Align(std::string_view row, size_t rowFrom, size_t target, std::string_view line, size_t lineFrom) {
  size_t i = rowFrom;
  size_t j = lineFrom;
  for (;;) {
    while (i < row.size() && i < target && IsBlank(row[i])) ++i;
    while (j < line.size() && IsBlank(line[j])) ++j;
    if (i >= target) {
      if (target < row.size()) {
        // The refused token must stand there in the line too.
        const bool same = j < line.size() && (Upper(row[target]) == Upper(line[j]) ||
                                              (static_cast<unsigned char>(row[target]) == kRangeCode &&
                                               line.substr(j, 2) == ".."));
        return same ? static_cast<int>(j) + 1 : 0;
      }
      // The end of the text: just after its last character.
      size_t end = line.size();
      while (end > 0 && IsBlank(line[end - 1])) --end;
      return static_cast<int>(end) + 1;
    }
    if (i >= row.size() || j >= line.size()) return 0;
    const auto code = static_cast<unsigned char>(row[i]);
    if (code == kRangeCode && line.substr(j, 2) == "..") {
      ++i;
      j += 2;
    } else if (Upper(row[i]) == Upper(line[j])) {
      ++i;
      ++j;
    } else {
      return 0;
    }
  }
}

}  // namespace

int FailureColumn(const SyntaxFailure& failure, const Str255& row, const Str255& line) {
  if (!failure.found) return 0;
  const std::string_view rowText = row.View();
  const size_t at = rowText.find(failure.text.View());
  if (at == std::string_view::npos) return 0;
  const size_t target = at + static_cast<size_t>(failure.tokenStart);
  const std::string_view lineText = line.View();
  // The row is one statement of the line: the first, or one after a ":".
  for (size_t from = 0; from <= lineText.size(); from = lineText.find(':', from) + 1) {
    if (const int column = Align(rowText, 0, target, lineText, from)) return column;
    // A bare expression stored as an assignment to ans.
    if (rowText.substr(0, kAnsPrefix.size()) == kAnsPrefix && target >= kAnsPrefix.size()) {
      if (const int column = Align(rowText, kAnsPrefix.size(), target, lineText, from)) return column;
    }
    if (lineText.find(':', from) == std::string_view::npos) break;
  }
  return 0;
}

}  // namespace orvanta
