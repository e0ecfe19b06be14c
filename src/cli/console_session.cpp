/*
 * Connects an interpreter to a console host and drives it, either command by command or for one
 * program file. In the session loop a typed line is converted from UTF-8 to Windows-1251 and given
 * to a CommandJoiner; when that has a complete command, the command is taken and executed.
 * BindConsole has to come before either session, since it sets the host, the code pages and the
 * Stop flag they work with.
 */
#include "cli/console_session.h"

#include "cli/command_joiner.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/error_messages.h"

namespace orvanta {

void BindConsole(Interpreter& interpreter, ConsoleHost& host, CodePage sourceCodePage) {
  interpreter.SetHost(&host);
  interpreter.SetTargetCodePage(CodePage::kWindows1251);
  interpreter.SetSourceCodePage(sourceCodePage);
  host.BindStopFlag(interpreter.StopFlag());
}

namespace {

void ExecuteCommand(Interpreter& interpreter, ConsoleHost& host, LineSource& input,
                    const std::string& command) {
  // The trimmed copy decides whether the command is blank and feeds the line history; DIARY's
  // record and the interpreter get the text with its blanks.
  const Str255 shown = TrimSpaces(Str255(command));
  if (!shown.Empty()) {
    host.RecordCommand(Str255(command));
    input.AddHistory(Win1251ToUtf8(shown));
  }
  host.DiscardInterrupt();
  interpreter.ExecuteCommandText(command);
  host.Output().Flush();
}

}  // namespace

// With three errors reported, commands from a pipe give 1 and commands typed at a terminal give 0.
int CalculatorExitStatus(const ConsoleHost& host, bool commandsFromTerminal) {
  return !commandsFromTerminal && host.ErrorsReported() > 0 ? 1 : 0;
}

void RunCalculatorSession(Interpreter& interpreter, ConsoleHost& host, LineSource& input) {
  interpreter.StartCalculator();
  host.Output().Flush();
  CommandJoiner joiner;
  while (!host.TerminationRequested()) {
    if (host.IsTerminal()) {
      // The prompt opens a line of its own, as in the command window.
      host.Output().EndOpenLine();
      // The line editor draws its prompt on stdout by itself, so the host's text must be out
      // before it.
      host.Output().Flush();
    }
    std::string typed;
    const ReadResult result = input.ReadLine(joiner.NextPrompt(), typed);
    if (result == ReadResult::kInterrupted) {
      // Ctrl-C also drops the earlier lines of a continued command, so the next line starts a new
      // one.
      joiner.Reset();
      host.DiscardInterrupt();
      continue;
    }
    if (result == ReadResult::kEnd) {
      // A command still waiting for its continuation is closed by the end.
      if (joiner.Finish()) ExecuteCommand(interpreter, host, input, joiner.Take());
      break;
    }
    if (host.IsTerminal()) host.Output().NoteTypedLine();
    if (joiner.Add(Utf8ToWin1251(typed))) ExecuteCommand(interpreter, host, input, joiner.Take());
  }
  if (host.IsTerminal()) host.Output().EndOpenLine();
  host.Output().Flush();
}

int RunProgramSession(Interpreter& interpreter, ConsoleHost& host, const std::string& fileName) {
  const std::string name = Utf8ToWin1251(fileName);
  // The limit counts Windows-1251 bytes, where a Cyrillic letter takes one, not the two it has in
  // UTF-8.
  if (name.size() > static_cast<size_t>(Str255::kCapacity)) {
    host.ShowMessageBox(Utf8ToStr255("Слишком длинное имя файла: ") + Str255(name));
    return 1;
  }
  // The exit status below is read from this counter, so earlier errors must not be in it.
  interpreter.ClearErrorCount();
  host.DiscardInterrupt();
  // A run stopped with Ctrl-C says so, with the statement it stopped before.
  host.SetRunStoppedAction([&interpreter] { interpreter.RaiseError(ErrInterrupted); });
  interpreter.RunProgramFile(Str255(name));
  host.Output().Flush();
  return interpreter.ErrorCount() > 0 || interpreter.StopRequested() ? 1 : 0;
}

}  // namespace orvanta
