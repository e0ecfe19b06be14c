// Ctrl-C sent to a real orvanta-cli process reading a pipe.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

extern char** environ;

namespace {

TEST(CliInterrupt, SigintStopsTheRunningCommandWithError40) {
  // A child that died must fail the test, not end it through SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  int toChild[2];
  int fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  const std::string program = std::string(ORVANTA_BIN_DIR) + "/orvanta-cli";
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);

  // The loop never ends by itself; the command after it is sent once the stop has
  // been reported, so the session must go on with it.
  const std::string input = "print 7\nwhile 1=1: wend\n";
  ASSERT_EQ(write(toChild[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));

  const std::string first = "     7 \n";
  const std::string report = "Код ошибки :       40;Вычисления прерваны пользователем\n";
  const std::string next = "print 8\n";
  std::string output;
  bool open = true;
  // The handler is in place once the first result has arrived; from then on Ctrl-C
  // is repeated until the report comes (one that comes before the loop has started
  // is dropped, as Ctrl-C between commands is). The count only bounds the wait.
  for (int round = 0; open && round < 400 && output.find(report) == std::string::npos; ++round) {
    if (output.find(first) == 0) kill(child, SIGINT);
    pollfd ready{fromChild[0], POLLIN, 0};
    if (poll(&ready, 1, 50) <= 0) continue;
    char buffer[512];
    const ssize_t n = read(fromChild[0], buffer, sizeof buffer);
    if (n <= 0) open = false;
    else output.append(buffer, static_cast<size_t>(n));
  }
  // A command that cannot be stopped must not hang the test.
  if (output.find(report) == std::string::npos) kill(child, SIGKILL);
  if (write(toChild[1], next.data(), next.size()) != static_cast<ssize_t>(next.size())) {
    ADD_FAILURE() << "the session ended after the stop";
  }
  close(toChild[1]);
  // The rest of the output, up to the end of the session.
  for (char buffer[512]; open;) {
    const ssize_t n = read(fromChild[0], buffer, sizeof buffer);
    if (n <= 0) open = false;
    else output.append(buffer, static_cast<size_t>(n));
  }
  close(fromChild[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  // The report names the statement the stop came at, either of the loop's two.
  const std::string stopped = first + report + " string : ";
  EXPECT_TRUE(output == stopped + "while 1=1\n" + "     8 \n" ||
              output == stopped + "wend\n" + "     8 \n")
      << output;
  EXPECT_EQ(output.find(report), output.rfind(report)) << "reported once";
  ASSERT_TRUE(WIFEXITED(status)) << output;
  // The stop is an error of the session read from a pipe.
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

}  // namespace
