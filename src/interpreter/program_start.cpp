/*
 * Starts another program without waiting for it to finish, yet reports whether it could be
 * started. The command line is split into arguments, then two forks are made: the middle process
 * exits at once and is reaped here, so the program itself is never a child this process has to
 * wait for.
 */
#include "interpreter/program_start.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "foundations/utf8.h"

namespace orvanta {

std::vector<std::string> SplitCommandLine(const Str255& commandLine) {
  const std::string text = Win1251ToUtf8(commandLine);
  std::vector<std::string> arguments;
  std::string current;
  bool inArgument = false;
  bool quoted = false;
  for (const char ch : text) {
    // Quotes only switch blank handling and are dropped: a"b c"d becomes the single argument ab
    // cd.
    if (ch == '"') {
      quoted = !quoted;
      inArgument = true;  // "" is an empty argument
    } else if (!quoted && (ch == ' ' || ch == '\t')) {
      if (inArgument) arguments.push_back(current);
      current.clear();
      inArgument = false;
    } else {
      current += ch;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(current);
  return arguments;
}

bool StartDetachedProgram(const Str255& commandLine, bool quietStreams) {
  std::vector<std::string> arguments = SplitCommandLine(commandLine);
  if (arguments.empty()) return false;
  std::vector<char*> argv;
  // The pointers lead into the strings of arguments, which must stay unchanged until the exec.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);

  // The grandchild reports a failed exec through the pipe; a successful exec closes
  // its end, so the parent reads nothing.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = fork();
  if (child < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (child == 0) {
    close(report[0]);
    const pid_t grandchild = fork();
    if (grandchild == 0) {
      setsid();
      if (quietStreams) {
        const int nothing = open("/dev/null", O_RDONLY);
        if (nothing >= 0) dup2(nothing, STDIN_FILENO);
        dup2(STDERR_FILENO, STDOUT_FILENO);
      }
      execvp(argv[0], argv.data());
      const int error = errno;
      (void)!write(report[1], &error, sizeof error);
      // _exit leaves out the exit handlers and stdio buffers copied from the parent.
      _exit(127);
    }
    _exit(grandchild < 0 ? 1 : 0);
  }
  // While this end stayed open, the read below would never see the end of the pipe.
  close(report[1]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got = 0;
  do {
    got = read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  close(report[0]);
  const bool childStarted = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  // A failed second fork shows in the exit status, a failed exec as bytes in the pipe.
  return childStarted && got == 0;
}

}  // namespace orvanta
