// Reading a program or module file into stored rows.

#include <fstream>
#include <string>

#include "engine/lexer.h"
#include "foundations/code_pages.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/line_joiner.h"

namespace orvanta {

namespace {

// "/" and "\" both separate directories; the file system of this platform takes "/".
std::string PlatformFileName(const Str255& name) {
  std::string path = Win1251ToUtf8(name);
  for (char& ch : path) {
    if (ch == '\\') ch = '/';
  }
  return path;
}

}  // namespace

void Interpreter::LoadFile(StringCollection& rows, const Str255& name, LoadKind kind) {
  const bool announce = CalculatorMode || kind == LoadKind::kMainProgram;
  if (announce) host_->WriteDosLine(Utf8ToStr255("Открытие ") + name);
  std::ifstream file(PlatformFileName(name), std::ios::binary);
  if (!file) {
    RaiseError(ErrFileOpen);
    return;
  }
  if (announce) host_->WriteDosLine(Utf8ToStr255("Загрузка с ") + name);
  const Str255 moduleName = "Module \"" + name + "\"";
  if (kind == LoadKind::kModule) rows.AddString("REM #Begin " + moduleName);

  LineJoiner joiner([&](Str255& line) {
    if (StopRequested) return false;
    host_->ProcessPendingEvents();
    std::string raw;
    if (!std::getline(file, raw)) return false;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    line = Str255(raw);  // only the first 255 characters of a line are seen
    if (SourceCodePage != TargetCodePage) {
      line = ConvertText(line, static_cast<CodePage>(SourceCodePage),
                         static_cast<CodePage>(TargetCodePage));
    }
    return true;
  });
  Str255 joined;
  while (joiner.Next(joined)) {
    PreprocessLine(CanonicalLine(joined), rows);
    if (ErrorFlag) break;
  }
  LoadFailed = file.bad();
  if (rows.RowCount() == 1) rows.AddString("END");

  if (kind == LoadKind::kModule) rows.AddString("REM #End   " + moduleName);
  if (LoadFailed) RaiseError(ErrFileOpen);
}

}  // namespace orvanta
