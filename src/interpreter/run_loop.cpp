// The run loop and the program runs built on it: the two-pass run of a stored
// program, the run of the editor text and the run of a program file.

#include <new>

#include "engine/name_tables.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::RunLoop() {
  Str255 statement;
  for (;;) {
    if (IsStopSentinel(statement) || CurrentLine > LineCount() || StopRequested) break;
    if (!CalculatorMode && ShowPosition) ReportErrorPosition();
    if (ErrorFlag) break;

    // Error reports show a calculator statement as stored; a program's row is shown
    // from its store. Only the characters are copied (a whole Str255 is 256 bytes).
    if (CalculatorMode || CurrentLine <= 1) {
      CurrentStatement.Clear();
      CurrentStatement += ProgramLines.TextView(CurrentLine);
      RespaceCurrentStatement = false;
    }
    host_->ProcessPendingEvents();
    if (!RunStoredCompiledRow(statement)) {
      statement.Clear();
      statement += ProgramLines.TextView(CurrentLine);
      DispatchStatement(statement);
    }

    if (CalculatorMode && !GraphOutputActive) {
      if (++ProgressState.position > ProgressState.maximum) {
        ProgressState.position = ProgressState.minimum;  // the bar starts over
      }
      ++StatementCount;
      if (Progress) {
        ShowProgressBar();
        if (StatementCount % 16 == 0) Progress->ShowCurrentLine(CurrentLine);
        if (StatementCount == 10) {
          Progress->ShowCurrentLine(CurrentLine);
          Progress->ShowTotalLines(LineCount());
          Progress->ShowErrorCount(ErrorCount);
          Progress->SetVisible(true);
        }
      }
    }

    ++CurrentLine;
  }
}

void Interpreter::RunProgram() {
  // The first pass registers the procedures; the second, which runs only when the
  // first leaves nothing but the declaration pass open, executes.
  for (int pass = 1; pass <= 2; ++pass) {
    CurrentLine = 2;
    Blocks = pass == 1 ? BlockStack::DeclarationPass() : BlockStack::TopLevel();
    if (ErrorFlag) return;
    Executing = Blocks.IsExecuting();
    RunLoop();
    if (!Blocks.IsDeclarationPass()) return;
  }
}

void Interpreter::RunEditorProgram() {
  if (RunOnDeepStack([&] { RunEditorProgram(); })) return;  // user calls recurse deeply
  CalculatorMode = false;
  SetProgramFormat();
  SelectProgramDialect();
  LowerCaseDialect = false;
  ErrorFlag = false;
  ResetRunState();
  try {
    LoadEditorText();
    if (!ErrorFlag) {
      ClearScreenForStart();
      RunProgram();
      AfterProgramRun();
      host_->ShowEndOfRunMessage();
    }
  } catch (const std::bad_alloc&) {
    RecoverFromMemoryExhaustion();
  }
  ReleaseRunState();
  AfterRunMessage();
}

void Interpreter::RunProgramFile(const Str255& name) {
  if (RunOnDeepStack([&] { RunProgramFile(name); })) return;  // user calls recurse deeply
  ProgramFileName = name;
  CalculatorMode = false;
  SelectProgramDialect();
  SetProgramFormat();
  BeforeProgramLoad();
  LowerCaseDialect = false;
  ErrorFlag = false;
  ResetRunState();
  try {
    LoadFile(ProgramLines, name, LoadKind::kMainProgram);
    if (!ErrorFlag) {
      ClearScreenForStart();
      RunProgram();
      AfterProgramRun();
      host_->ShowEndOfRunMessage();
      AfterRunMessage();
    }
  } catch (const std::bad_alloc&) {
    RecoverFromMemoryExhaustion();
  }
  ReleaseRunState();
}

}  // namespace orvanta
