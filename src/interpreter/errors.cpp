// Error reports. Every error is a number with a fixed message; the report names the
// file and line in program mode, the error number and message, and the statement.

#include "engine/lexer.h"
#include "foundations/code_pages.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "foundations/file_names.h"
#include "interpreter/interpreter.h"
#include "interpreter/program_file.h"

namespace orvanta {

namespace {

// n right-justified in width characters.
Str255 RightJustified(int n, int width) {
  const Str255 digits = LongToStr(n);
  // The padding is the width less the digits: 42 in a width of 6 gets four blanks before it.
  return CharStr(' ', width - digits.Length()) + digits;
}

// Labels of the report, in the display code page.
Str255 Label(std::string_view utf8) { return Utf8ToStr255(utf8); }

Str255 MessageText(int number) {
  return ConvertText(ErrorMessage(number), CodePage::kCp866, CodePage::kWindows1251);
}

}  // namespace

void Interpreter::RaiseError(int number) { ReportError(number); }

// Writes the report, then sets the flag, tells the host and drops the pointed failure. It returns
// normally, so a caller must itself leave the statement after raising an error.
void Interpreter::ReportError(int number) {
  ++Command.ErrorCount;
  if (Modes.Calculator && Command.Progress) Command.Progress->ShowErrorCount(Command.ErrorCount);

  if (!Modes.Calculator) {
    WriteMessage(Label(" Файл : "));
    WriteMessageLine(Program.FileName);
    WriteMessage(Label("Строка : "));
    WriteMessageLine(RightJustified(Run.CurrentLine, 6) + Label(" (Внутренняя нумерация) "));
  }
  WriteMessage(Label("Код ошибки : "));
  WriteMessageLine(RightJustified(number, 8) + ";" + MessageText(number));
  // A calculator user knows the command, not its row in the store.
  if (Run.CurrentLine > 1 && !Modes.Calculator) {
    // A row number past the stored rows prints no statement, as there is no row to fetch.
    if (Run.CurrentLine <= LineCount()) {
      WriteMessage(Label("Строка : "));
      WriteMessageLine(RightJustified(Run.CurrentLine, 8) + " : " +
                       RespaceLine(Program.Lines.GetString(Run.CurrentLine), NameSuffixes::kStored));
    }
  } else {
    // Reached in the calculator and for row 1 or below. DispatchStatement turns respacing off for
    // a statement with a bad first character, which is then shown exactly as it came.
    WriteMessage(" string : ");
    WriteMessageLine(Run.RespaceCurrentStatement ? RespaceLine(Run.CurrentStatement) : Run.CurrentStatement);
  }
  // Loops over list items, as in Declare and ReadStatement, test this flag to stop after the first
  // failure.
  ErrorFlag = true;
  host_->ErrorReported(ErrorPosition(), number, MessageText(number));
  // Cleared only after ErrorPosition has read it; left set, it would make a later error without a
  // failure of its own point at this token.
  Eval.PointedFailure = SyntaxFailure();
}

SourcePosition Interpreter::ErrorPosition() const {
  SourcePosition where;
  if (!Modes.Calculator) {
    where = Loading.Depth > 0 ? Program.Sources.At(Loading.File, Loading.Line) : Program.Sources.Find(Run.CurrentLine);
    if (where.file.Empty()) where.file = Program.FileName;
  }
  const SyntaxFailure& failure = Eval.PointedFailure;
  // With no pointed failure the position keeps just the file and line found above, without a
  // column.
  if (!failure.found) return where;
  if (failure.unknownName) where.unknownName = failure.token;
  const Str255 row = Run.CurrentLine >= 1 && Run.CurrentLine <= LineCount() ? Program.Lines.GetString(Run.CurrentLine)
                                                                            : Run.CurrentStatement;
  if (Modes.Calculator) {
    // A command is one line.
    where.column = FailureColumn(failure, row, Command.Text);
    // Only a column that was found is shifted: 5 with an indent of 2 becomes 7.
    if (where.column > 0) {
      where.line = 1;
      where.column += Command.Indent;
    }
  } else if (where.line > 0 && Loading.Depth == 0) {
    where.column = FailureColumn(failure, row, SourceLineText(where));
  }
  return where;
}

// Reads the file again from its first line up to the wanted one; a file that won't open or is too
// short gives an empty text.
Str255 Interpreter::SourceLineText(const SourcePosition& where) const {
  ProgramFile file;
  const std::string path =
      Loading.IsStandIn(where.file) ? Loading.StandInPath : ResolveFileName(where.file);
  if (!file.Open(path)) return Str255();
  Str255 line;
  for (int n = 1; n <= where.line; ++n)
    if (!file.ReadLine(line)) return Str255();
  // Lines of a UTF-8 file are taken as Windows-1251 here, so the source code page setting counts
  // only for other files.
  const CodePage from = file.IsUtf8() ? CodePage::kWindows1251 : CodePages.Source;
  return from != CodePages.Target ? ConvertText(line, from, CodePages.Target) : line;
}

void Interpreter::ReportErrorPosition() {
  host_->ShowRunPosition(Label("Файл: ") + Program.FileName + Label(" Строка: ") +
                         RightJustified(Run.CurrentLine, 6) + " ");
}

}  // namespace orvanta
