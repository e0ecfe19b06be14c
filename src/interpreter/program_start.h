#pragma once
// Starting an external program for EXEC and SHELL: no shell is involved. The command
// line is split into arguments at blanks, double quotes group an argument, and the
// program is looked up on the search path and started without waiting for it.

#include <string>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

// The arguments of a command line (Windows-1251), converted to UTF-8. Blanks and
// tabs separate them; text in double quotes belongs to one argument, quotes removed.
std::vector<std::string> SplitCommandLine(const Str255& commandLine);

// Starts the program of the command line detached from this process (its own
// session, no zombie left behind) and returns at once. False when there is nothing
// to start or the program could not be started. With quietStreams the program reads
// nothing and writes its output to the error stream, so that a host whose standard
// output carries only the interpreter's text keeps it clean.
bool StartDetachedProgram(const Str255& commandLine, bool quietStreams = false);

}  // namespace orvanta
