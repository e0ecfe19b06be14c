// Reading a program or module file into stored rows.

#include "engine/lexer.h"
#include "foundations/code_pages.h"
#include "foundations/file_names.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/line_joiner.h"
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
  // A file's FOR loops are closed inside the file.
  std::vector<ForLoop> outerLoops;
  outerLoops.swap(OpenForLoops);
  ReadProgramText(file, rows);
  OpenForLoops.swap(outerLoops);
  if (module) rows.AddString("REM #End   " + bracket);
  file.Close();
  LeaveModule();
  if (LoadFailed) RaiseError(ErrFileOpen);
}

void Interpreter::ReadProgramText(ProgramFile& file, StringCollection& rows) {
  // A UTF-8 file arrives in Windows-1251; any other file is in the chosen code page.
  const CodePage from = file.IsUtf8() ? WIN : static_cast<CodePage>(SourceCodePage);
  const auto to = static_cast<CodePage>(TargetCodePage);
  LineJoiner joiner([&](Str255& line) {
    if (StopRequested || file.AtEnd()) return false;
    host_->ProcessPendingEvents();
    return file.ReadLine(line);
  });
  Str255 joined;
  while (joiner.Next(joined)) {
    if (from != to) joined = ConvertText(joined, from, to);
    PreprocessLine(CanonicalLine(joined), rows);
    if (ErrorFlag) break;
  }
  LoadFailed = file.Failed();
  if (rows.RowCount() == 1) rows.AddString("END");
}

}  // namespace orvanta
