// The memory of a long piped calculator session: orvanta-cli reads N commands
// "x=1;" from a pipe, and its peak resident size (as the system counts it for the
// finished process) is reported. Nothing a command leaves behind may grow with N
// beyond its share of the DIARY log (the command's bytes and one).

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace orvanta {
namespace {

// Runs orvanta-cli with count commands on its standard input; its peak resident
// size in bytes, or -1 when it could not run or failed.
double PeakOfPipedSession(long count) {
  int toChild[2];
  if (pipe(toChild) != 0) return -1;
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    dup2(toChild[0], STDIN_FILENO);
    close(toChild[0]);
    close(toChild[1]);
    FILE* sink = std::freopen("/dev/null", "w", stdout);
    (void)sink;
    execl(ORVANTA_CLI_PATH, ORVANTA_CLI_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toChild[0]);
  std::string block;
  for (int i = 0; i < 4096; ++i) block += "x=1;\n";
  bool written = true;
  for (long sent = 0; sent < count && written; sent += 4096) {
    const size_t lines = static_cast<size_t>(count - sent < 4096 ? count - sent : 4096);
    const std::string part = block.substr(0, lines * 5);
    for (size_t at = 0; at < part.size() && written;) {
      const ssize_t n = write(toChild[1], part.data() + at, part.size() - at);
      written = n > 0;
      if (written) at += static_cast<size_t>(n);
    }
  }
  close(toChild[1]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || !written) {
    return -1;
  }
  return static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
}

void BM_PipedSessionPeakMemory(benchmark::State& state) {
  double peak = 0;
  for (auto _ : state) {
    peak = PeakOfPipedSession(state.range(0));
    if (peak < 0) {
      state.SkipWithError("orvanta-cli did not run the session");
      return;
    }
  }
  state.counters["peak_MB"] = peak / (1024.0 * 1024.0);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PipedSessionPeakMemory)->Arg(1000)->Arg(1000000)->Arg(4000000)->Iterations(1)
    ->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvanta
