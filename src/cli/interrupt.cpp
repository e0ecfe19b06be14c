/*
 * Turns SIGINT into one flag, set by the handler and cleared by TakeInterrupt, so several signals
 * before a take count as one.
 */
#include "cli/interrupt.h"

#include <csignal>
#include <cstring>

namespace orvanta {

namespace {

volatile std::sig_atomic_t interrupted = 0;
bool handlerInstalled = false;
bool readsBreak = false;

void OnInterrupt(int) { interrupted = 1; }

}  // namespace

void InstallInterruptHandler(bool breakReads) {
  handlerInstalled = true;
  readsBreak = breakReads;
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = &OnInterrupt;
  sigemptyset(&action.sa_mask);
  // Without SA_RESTART a blocked read fails with EINTR; with it the read is resumed.
  action.sa_flags = breakReads ? 0 : SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

bool InterruptPending() { return interrupted != 0; }

bool TakeInterrupt() {
  const bool was = interrupted != 0;
  interrupted = 0;
  return was;
}

// The mode is copied before InstallInterruptHandler overwrites it. A nested guard finds reads
// already breaking and changes nothing.
ReadsBreakOnInterrupt::ReadsBreakOnInterrupt() : installed_(handlerInstalled), breakReads_(readsBreak) {
  if (installed_ && !breakReads_) InstallInterruptHandler(true);
}

ReadsBreakOnInterrupt::~ReadsBreakOnInterrupt() {
  if (installed_ && !breakReads_) InstallInterruptHandler(false);
}

}  // namespace orvanta
