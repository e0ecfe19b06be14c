// Reading a program or module file into stored rows.

#include "engine/lexer.h"
#include "foundations/code_pages.h"
#include "foundations/file_names.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/line_joiner.h"
#include "interpreter/long_lines.h"
#include "interpreter/program_file.h"

namespace orvanta {

void Interpreter::LoadFile(StringCollection& rows, const Str255& name, LoadKind kind) {
  const bool module = kind == LoadKind::kModule;
  const bool announce = CalculatorMode || !module;
  // The texts are Windows-1251 already, the file name included.
  if (announce) host_->WriteDosLine(Utf8ToStr255("Открытие ") + name);
  const std::string path = module ? ModulePath(name) : ResolveFileName(name);
  ProgramFile file;
  if (!file.Open(path)) {
    RaiseError(ErrFileOpen);
    return;
  }
  if (!EnterModule(path)) return;
  if (announce) host_->WriteDosLine(Utf8ToStr255("Загрузка с ") + name);
  const Str255 bracket = "Module \"" + name + "\"";
  if (module) rows.AddString("REM #Begin " + bracket);
  ReadProgramText(file, rows);
  if (module) rows.AddString("REM #End   " + bracket);
  file.Close();
  LeaveModule();
  if (LoadFailed) RaiseError(ErrFileOpen);
}

void Interpreter::ReadProgramText(ProgramFile& file, StringCollection& rows) {
  // A UTF-8 file arrives in Windows-1251; any other file is in the chosen code page.
  const CodePage from = file.IsUtf8() ? WIN : static_cast<CodePage>(SourceCodePage);
  const auto to = static_cast<CodePage>(TargetCodePage);
  // A line of the file that its cut to 255 characters would damage ends the
  // reading; it is refused once the lines before it are stored.
  bool damagedLine = false;
  Str255 damaged;
  LineJoiner joiner([&](Str255& line) {
    if (damagedLine || StopRequested || file.AtEnd()) return false;
    host_->ProcessPendingEvents();
    if (!file.ReadLine(line)) return false;
    if (file.LastLineCutLosesText()) {
      damagedLine = true;
      damaged = line;
      return false;
    }
    return true;
  });
  std::string joined;
  while (!ErrorFlag && joiner.Next(joined)) {
    // The damaged line was read ahead; a line continued into it is part of it.
    if (damagedLine && !joined.empty() && joined.back() == '_') break;
    if (LineCutLosesText(joined)) {
      damagedLine = true;
      damaged = Str255(joined);
      break;
    }
    Str255 line(joined);
    if (from != to) line = ConvertText(line, from, to);
    PreprocessLine(CanonicalLine(line), rows);
  }
  if (damagedLine && !ErrorFlag) {
    RefuseLongLine(from != to ? ConvertText(damaged, from, to) : damaged, rows);
  }
  LoadFailed = file.Failed();
  if (rows.RowCount() == 1) rows.AddString("END");
}

}  // namespace orvanta
