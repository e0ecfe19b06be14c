#pragma once
// A host that records everything the interpreter does with it and answers its
// questions from queues. Tests drive the interpreter through it; the console host
// may use it for batch runs.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/host.h"

namespace orvanta {

// What a command progress window was told; kept by the host after the window closes.
struct ProgressRecord {
  bool everVisible = false;
  bool visible = false;
  int currentLine = 0;
  int totalLines = 0;
  int errorCount = 0;
  int barMinimum = 0;
  int barMaximum = 0;
  int barPosition = 0;
};

class RecordingHost : public Host {
 public:
  // ---- What was recorded ----
  // Every text written since the start, line ends as "\r\n" (Windows-1251 bytes).
  std::string transcript;
  // The text since the last ClearScreen.
  std::string screen;
  std::vector<Str255> messageBoxes;
  std::vector<Str255> confirmations;  // questions of ConfirmDialog
  std::vector<Str255> inputPrompts;   // prompts of InputLine
  std::vector<int> colours;           // SetTextColor calls
  std::vector<Str255> startedPrograms;
  int clearScreens = 0;
  int beeps = 0;
  int terminations = 0;
  int pendingEventCalls = 0;
  std::vector<Str255> runPositions;  // ShowRunPosition texts
  // Where every error was reported, as the host was told (ErrorReported).
  struct ReportedError {
    SourcePosition where;
    int number = 0;
    Str255 message;
  };
  std::vector<ReportedError> reportedErrors;
  // One record per command progress window created, in order.
  std::vector<ProgressRecord> progressWindows;

  // ---- Answers ----
  std::deque<std::string> inputAnswers;     // InputLine and InputDialog; empty: cancelled
  // InputLine with no answer left finds the end of the input instead.
  bool inputEndsAfterAnswers = false;
  // Called at every InputLine, while the answer is awaited (a test requests a stop
  // there as a Ctrl-C in the console's wait does).
  std::function<void()> onInputLine;
  std::deque<bool> confirmAnswers;     // ConfirmDialog; empty: No
  std::vector<Str255> sourceLines;     // the editor's program text
  // Called at every ProcessPendingEvents, with the Stop flag of the command's
  // progress window (null when there is none).
  std::function<void(bool* stopFlag)> onPendingEvents;
  // The graph picture, if the test gives one.
  GraphicsSurface* graphics = nullptr;

  // ---- Host ----
  void Write(const Str255& text) override;
  void WriteLine(const Str255& text) override;
  int CaretColumn() override;
  int CaretRow() override;
  void ClearScreen(bool calculatorDialect) override;
  void SetTextColor(int colour) override { colours.push_back(colour); }
  std::string InputLine(const Str255& prompt) override;
  bool InputEnded() const override { return inputEnded_; }
  void ShowMessageBox(const Str255& text) override { messageBoxes.push_back(text); }
  bool ConfirmDialog(const Str255& text) override;
  bool InputDialog(const Str255& caption, const Str255& prompt, Str255& value) override;
  std::vector<Str255> SourceLines() override { return sourceLines; }
  std::unique_ptr<CommandProgress> CreateCommandProgress(bool* stopFlag) override;
  void ProcessPendingEvents() override;
  void Beep() override { ++beeps; }
  void StartProgram(const Str255& commandLine) override { startedPrograms.push_back(commandLine); }
  void Terminate() override { ++terminations; }
  void ErrorReported(const SourcePosition& where, int number, const Str255& message) override {
    reportedErrors.push_back({where, number, message});
  }
  GraphicsSurface* Graphics() override { return graphics; }
  void ShowRunPosition(const Str255& text) override { runPositions.push_back(text); }

  // The transcript as UTF-8, for readable test expectations.
  std::string TranscriptUtf8() const;

 private:
  bool* stopFlag_ = nullptr;
  bool inputEnded_ = false;
};

}  // namespace orvanta
