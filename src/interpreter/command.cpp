// One command line of the calculator: stored as new rows, executed, and removed
// again when it fails, with the progress window shown from its 10th statement on.

#include <algorithm>
#include <new>

#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/long_lines.h"

namespace orvanta {

void Interpreter::ShowProgressBar() {
  if (Progress) {
    Progress->ShowBar(ProgressState.minimum, ProgressState.maximum, ProgressState.position);
  }
}

void Interpreter::SetCommandProgressVisible(bool visible) {
  if (Progress) Progress->SetVisible(visible);
}

void Interpreter::ExecuteCommandLine(const Str255& commandLine) {
  if (RunOnDeepStack([&] { ExecuteCommandLine(commandLine); })) return;  // user calls recurse deeply
  Progress = host_->CreateCommandProgress(&StopRequested);
  ProgressState = ProgressBar();
  ProgressState.minimum = std::min(LineCount(), ProgressState.maximum - 1);
  ProgressState.position = ProgressState.minimum;

  ErrorCount = 0;
  StatementCount = 0;
  StopRequested = false;
  ErrorFlag = false;
  CurrentLine = LineCount() + 1;

  Str255 line = TrimSpaces(commandLine);
  const int oldCount = LineCount();
  if (!line.Empty() && line.Last() == ';') {
    line.SetLength(line.Length() - 1);
    EchoAssignments = false;
  } else {
    EchoAssignments = true;
  }
  SetBlocks(BlockStack::TopLevel());

  if (line.Length() == 2 && line[1] == 0 && line[2] == 27) {
    QuitStatement();
  } else if (!line.Empty()) {
    StopRequested = false;
    try {
      RunCommand(line);
    } catch (const std::bad_alloc&) {
      RecoverFromMemoryExhaustion();
    }
    CloseAbandonedFrames();
    if (ErrorFlag) {
      DeleteLines(oldCount + 1, LineCount());
      CurrentLine = oldCount + 1;
    }
  }

  ErrorFlag = false;
  Progress.reset();
  if (StopRequested) RaiseError(ErrInterrupted);
}

void Interpreter::ExecuteCommandText(std::string_view command) {
  const size_t first = command.find_first_not_of(' ');
  command = first == std::string_view::npos ? std::string_view() : command.substr(first);
  command = command.substr(0, command.find_last_not_of(' ') + 1);
  if (!LineCutLosesText(command)) {
    ExecuteCommandLine(Str255(command));
    return;
  }
  // Refused before anything runs; the report shows what the line begins with.
  ErrorCount = 0;
  StopRequested = false;
  ErrorFlag = false;
  CurrentLine = LineCount() + 1;
  CurrentStatement = Str255(command);
  RespaceCurrentStatement = false;
  RaiseError(ErrLineTooLong);
  ErrorFlag = false;
}

bool Interpreter::RunCommand(const Str255& line) {
  const int oldCount = LineCount();
  if (!PreprocessLine(line, ProgramLines)) return false;
  if (LineCount() - oldCount > 1) EchoAssignments = false;

  if (ErrorFlag) return true;
  SetBlocks(BlockStack::TopLevel());
  CurrentLine = oldCount + 1;
  RunLoop();

  if (ErrorFlag) return true;
  SetBlocks(BlockStack::DeclarationPass());
  ProgressState.maximum = std::max(LineCount(), ProgressState.minimum + 1);
  ShowProgressBar();
  CurrentLine = oldCount + 1;
  RunLoop();
  return true;
}

}  // namespace orvanta
