#pragma once
// The two ways orvanta-cli works: a calculator session that executes the lines of
// its input one command at a time, and the run of one program file.

#include <string>

#include "cli/console_host.h"
#include "cli/line_source.h"
#include "foundations/code_pages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

// Binds the interpreter to the host: output, the Stop flag, the code pages (the
// engine works in Windows-1251; files are read in sourceCodePage).
void BindConsole(Interpreter& interpreter, ConsoleHost& host, CodePage sourceCodePage);

// Starts a calculator document and executes every command of input until the input
// ends or QUIT is confirmed.
void RunCalculatorSession(Interpreter& interpreter, ConsoleHost& host, LineSource& input);

// The exit status of a calculator session: 1 when its commands came from a pipe or
// a file and any of them reported an error, else 0.
int CalculatorExitStatus(const ConsoleHost& host, bool commandsFromTerminal);

// Runs the program file (name in UTF-8, as given). Answers the exit status: 1 when the
// run reported an error or was stopped (which reports error 40), else 0.
int RunProgramSession(Interpreter& interpreter, ConsoleHost& host, const std::string& fileName);

}  // namespace orvanta
