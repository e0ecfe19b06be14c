#pragma once
// Ctrl-C (SIGINT) on the console: the signal only raises a flag, which the host
// looks at between statements.

namespace orvanta {

// Installs the handler. With breakReads (a terminal) a signal also breaks off a
// read in progress, so the line editor can drop the line being typed; otherwise
// reads go on.
void InstallInterruptHandler(bool breakReads);
// Whether SIGINT arrived since the last call; clears the flag.
bool TakeInterrupt();

}  // namespace orvanta
