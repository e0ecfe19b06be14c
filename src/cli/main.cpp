// orvanta-cli: the Orvanta calculator on a console.

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <system_error>

#include "cli/cli_format.h"
#include "cli/cli_plot_host.h"
#include "cli/console_host.h"
#include "cli/console_session.h"
#include "cli/edit_line_source.h"
#include "cli/help_file_location.h"
#include "cli/history_file.h"
#include "cli/interrupt.h"
#include "cli/options.h"
#include "cli/standard_input_file.h"
#include "interpreter/interpreter.h"

namespace {

// The line editor needs a multibyte locale to take UTF-8 input.
void UseUtf8Locale() {
  // The answer is null when the environment names a locale the system does not have; that is
  // treated like "C". Another locale the user chose is kept, whatever its encoding.
  const char* chosen = std::setlocale(LC_CTYPE, "");
  const std::string name = chosen ? chosen : "C";
  if (name == "C" || name == "POSIX") std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A file operand as a path: "-" is standard input, copied into a temporary file that
// lives until the process ends (also through std::exit after QUIT).
std::string OperandPath(const std::string& operand) {
  // Being static, the copy is destroyed by std::exit too, which skips the locals of main. One
  // object is enough: ParseOptions refuses a program file together with --format, so at most one
  // operand is "-". An empty operand passes through unchanged and means that no file was given.
  static std::optional<orvanta::StandardInputFile> standardInput;
  if (operand != "-") return operand;
  standardInput.emplace();
  return standardInput->path();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvanta;
  const std::string programName = "orvanta-cli";
  const OptionsResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.error.empty()) {
    std::cerr << programName << ": " << parsed.error << "\n"
              << "Try '" << programName << " --help' for more information.\n";
    return 2;
  }
  const CliOptions& options = parsed.options;
  if (options.showHelp) {
    std::cout << HelpText(programName, LanguageHelpFile());
    return 0;
  }
  if (options.showVersion) {
    std::cout << VersionText(programName);
    return 0;
  }
  // Help and version have been answered by now, so a problem found here does not keep them from
  // being shown.
  if (const std::string problem = CheckPlotOptions(options.plot); !problem.empty()) {
    std::cerr << programName << ": " << problem << "\n";
    return 2;
  }

  // Commands given with -e are a script: results alone, as from a pipe.
  const bool evaluating = !options.evalCommands.empty();
  const std::string programFile = OperandPath(options.programFile);
  const std::string formatFile = OperandPath(options.formatFile);
  // An operand that was given but has an empty path means that the copy of standard input failed.
  if ((programFile.empty() && !options.programFile.empty()) ||
      (formatFile.empty() && !options.formatFile.empty())) {
    std::cerr << programName << ": standard input could not be kept in a temporary file\n";
    return 1;
  }
  // The two flags differ when commands are typed but output goes to a file: lines are then read
  // without the editor, yet the exit status is still that of a terminal session.
  const bool commandsFromTerminal = !evaluating && isatty(STDIN_FILENO);
  const bool terminal = commandsFromTerminal && isatty(STDOUT_FILENO);
  InstallInterruptHandler(terminal);
  std::unique_ptr<LineSource> input;
  // A second, non-owning pointer to the editor, because LineSource has no SetCompleter. It stays
  // null when input is a plain stream.
  EditLineSource* lineEditor = nullptr;
  if (terminal) {
    UseUtf8Locale();
    auto editor = std::make_unique<EditLineSource>(programName.c_str(), HistoryFilePath());
    lineEditor = editor.get();
    input = std::move(editor);
  } else {
    input = std::make_unique<StreamLineSource>(std::cin);
  }

  // Formatting needs neither host nor interpreter and ends here. It gets the input because the
  // indent width may be asked for on a terminal.
  if (!formatFile.empty()) {
    return RunFormatCommand(formatFile, options.codePage, options.indentWidth, std::cout,
                            std::cerr, *input, terminal);
  }

  PlottingConsoleHost host(std::cout, std::cerr, *input, terminal, options.plot);
  host.SetInterruptCheck(&TakeInterrupt);
  // Declared after the host it points to, so it is destroyed first.
  Interpreter interpreter(&host);
  BindConsole(interpreter, host, options.codePage);
  interpreter.SetAnnounceFiles(!options.quiet);
  if (lineEditor) {
    // The interpreter is captured by reference, so completion works on its current state; the help
    // descriptions are built once and kept in the closure.
    lineEditor->SetCompleter([&interpreter, help = ConsoleHelpDescriptions()](std::string_view before) {
      return CompleteLine(before, interpreter, help);
    });
  }

  const bool programRun = !programFile.empty();
  // A confirmed QUIT ends the process at once, also in the middle of a program.
  host.SetTerminateAction([&] {
    // std::exit does not run the destructors of main's locals, so the output is flushed here. The
    // terminal modes come back through the exit handler EditLineSource registered.
    host.Output().Flush();
    std::cerr.flush();
    std::exit(programRun ? (interpreter.ErrorCount() > 0 ? 1 : 0)
                         : CalculatorExitStatus(host, commandsFromTerminal));
  });

  if (programRun && options.programFile == "-") {
    // The text is read from the temporary file but goes by the name kStandardInputName, which is
    // also the name the run is started with.
    interpreter.ReadProgramFrom(Str255(kStandardInputName), programFile);
    return RunProgramSession(interpreter, host, kStandardInputName);
  }
  if (programRun) {
    std::error_code ignored;
    // Existence is checked before the run, so a file the program creates itself cannot change the
    // hint. A check that fails counts as no file.
    const std::string hint =
        CommandNotFileHint(programName, programFile, std::filesystem::exists(programFile, ignored));
    const int status = RunProgramSession(interpreter, host, programFile);
    if (status != 0 && !hint.empty()) std::cerr << programName << ": " << hint;
    return status;
  }
  if (evaluating) {
    std::string commands;
    // Each command becomes a line of its own: -e "1+2" -e "3*4" gives "1+2\n3*4\n", which the
    // session reads like lines from a pipe.
    for (const std::string& command : options.evalCommands) commands += command + "\n";
    std::istringstream stream(commands);
    StreamLineSource evalInput(stream);
    RunCalculatorSession(interpreter, host, evalInput);
  } else {
    RunCalculatorSession(interpreter, host, *input);
  }
  return CalculatorExitStatus(host, commandsFromTerminal);
}
