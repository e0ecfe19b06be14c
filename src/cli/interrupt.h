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
// Whether SIGINT arrived since the last TakeInterrupt; leaves the flag.
bool InterruptPending();

// While one lives, a signal breaks off a read in progress whatever the handler was
// installed with: a wait for an answer ends at Ctrl-C also on a pipe.
class ReadsBreakOnInterrupt {
 public:
  ReadsBreakOnInterrupt();
  ~ReadsBreakOnInterrupt();
  ReadsBreakOnInterrupt(const ReadsBreakOnInterrupt&) = delete;
  ReadsBreakOnInterrupt& operator=(const ReadsBreakOnInterrupt&) = delete;

 private:
  bool installed_;  // a handler was installed: the guard puts it back as it was
  bool breakReads_;
};

}  // namespace orvanta
