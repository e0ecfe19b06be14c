/*
 * Keeps one copy of the program's arguments and offers two views of it: the raw strings, and a
 * single short text rebuilt on each call and split into words. SetProgramArguments has to run
 * first; until then both views are empty.
 */
#include "foundations/command_line.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "foundations/char_set.h"
#include "foundations/words.h"

namespace orvanta {

namespace {

// argv[0], argv[1], ... as the host handed them over.
std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;
  return arguments;
}

// The path of the running executable as the system reports it; argv[0] made absolute
// when the system does not tell.
std::string ProgramPath() {
  char buffer[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink adds no terminating zero, so the length comes from n. A completely filled buffer may
  // hold a cut path and is not used.
  if (n > 0 && static_cast<size_t>(n) < sizeof buffer) return std::string(buffer, static_cast<size_t>(n));
  const auto& values = Arguments();
  if (values.empty() || values[0].empty()) return std::string();
  std::error_code error;
  auto absolute = std::filesystem::absolute(values[0], error);
  return error ? values[0] : absolute.string();
}

}  // namespace

void SetProgramArguments(int argc, const char* const* argv) {
  auto& values = Arguments();
  values.clear();
  // A null argv leaves the list empty, and a null entry becomes an empty string so later numbers
  // do not shift.
  for (int i = 0; argv && i < argc; ++i) values.emplace_back(argv[i] ? argv[i] : "");
}

Str255 CommandTail() {
  Str255 tail;
  const auto& values = Arguments();
  for (size_t i = 1; i < values.size() && tail.Length() < Str255::kCapacity; ++i) {
    tail += ' ';
    tail += std::string_view(values[i]);
  }
  return tail;
}

Str255 ParamWord(int n) {
  if (n == 0) return Str255(ProgramPath());
  // Arguments "-RUN" and "a b" give the tail " -RUN a b" and three words, RUN, a and b, though
  // ProgramArgumentCount says 2.
  return NthWord(n, CommandTail(), WordDelimiters);
}

int ParamWordCount() { return CountWords(CommandTail(), WordDelimiters); }

int ProgramArgumentCount() {
  const auto& values = Arguments();
  return values.empty() ? 0 : static_cast<int>(values.size()) - 1;
}

// Number 0 gives argv[0] as stored, whereas ParamWord(0) asks the system first.
std::string ProgramArgument(int n) {
  const auto& values = Arguments();
  if (n < 0 || static_cast<size_t>(n) >= values.size()) return std::string();
  return values[static_cast<size_t>(n)];
}

}  // namespace orvanta
