// Turning source lines into stored statements: continuation lines are joined, each
// line is normalised and split into one statement per row.

#include "engine/lexer.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/interpreter.h"
#include "interpreter/line_joiner.h"

namespace orvanta {

namespace {

// Program statements are stored in upper case; strings keep their case.
Str255 UpperOutsideStrings(const Str255& text) {
  Str255 result = text;
  bool inString = false;
  for (int i = 1; i <= result.Length(); ++i) {
    if (result[i] == '"') inString = !inString;
    if (!inString) result.Set(i, UpperCase866(result[i]));
  }
  return result;
}

}  // namespace

// ---- Joining ---------------------------------------------------------------------------

LineJoiner::LineJoiner(std::function<bool(Str255&)> readLine) : readLine_(std::move(readLine)) {
  haveNext_ = readLine_(next_);
}

bool LineJoiner::Next(Str255& joined) {
  if (!haveNext_) return false;
  joined = next_;
  haveNext_ = readLine_(next_);
  while (haveNext_ && (joined.Empty() || joined.Last() == '_')) {
    if (!joined.Empty()) joined.SetLength(joined.Length() - 1);
    joined += next_;
    haveNext_ = readLine_(next_);
  }
  return true;
}

// ---- One line --------------------------------------------------------------------------

bool Interpreter::PreprocessLine(const Str255& line, StringCollection& rows) {
  Str255 working = line;
  const Str255 range = Str255::Of(kRangeCode);
  if (CalculatorMode) {
    working = ReplaceAll(working, "....", range + ".");
    working = ReplaceAll(working, "...", range + ".");
    working = ReplaceAll(working, "..", range);
    working = ReplaceAll(CanonicalLine(working), "..", range);
  }
  const Str255 source = CalculatorMode ? working : UpperOutsideStrings(working);

  // One statement per stretch between end tokens; a comment ends the line.
  Str255 token;
  uint8_t kind = 0;
  int position = 1;
  int start = 1;
  for (;;) {
    NextToken(source, position, token, kind);
    if (kind == kKeywordToken && UpperCase866(token) == "REM") {
      rows.AddString(TrimSpaces(CopyFrom(source, start)));
      return true;
    }
    if (!(kind == kDelimiterToken && token == ":")) continue;
    const int end = position - 1;  // the ":", the comment mark or one past the end
    const Str255 statement = TrimSpaces(Copy(source, start, end - start));
    if (!statement.Empty()) rows.AddString(statement);
    if (source[end] == '\'') {
      rows.AddString("REM " + CopyFrom(source, end + 1));
      return true;
    }
    if (position > source.Length()) break;
    start = position;
  }
  return true;
}

void Interpreter::LoadEditorText() {
  const std::vector<Str255> lines = host_->SourceLines();
  size_t next = 0;
  LineJoiner joiner([&](Str255& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    return true;
  });
  Str255 joined;
  while (!ErrorFlag && joiner.Next(joined)) PreprocessLine(CanonicalLine(joined), ProgramLines);
  if (LineCount() == 1) ProgramLines.AddString("END");
}

}  // namespace orvanta
