// One command line of the calculator: stored as new rows, executed, and removed
// again when it fails, with the progress window shown from its 10th statement on.

#include <algorithm>

#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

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
  LastCaretColumn = CaretColumn();
  LastCaretRow = CaretRow();
  SetBlockStack("1");

  if (line.Length() == 2 && line[1] == 0 && line[2] == 27) {
    QuitStatement();
  } else if (!line.Empty()) {
    StopRequested = false;
    RunCommand(line);
    if (ErrorFlag) {
      DeleteLines(oldCount + 1, LineCount());
      CurrentLine = oldCount + 1;
    }
  }

  ErrorFlag = false;
  Progress.reset();
  if (StopRequested) RaiseError(ErrInterrupted);
}

bool Interpreter::RunCommand(const Str255& line) {
  const int oldCount = LineCount();
  if (!PreprocessLine(line, ProgramLines)) return false;
  if (LineCount() - oldCount > 1) EchoAssignments = false;

  if (ErrorFlag) return true;
  SetBlockStack("1");
  CurrentLine = oldCount + 1;
  RunLoop();

  if (ErrorFlag) return true;
  SetBlockStack("0");
  ProgressState.maximum = std::max(LineCount(), ProgressState.minimum + 1);
  ShowProgressBar();
  CurrentLine = oldCount + 1;
  RunLoop();
  return true;
}

}  // namespace orvanta
