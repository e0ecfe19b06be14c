// Modules and command files: LOAD reads a module into the stored program and runs
// it, OPEN replays a file of calculator commands as if they were typed. (The
// INCLUDE directive of the preprocessing reads its module with LoadFile.)

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/lexer.h"
#include "foundations/code_pages.h"
#include "foundations/file_names.h"
#include "foundations/short_strings.h"
#include "foundations/text_files.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/procedures_text.h"
#include "interpreter/program_file.h"

namespace orvanta {

namespace {

bool IsRelative(const Str255& name) {
  return !name.Empty() && name[1] != '/' && name[1] != '\\' && Pos(':', name) == 0;
}

bool IsRegularFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

// Reads the file name of LOAD or OPEN: a quoted string, else error 78. At the end
// of the statement the name is the end token itself (nothing opens under it).
bool QuotedName(Interpreter& in, const Str255& arguments, Str255& name, bool& present) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  in.NextToken(arguments, position, token, kind);
  present = !(kind == TokenKind::kDelimiter && token == ":");
  if (present && kind != TokenKind::kString) {
    in.RaiseError(ErrQuotedArgExpected);
    return false;
  }
  name = present ? WithoutQuotes(token) : token;
  return true;
}

}  // namespace

std::string Interpreter::ModulePath(const Str255& name) const {
  const std::string given = ResolveFileName(name);
  if (IsRegularFile(given) || Modes.Calculator || !IsRelative(name)) return given;
  const Str255 folder = DirectoryOf(Program.FileName);
  if (folder.Empty()) return given;
  const std::string beside = ResolveFileName(WithTrailingBackslash(folder) + name);
  return IsRegularFile(beside) ? beside : given;
}

bool Interpreter::EnterModule(const std::string& path) {
  std::error_code error;
  std::string key = std::filesystem::weakly_canonical(path, error).string();
  if (error || key.empty()) key = path;
  if (static_cast<int>(Loading.OpenModules.size()) >= kMaxModuleDepth ||
      std::find(Loading.OpenModules.begin(), Loading.OpenModules.end(), key) != Loading.OpenModules.end()) {
    RaiseError(ErrStructure);
    return false;
  }
  Loading.OpenModules.push_back(key);
  return true;
}

void Interpreter::LeaveModule() {
  if (!Loading.OpenModules.empty()) Loading.OpenModules.pop_back();
}

void Interpreter::LoadStatement(Str255& arguments) {
  const BlockStack savedBlocks = Run.Blocks;
  const int savedLine = Run.CurrentLine;
  const int savedSkipDepth = Run.SkipDepth;
  const int savedReturnDepth = Run.ReturnDepth;

  Str255 name;
  bool present = false;
  if (!QuotedName(*this, arguments, name, present)) {
    ErrorFlag = false;  // reported; the run goes on with the next statement
    return;
  }
  if (!present) {
    RaiseError(ErrFileOpen);
    return;
  }
  const std::string path = ModulePath(name);
  if (!IsReadableTextFile(path)) {
    RaiseError(ErrFileNotFound);
    ErrorFlag = false;
    return;
  }

  const int first = LineCount() + 1;
  const int subs = Subs.Count;
  const int functions = Functions.Count;
  Modes.EchoAssignments = false;
  SetBlocks(BlockStack::DeclarationPass());
  LoadFile(Program.Lines, name, LoadKind::kModule);
  if (!ErrorFlag && EnterModule(path)) {
    // The declaration pass over the module registers its procedures; the second
    // pass runs its top-level statements.
    Run.CurrentLine = first;
    RunLoop();
    SetBlocks(BlockStack::TopLevel());
    Run.CurrentLine = first;
    RunLoop();
    LeaveModule();
  }
  // A calculator command ends after LOAD; a program goes on after it.
  Run.CurrentLine = Modes.Calculator ? LineCount() : savedLine;
  Run.Blocks = savedBlocks;
  Run.SkipDepth = savedSkipDepth;
  Run.ReturnDepth = savedReturnDepth;
  // A failed calculator command takes its rows away again, the module's included:
  // its procedures must not stay registered at rows that are gone.
  if (Modes.Calculator && ErrorFlag) {
    Subs.Count = std::min(Subs.Count, subs);
    Functions.Count = std::min(Functions.Count, functions);
  }
}

void Interpreter::OpenStatement(Str255& arguments) {
  Str255 name;
  bool present = false;
  if (!QuotedName(*this, arguments, name, present)) {
    ErrorFlag = false;
    return;
  }
  const std::string path = ModulePath(name);
  ProgramFile file;
  if ((present && !IsRegularFile(path)) || !file.Open(path)) {
    RaiseError(ErrFileNotFound);
    ErrorFlag = false;
    return;
  }
  if (!EnterModule(path)) return;

  const BlockStack savedBlocks = Run.Blocks;
  const int savedLine = Run.CurrentLine;
  const int savedSkipDepth = Run.SkipDepth;
  const int savedReturnDepth = Run.ReturnDepth;
  const CodePage from = file.IsUtf8() ? CodePage::kWindows1251 : CodePages.Source;
  const CodePage to = CodePages.Target;
  Str255 line;
  while (!Requests.Quit && !Requests.Stop && file.ReadLine(line)) {
    const int old = LineCount();
    if (from != to) line = ConvertText(line, from, to);
    host_->ProcessPendingEvents();
    SetTextColor(7);
    if (CaretColumn() != 1) WriteLine("");
    line = TrimSpaces(line);
    if (line.Empty()) continue;
    if (line.Last() == ';') {
      line.SetLength(line.Length() - 1);  // run, but not shown
    } else {
      Write("> ");
      Write(line);
      WriteLine("");
    }
    if (file.LastLineCutLosesText()) {
      Run.CurrentStatement = line;  // refused like a typed command of that length
      Run.RespaceCurrentStatement = false;
      RaiseError(ErrLineTooLong);
      ErrorFlag = false;
      continue;
    }
    Modes.EchoAssignments = true;
    SetBlocks(BlockStack::TopLevel());
    Run.CurrentLine = LineCount() + 1;
    if (!line.Empty()) RunCommand(line);
    if (ErrorFlag && !Requests.StopLanded) {
      DeleteLines(old + 1, LineCount());
      Run.CurrentLine = old + 1;
    } else if (Modes.Calculator) {
      ReleaseCommandRows(old + 1);
    }
    ErrorFlag = false;  // an error in one command does not stop the replay
  }
  file.Close();
  LeaveModule();

  // A calculator command ends after OPEN; a program goes on after it, in the
  // blocks it was in.
  if (Modes.Calculator) {
    SetBlocks(BlockStack::TopLevel());
    Run.CurrentLine = LineCount();
  } else {
    SetBlocks(savedBlocks);
    Run.CurrentLine = savedLine;
    Run.SkipDepth = savedSkipDepth;
    Run.ReturnDepth = savedReturnDepth;
  }
}

}  // namespace orvanta
