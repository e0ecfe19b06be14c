#pragma once
// The interpreter's host on a console. Output goes to the output stream as UTF-8;
// message boxes and questions go to the error stream. On a terminal the host shows
// prompts, waits at message boxes and asks questions; on a pipe it never waits, QUIT
// is confirmed, and the output stream carries exactly what the interpreter writes.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_log.h"
#include "cli/console_output.h"
#include "cli/line_source.h"
#include "interpreter/host.h"

namespace orvanta {

class ConsoleHost : public Host {
 public:
  // input gives INPUT answers and the replies to message boxes and questions;
  // terminal says whether a user sits at a terminal.
  ConsoleHost(std::ostream& out, std::ostream& err, LineSource& input, bool terminal);

  bool IsTerminal() const { return terminal_; }
  ConsoleOutput& Output() { return output_; }

  // The interpreter's Stop flag: set when an interruption is noticed.
  void BindStopFlag(bool* stopFlag) { stopFlag_ = stopFlag; }
  // Answers whether the user has interrupted (Ctrl-C) since it was last asked.
  void SetInterruptCheck(std::function<bool()> check) { interruptCheck_ = std::move(check); }
  // Run by a confirmed QUIT, after TerminationRequested has become true; the console
  // ends the process there.
  void SetTerminateAction(std::function<void()> action) { terminateAction_ = std::move(action); }
  bool TerminationRequested() const { return terminationRequested_; }
  // Forgets a Ctrl-C that came while no command ran.
  void DiscardInterrupt() {
    if (interruptCheck_) interruptCheck_();
  }

  // Run after a program run that was stopped (Ctrl-C), while its state is still
  // there; the console reports error 40 there.
  void SetRunStoppedAction(std::function<void()> action) { runStoppedAction_ = std::move(action); }
  // Errors reported since the start.
  int ErrorsReported() const { return errorsReported_; }

  // A command handed to the interpreter, as DIARY saves them (Windows-1251).
  void RecordCommand(const Str255& command) { history_.Add(command); }
  const CommandLog& CommandHistory() const { return history_; }

  // ---- Host ----
  void Write(const Str255& text) override;
  void WriteLine(const Str255& text) override;
  int CaretColumn() override;
  int CaretRow() override;
  void ClearScreen(bool calculatorDialect) override;
  // A terminal is not cleared behind the user's back; only CLS clears it.
  void ClearScreenForStart(bool /*calculatorDialect*/) override {}
  // The end-of-run message belongs to the desktop's dialog; here the run just ends.
  void ShowEndOfRunMessage() override {}
  void AfterProgramRun() override;
  // One line on the error stream, in the form editors and build tools read:
  // "FILE:LINE: ошибка N: message", "orvanta: ошибка N: message" in the calculator.
  void ErrorReported(const SourcePosition& where, int number, const Str255& message) override;
  std::string InputLine(const Str255& prompt) override;
  bool InputEnded() const override { return inputEnded_; }
  void ShowMessageBox(const Str255& text) override;
  bool ConfirmDialog(const Str255& text) override;
  bool InputDialog(const Str255& caption, const Str255& prompt, Str255& value) override;
  void SaveDiary(const Str255& argument) override;
  void ShowAbout() override;
  void ProcessPendingEvents() override;
  void Beep() override;
  void StartProgram(const Str255& commandLine) override;
  void Terminate() override;

 private:
  // A text of the engine on the error stream, with a line end.
  void Notify(const Str255& text);
  // Reads a reply on the terminal; false at the end of input or on Ctrl-C.
  bool ReadReply(std::string_view promptUtf8, std::string& reply);

  std::ostream& err_;
  LineSource& input_;
  bool terminal_;
  ConsoleOutput output_;
  bool* stopFlag_ = nullptr;
  std::function<bool()> interruptCheck_;
  std::function<void()> terminateAction_;
  bool terminationRequested_ = false;
  std::function<void()> runStoppedAction_;
  int errorsReported_ = 0;
  CommandLog history_;
  bool inputEnded_ = false;  // the last InputLine found the end of the input
};

}  // namespace orvanta
