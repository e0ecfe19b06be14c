// Ctrl-C sent to a real orvanta-cli process: a calculator reading a pipe, a program run.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

// What a program run stopped by Ctrl-C left: its output, its error stream and how it
// ended.
struct StoppedRun {
  std::string program;  // the file run
  std::string output;
  std::string errors;
  int status = 0;
  bool ended = false;  // the run ended after the signals (was not killed)
};

// Runs the program text with standard input at /dev/null and extra entries in the
// environment; Ctrl-C is sent once the program's WAIT has written to the error stream
// (at once), repeated until the program ends.
StoppedRun RunProgramStopped(const std::string& text, const std::vector<std::string>& extraEnvironment) {
  signal(SIGPIPE, SIG_IGN);
  StoppedRun run;
  run.program = ::testing::TempDir() + "orvanta_stopped_" + std::to_string(getpid()) + ".bas";
  const std::string& program = run.program;
  const int file = open(program.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (file < 0 || write(file, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
    ADD_FAILURE() << "cannot write " << program;
    return run;
  }
  close(file);
  std::vector<std::string> entries(extraEnvironment);
  for (char** entry = environ; *entry; ++entry) entries.emplace_back(*entry);
  std::vector<char*> environment;
  for (std::string& entry : entries) environment.push_back(entry.data());
  environment.push_back(nullptr);

  int fromChild[2];
  int errFromChild[2];
  if (pipe(fromChild) != 0 || pipe(errFromChild) != 0) {
    ADD_FAILURE() << "no pipes";
    return run;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errFromChild[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  posix_spawn_file_actions_addclose(&actions, errFromChild[0]);
  const std::string cli = std::string(ORVANTA_BIN_DIR) + "/orvanta-cli";
  char* argv[] = {const_cast<char*>(cli.c_str()), const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  const int spawned = posix_spawn(&child, cli.c_str(), &actions, nullptr, argv, environment.data());
  posix_spawn_file_actions_destroy(&actions);
  close(fromChild[1]);
  close(errFromChild[1]);
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << cli;
    return run;
  }
  const std::string waitMessage = " нажмите OK для продолжения\n";
  bool open = true;
  for (int round = 0; open && round < 400; ++round) {
    if (run.errors.find(waitMessage) == 0) kill(child, SIGINT);
    pollfd ready{errFromChild[0], POLLIN, 0};
    if (poll(&ready, 1, 50) <= 0) continue;
    char buffer[512];
    const ssize_t n = read(errFromChild[0], buffer, sizeof buffer);
    if (n <= 0) open = false;
    else run.errors.append(buffer, static_cast<size_t>(n));
  }
  if (open) kill(child, SIGKILL);  // a run that cannot be stopped must not hang the test
  run.ended = !open;
  close(errFromChild[0]);
  for (char buffer[512];;) {
    const ssize_t n = read(fromChild[0], buffer, sizeof buffer);
    if (n <= 0) break;
    run.output.append(buffer, static_cast<size_t>(n));
  }
  close(fromChild[0]);
  waitpid(child, &run.status, 0);
  unlink(program.c_str());
  if (run.errors.find(waitMessage) == 0) run.errors.erase(0, waitMessage.size());
  return run;
}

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

TEST(CliInterrupt, SigintStopsAProgramRunWhichSaysSoAndExits1) {
  // WAIT writes to the error stream at once (the output stream of a pipe is
  // buffered): from then on the run is under way.
  const StoppedRun run = RunProgramStopped("WAIT\nWHILE 1 = 1\nWEND\n", {});
  EXPECT_TRUE(run.ended) << run.errors;
  EXPECT_NE(run.output.find("Код ошибки :       40;Вычисления прерваны пользователем\n"),
            std::string::npos) << run.output;
  // The line for tools names the program and a line of the loop.
  const std::string tail = ": ошибка 40: Вычисления прерваны пользователем\n";
  EXPECT_TRUE(run.errors == run.program + ":2" + tail || run.errors == run.program + ":3" + tail) << run.errors;
  ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
  EXPECT_EQ(WEXITSTATUS(run.status), 1);
}

TEST(CliInterrupt, SigintEndsTheWaitOfInputOnAPipeAtOnce) {
  signal(SIGPIPE, SIG_IGN);
  const std::string program =
      ::testing::TempDir() + "orvanta_input_wait_" + std::to_string(getpid()) + ".bas";
  {
    const std::string text = "WAIT\nINPUT \"Value\"; X\nPRINT \"after\"; X\n";
    const int file = open(program.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(write(file, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(file);
  }
  // Standard input is a pipe that stays open and brings nothing: INPUT waits.
  int toChild[2];
  int fromChild[2];
  int errFromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  ASSERT_EQ(pipe(errFromChild), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, errFromChild[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, toChild[1]);
  posix_spawn_file_actions_addclose(&actions, fromChild[0]);
  posix_spawn_file_actions_addclose(&actions, errFromChild[0]);
  const std::string cli = std::string(ORVANTA_BIN_DIR) + "/orvanta-cli";
  char* argv[] = {const_cast<char*>(cli.c_str()), const_cast<char*>(program.c_str()), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, cli.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  close(toChild[0]);
  close(fromChild[1]);
  close(errFromChild[1]);

  // Ctrl-C once the run is under way, repeated until the program ends; the pipe is
  // closed only afterwards, so its end cannot be what ends the wait.
  const std::string waitMessage = " нажмите OK для продолжения\n";
  std::string errors;
  bool open = true;
  for (int round = 0; open && round < 400; ++round) {
    if (errors.find(waitMessage) == 0) kill(child, SIGINT);
    pollfd ready{errFromChild[0], POLLIN, 0};
    if (poll(&ready, 1, 50) <= 0) continue;
    char buffer[512];
    const ssize_t n = read(errFromChild[0], buffer, sizeof buffer);
    if (n <= 0) open = false;
    else errors.append(buffer, static_cast<size_t>(n));
  }
  if (open) kill(child, SIGKILL);  // a wait that cannot be ended must not hang the test
  close(errFromChild[0]);
  close(toChild[1]);
  std::string output;
  for (char buffer[512];;) {
    const ssize_t n = read(fromChild[0], buffer, sizeof buffer);
    if (n <= 0) break;
    output.append(buffer, static_cast<size_t>(n));
  }
  close(fromChild[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  unlink(program.c_str());

  EXPECT_FALSE(open) << "the wait did not end: " << errors;
  EXPECT_NE(output.find("Код ошибки :       40;Вычисления прерваны пользователем\n"
                        "Строка :        3 : INPUT \"Value\";X\n"),
            std::string::npos)
      << output;
  EXPECT_EQ(output.find("after"), std::string::npos) << output;
  // The report names the INPUT's line.
  EXPECT_EQ(errors, waitMessage + program + ":2: ошибка 40: Вычисления прерваны пользователем\n");
  ASSERT_TRUE(WIFEXITED(status)) << output;
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(CliInterrupt, SigintInAFunctionEndsTheCallingStatementAndNamesItsLine) {
  // The function loops for ever; the statement that called it must not finish. The
  // signals start at the function's WAIT: a stop before the call would land in the
  // rows of the program.
  const std::string text =
      "FUNCTION F(A)\nWAIT\nK = 0\nWHILE 1 = 1\nK = K + 1\nWEND\nF = A\nEND FUNCTION\n"
      "X = F(3) + 100: PRINT \"tail\"; X\nPRINT \"after\"\n";
  for (const char* path : {"ORVANTA_NO_COMPILE=", "ORVANTA_NO_COMPILE=1"}) {
    SCOPED_TRACE(path);
    const StoppedRun run = RunProgramStopped(text, {path});
    EXPECT_TRUE(run.ended) << run.errors;
    EXPECT_NE(run.output.find("Код ошибки :       40;Вычисления прерваны пользователем\n"
                              "Строка :       10 : X=F(3)+100\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("tail"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("after"), std::string::npos) << run.output;
    // The line for tools names the caller's line of the file, not the one after it.
    EXPECT_NE(run.errors.find(":9: ошибка 40: Вычисления прерваны пользователем\n"), std::string::npos)
        << run.errors;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.output;
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
  }
}

}  // namespace
