// Re-indenting the program text of the editor: the text is turned into stored rows
// (FOR and NEXT as written), indented, and handed back to the editor row by row.

#include <cstdint>
#include <vector>

#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

constexpr int kMaxIndentWidth = 8;

// The answer as a whole number (blanks around it and a sign allowed, 32 bits), and
// from it the width: its lowest byte, taken unsigned. False when the answer is no
// such number or the width is above 8.
bool ReadIndentWidth(const Str255& answer, int& width) {
  const Str255 text = TrimSpaces(answer);
  int i = 1;
  bool negative = false;
  if (i <= text.Length() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i > text.Length()) return false;
  int64_t value = 0;
  for (; i <= text.Length(); ++i) {
    const unsigned char ch = text[i];
    if (ch < '0' || ch > '9') return false;
    value = value * 10 + (ch - '0');
    if (value > INT64_C(2147483648)) return false;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return false;
  const int lowestByte = static_cast<int>(static_cast<uint32_t>(value) & 0xFFu);
  if (lowestByte > kMaxIndentWidth) return false;
  width = lowestByte;
  return true;
}

}  // namespace

void Interpreter::FormatProgram() {
  Modes.Calculator = false;
  UseDialect(Dialect::kProgram);
  Modes.LowerCaseDialect = false;
  ErrorFlag = false;
  ResetRunState();

  Modes.Formatting = true;
  LoadEditorText();
  Modes.Formatting = false;

  if (!ErrorFlag) {
    const Str255 caption = Utf8ToStr255(" Форматирование текста программы ");
    const Str255 prompt =
        Utf8ToStr255(" Введите число пробелов - единичный отступ ( от 0 до 8)");
    int width = 0;
    bool answered = false;
    // Asked again until the answer will do; a cancelled question leaves the editor
    // text as it is.
    for (;;) {
      Str255 answer = "2";
      if (!host_->InputDialog(caption, prompt, answer)) break;
      if (ReadIndentWidth(answer, width)) {
        answered = true;
        break;
      }
    }
    if (answered) {
      IndentProgram(Program.Lines, width);
      Run.CurrentLine = 1;
      std::vector<Str255> lines;
      const Str255 endMarker = Str255::Of(0);
      for (;;) {
        Str255 line;
        NextProgramLine(line);
        if (line == endMarker) break;
        lines.push_back(line);
      }
      host_->ReplaceOutputText(lines);
    }
  }
  ReleaseRunState();
}

void Interpreter::NextProgramLine(Str255& out) {
  if (Run.CurrentLine >= 1 && Run.CurrentLine <= LineCount()) {
    out = Program.Lines.GetString(Run.CurrentLine);
  } else {
    out = Str255::Of(0);
  }
  ++Run.CurrentLine;
}

}  // namespace orvanta
