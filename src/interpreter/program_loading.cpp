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

namespace {

// The name of a file as opened, in Windows-1251 like every text of the engine.
Str255 FileNameForReports(const std::string& path) {
  return HasNonAscii(path) && IsValidUtf8(path) ? Utf8ToStr255(path) : Str255(path);
}

}  // namespace

void Interpreter::LoadFile(StringCollection& rows, const Str255& name, LoadKind kind) {
  const bool module = kind == LoadKind::kModule;
  const bool announce = Modes.AnnounceFiles && (Modes.Calculator || !module);
  // The texts are Windows-1251 already, the file name included.
  if (announce) host_->WriteDosLine(Utf8ToStr255("Открытие ") + name);
  const bool standIn = kind == LoadKind::kMainProgram && Loading.IsStandIn(name);
  const std::string path = standIn  ? Loading.StandInPath
                           : module ? ModulePath(name)
                                    : ResolveFileName(name);
  ProgramFile file;
  if (!file.Open(path)) {
    RaiseError(ErrFileOpen);
    return;
  }
  if (!EnterModule(path)) return;
  if (announce) host_->WriteDosLine(Utf8ToStr255("Загрузка с ") + name);
  // Errors found while the file is read name it and the line being read.
  const int outerFile = Loading.File;
  const int outerLine = Loading.Line;
  Loading.File = Program.Sources.AddFile(standIn ? name : FileNameForReports(path));
  Loading.Line = 0;
  ++Loading.Depth;
  const Str255 bracket = "Module \"" + name + "\"";
  if (module) rows.AddString("REM #Begin " + bracket);
  // A file's blocks are closed inside the file.
  BlockStructure outerBlocks;
  outerBlocks.Swap(Program.OpenBlocks);
  ReadProgramText(file, rows);
  Program.OpenBlocks.Swap(outerBlocks);
  if (module) rows.AddString("REM #End   " + bracket);
  file.Close();
  LeaveModule();
  Loading.Line = 0;
  if (Loading.Failed) RaiseError(ErrFileOpen);
  --Loading.Depth;
  Loading.File = outerFile;
  Loading.Line = outerLine;
  // Rows stored after this file (the rest of an including file, rows made at run
  // time) do not belong to it.
  if (!Modes.Calculator) Program.Sources.Mark(rows.RowCount() + 1, Loading.File, Loading.Line);
}

void Interpreter::ReadProgramText(ProgramFile& file, StringCollection& rows) {
  // A UTF-8 file arrives in Windows-1251; any other file is in the chosen code page.
  const CodePage from = file.IsUtf8() ? CodePage::kWindows1251 : CodePages.Source;
  const CodePage to = CodePages.Target;
  // A line of the file that its cut to 255 characters would damage ends the
  // reading; it is refused once the lines before it are stored.
  bool damagedLine = false;
  Str255 damaged;
  int physicalLines = 0;
  int damagedNumber = 0;  // the source line the refusal names
  LineJoiner joiner([&](Str255& line) {
    if (damagedLine || Requests.Stop || file.AtEnd()) return false;
    host_->ProcessPendingEvents();
    if (!file.ReadLine(line)) return false;
    ++physicalLines;
    if (file.LastLineCutLosesText()) {
      damagedLine = true;
      damaged = line;
      damagedNumber = physicalLines;
      return false;
    }
    return true;
  });
  std::string joined;
  while (!ErrorFlag && joiner.Next(joined)) {
    Loading.Line = joiner.FirstLineNumber();
    // The damaged line was read ahead; a line continued into it is part of it.
    if (damagedLine && !joined.empty() && joined.back() == '_') {
      damagedNumber = Loading.Line;
      break;
    }
    if (LineCutLosesText(joined)) {
      damagedLine = true;
      damaged = Str255(joined);
      damagedNumber = Loading.Line;
      break;
    }
    if (!Modes.Calculator) Program.Sources.Mark(rows.RowCount() + 1, Loading.File, Loading.Line);
    Str255 line(joined);
    if (from != to) line = ConvertText(line, from, to);
    PreprocessLine(CanonicalLine(line, NameSuffixes::kAsWritten), rows);
  }
  if (damagedLine && !ErrorFlag) {
    Loading.Line = damagedNumber;
    RefuseLongLine(from != to ? ConvertText(damaged, from, to) : damaged, rows);
  }
  Loading.Failed = file.Failed();
  if (rows.RowCount() == 1) rows.AddString("END");
}

}  // namespace orvanta
