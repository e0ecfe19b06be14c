// The run loop and the program runs built on it: the two-pass run of a stored
// program, the run of the editor text and the run of a program file.

#include <new>

#include "engine/name_tables.h"
#include "foundations/utf8.h"
#include "interpreter/bytecode/machine.h"
#include "interpreter/interpreter.h"

namespace orvanta {

void Interpreter::RunLoop() {
  Str255 statement;
  Step step = Step::kNext;
  for (;;) {
    if (step == Step::kEndRun || Run.CurrentLine > LineCount()) break;
    if (Requests.Stop) {
      LandStop();
      break;
    }
    if (!Modes.Calculator && Modes.ShowPosition) ReportErrorPosition();
    if (ErrorFlag) break;

    // Error reports show a calculator statement as stored; a program's row is shown
    // from its store. Only the characters are copied (a whole Str255 is 256 bytes).
    if (Modes.Calculator || Run.CurrentLine <= 1) {
      Run.CurrentStatement.Clear();
      Run.CurrentStatement += StatementShown(Run.CurrentLine, Program.Lines.TextView(Run.CurrentLine));
      Run.RespaceCurrentStatement = false;
    }
    host_->ProcessPendingEvents();
    if (Requests.Stop) {
      LandStop();  // the row does not run; the report names it
      break;
    }
    // A loop that compiles runs whole in the bytecode machine.
    if (Compiled.Enabled) {
      if (!Compiled.Machine) Compiled.Machine = std::make_unique<bytecode::Machine>();
      if (Compiled.Machine->Enter(*this, step)) {
        if (Requests.StopLanded) break;
        ++Run.CurrentLine;
        continue;
      }
    }
    if (const std::optional<Step> compiled = RunStoredCompiledRow()) {
      step = *compiled;
    } else {
      statement.Clear();
      statement += Program.Lines.TextView(Run.CurrentLine);
      step = DispatchStatement(statement);
    }
    // A stop that landed in the statement (in a function it called, in INPUT's
    // wait) leaves the run at its row.
    if (Requests.StopLanded) break;

    if (Modes.Calculator && !Graph.GraphOutputActive) {
      if (++Command.Bar.position > Command.Bar.maximum) {
        Command.Bar.position = Command.Bar.minimum;  // the bar starts over
      }
      ++Command.StatementCount;
      if (Command.Progress) {
        ShowProgressBar();
        if (Command.StatementCount % 16 == 0) Command.Progress->ShowCurrentLine(Run.CurrentLine);
        if (Command.StatementCount == 10) {
          Command.Progress->ShowCurrentLine(Run.CurrentLine);
          Command.Progress->ShowTotalLines(LineCount());
          Command.Progress->ShowErrorCount(Command.ErrorCount);
          Command.Progress->SetVisible(true);
        }
      }
    }

    ++Run.CurrentLine;
  }
}

void Interpreter::RunProgram() {
  // The first pass registers the procedures; the second, which runs only when the
  // first leaves nothing but the declaration pass open, executes.
  for (int pass = 1; pass <= 2; ++pass) {
    Run.CurrentLine = 2;
    Run.Blocks = pass == 1 ? BlockStack::DeclarationPass() : BlockStack::TopLevel();
    // A block the declaration pass saw opened and never closed must not leave its
    // count behind: the executing pass would take a later END for its end and skip
    // the rest of the program.
    Run.SkipDepth = 0;
    if (ErrorFlag) return;
    RunLoop();
    if (!Run.Blocks.IsDeclarationPass()) return;
  }
}

void Interpreter::RunEditorProgram() {
  if (RunOnDeepStack([&] { RunEditorProgram(); })) return;  // user calls recurse deeply
  Modes.Calculator = false;
  SetProgramFormat();
  UseDialect(Dialect::kProgram);
  Modes.LowerCaseDialect = false;
  ErrorFlag = false;
  ResetRunState();
  try {
    LoadEditorText();
    if (!ErrorFlag) ResolveJumps(2);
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
  Program.FileName = name;
  Modes.Calculator = false;
  UseDialect(Dialect::kProgram);
  SetProgramFormat();
  BeforeProgramLoad();
  Modes.LowerCaseDialect = false;
  ErrorFlag = false;
  ResetRunState();
  try {
    LoadFile(Program.Lines, name, LoadKind::kMainProgram);
    if (!ErrorFlag) ResolveJumps(2);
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
