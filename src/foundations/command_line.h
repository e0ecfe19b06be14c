#pragma once
// The program's own command line, seen as one text: the tail after the program path
// and the words in it.

#include <string>

#include "foundations/str255.h"

namespace orvanta {

// Hosts call this once from main(); the tail is argv[1..] joined with single blanks,
// after a leading blank (as the tail after a quoted program path reads).
void SetProgramArguments(int argc, const char* const* argv);
inline void SetProgramArguments(int argc, char** argv) {
  SetProgramArguments(argc, const_cast<const char* const*>(argv));
}

// The command line after the program path, cut to 255 characters.
Str255 CommandTail();
// n = 0: the full path of the running program; n >= 1: word n of CommandTail under
// WordDelimiters (so "-" and "/" split words).
Str255 ParamWord(int n);
int ParamWordCount();

// The arguments as the system handed them over (argv[n], full length, not split);
// for hosts that need a file name holding "/" or "-". Empty beyond the last.
int ProgramArgumentCount();  // argc - 1
std::string ProgramArgument(int n);

}  // namespace orvanta
