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
  // Command.Progress is empty once ExecuteCommandLine has reset it, so a call after that does
  // nothing.
  if (Command.Progress) {
    Command.Progress->ShowBar(Command.Bar.minimum, Command.Bar.maximum, Command.Bar.position);
  }
}

void Interpreter::SetCommandProgressVisible(bool visible) {
  if (Command.Progress) Command.Progress->SetVisible(visible);
}

void Interpreter::ExecuteCommandLine(const Str255& commandLine) {
  if (RunOnDeepStack([&] { ExecuteCommandLine(commandLine); })) return;  // user calls recurse deeply
  SelectOwnDialect();
  Command.Progress = host_->CreateCommandProgress(&Requests.Stop);
  Command.Bar = ProgressBar();
  // The minimum stays below the maximum however many rows are stored, so the bar never has an
  // empty range.
  Command.Bar.minimum = std::min(LineCount(), Command.Bar.maximum - 1);
  Command.Bar.position = Command.Bar.minimum;

  Command.ErrorCount = 0;
  Command.StatementCount = 0;
  Requests.Stop = false;
  Requests.StopLanded = false;
  ErrorFlag = false;
  Run.CurrentLine = LineCount() + 1;

  Str255 line = TrimSpaces(commandLine);
  const int oldCount = LineCount();
  // One closing ";" is cut off and turns the echo of assignments off; the rows are made from the
  // line without it.
  if (!line.Empty() && line.Last() == ';') {
    line.SetLength(line.Length() - 1);
    Modes.EchoAssignments = false;
  } else {
    Modes.EchoAssignments = true;
  }
  SetBlocks(BlockStack::TopLevel());
  Command.Text = line;

  if (line.Length() == 2 && line[1] == 0 && line[2] == 27) {
    QuitStatement();
  } else if (!line.Empty()) {
    Requests.Stop = false;
    Requests.StopLanded = false;
    try {
      RunCommand(line);
    } catch (const std::bad_alloc&) {
      RecoverFromMemoryExhaustion();
    }
    CloseAbandonedFrames();
    // With 12 rows stored, a failed command that added rows 13 to 15 loses all three, and the
    // current line goes back to 13.
    if (ErrorFlag && !Requests.StopLanded) {
      DeleteLines(oldCount + 1, LineCount());
      Run.CurrentLine = oldCount + 1;
    } else {
      ReleaseCommandRows(oldCount + 1);  // a stopped command ran as far as it came
    }
  }

  ErrorFlag = false;
  Command.Progress.reset();
  // A stop is reported only now, with the command's rows already settled, so this error cannot
  // lead to their deletion above.
  if (Requests.Stop) RaiseError(ErrInterrupted);
}

void Interpreter::ExecuteCommandText(std::string_view command) {
  SelectOwnDialect();
  const size_t first = command.find_first_not_of(' ');
  command = first == std::string_view::npos ? std::string_view() : command.substr(first);
  // For an empty command find_last_not_of gives npos, and npos + 1 wraps to 0, so the text stays
  // empty.
  command = command.substr(0, command.find_last_not_of(' ') + 1);
  if (!LineCutLosesText(command)) {
    // Columns of errors count in the command as it was typed.
    Command.Indent = first == std::string_view::npos ? 0 : static_cast<int>(first);
    ExecuteCommandLine(Str255(command));
    Command.Indent = 0;
    return;
  }
  // Refused before anything runs; the report shows what the line begins with.
  Command.ErrorCount = 0;
  Requests.Stop = false;
  Requests.StopLanded = false;
  ErrorFlag = false;
  Run.CurrentLine = LineCount() + 1;
  Run.CurrentStatement = Str255(command);
  Run.RespaceCurrentStatement = false;
  RaiseError(ErrLineTooLong);
  ErrorFlag = false;
}

// False means only that the line could not be made into rows. An error while they run still
// returns true, so ErrorFlag has to be checked as well.
bool Interpreter::RunCommand(const Str255& line) {
  const int oldCount = LineCount();
  if (!PreprocessLine(line, Program.Lines)) return false;
  // Must come before MakeShorthandRows, which leaves bare expressions alone while the echo is off:
  // "1+2" becomes "ans=1+2", but "1+2: 3+4" makes two rows that stay as written.
  if (LineCount() - oldCount > 1) Modes.EchoAssignments = false;
  if (Modes.Calculator) MakeShorthandRows(oldCount + 1, LineCount());

  if (ErrorFlag) return true;
  SetBlocks(BlockStack::TopLevel());
  Run.CurrentLine = oldCount + 1;
  RunLoop();

  if (ErrorFlag) return true;
  // The same rows run a second time, now to register definitions such as the DEF block of
  // f(x)=x^2, whose body the first pass skipped.
  SetBlocks(BlockStack::DeclarationPass());
  Command.Bar.maximum = std::max(LineCount(), Command.Bar.minimum + 1);
  ShowProgressBar();
  Run.CurrentLine = oldCount + 1;
  RunLoop();
  return true;
}

}  // namespace orvanta
