/*
 * Turns SIGINT into a flag that is polled and cleared by TakeInterrupt.
 */
#include "cli/interrupt.h"

#include <csignal>
#include <cstring>

namespace orvanta {

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int) { interrupted = 1; }

}  // namespace

void InstallInterruptHandler(bool breakReads) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = &OnInterrupt;
  sigemptyset(&action.sa_mask);
  // Without SA_RESTART a blocked read fails with EINTR instead of being resumed.
  action.sa_flags = breakReads ? 0 : SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

// Several signals between two calls count as one.
bool TakeInterrupt() {
  const bool was = interrupted != 0;
  interrupted = 0;
  return was;
}

}  // namespace orvanta
