#pragma once
// The interpreter's host on the desktop. Text goes to the current output control (the
// command window, or the output window's text area while a program runs into it);
// questions go to dialogs; graphics go to the graph window.
//
// Text written during a run is collected and handed to the control whenever the
// window system gets its turn (at most every 10 ms), before every dialog and when the
// owner calls Flush after a command, so that long outputs cost one append per batch
// and yet appear while the program runs.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/host.h"

namespace orvanta {

class CommandProgressForm;
class GraphLink;
class OutputControl;
class UserDialogs;

class QtHost : public Host {
 public:
  // How often pending window events are processed during a run.
  static constexpr qint64 kEventIntervalNs = 10'000'000;
  // Statements between two readings of the clock that decides it.
  static constexpr int kStatementsPerClockReading = 256;

  explicit QtHost(UserDialogs& dialogs);
  ~QtHost() override;

  // ---- Wiring -------------------------------------------------------------------
  // The window that owns dialogs and progress windows.
  void SetDialogParent(QWidget* parent) { dialogParent_ = parent; }
  // Where text goes; null discards it. Pending text goes to the old control first.
  void SetOutputControl(OutputControl* control);
  // The control holding the program text of the editor.
  void SetSourceControl(OutputControl* control) { source_ = control; }
  void SetGraphLink(GraphLink* graph) { graph_ = graph; }
  // The commands DIARY saves, whole (Windows-1251): a command refused as too long is
  // saved as typed, so that replaying the diary refuses it again instead of running
  // what its cut would leave.
  void SetHistorySupplier(std::function<std::vector<std::string>()> supplier) {
    historySupplier_ = std::move(supplier);
  }
  // Run by a confirmed QUIT.
  void SetTerminateAction(std::function<void()> action) { terminateAction_ = std::move(action); }
  // Shows the run position the interpreter reports (null: shown nowhere).
  void SetRunPositionAction(std::function<void(const Str255& text)> action) {
    runPositionAction_ = std::move(action);
  }
  // Told of every error reported, after its report.
  void SetErrorAction(std::function<void(const SourcePosition& where, int number)> action) {
    errorAction_ = std::move(action);
  }

  // Hands pending text to the output control.
  void Flush();

  // ---- Host ---------------------------------------------------------------------
  void Write(const Str255& text) override;
  void WriteLine(const Str255& text) override;
  void ErrorReported(const SourcePosition& where, int number, const Str255& message) override;
  void ShowRunPosition(const Str255& text) override {
    if (runPositionAction_) runPositionAction_(text);
  }
  int CaretColumn() override;
  int CaretRow() override;
  void ClearScreen(bool calculatorDialect) override;
  std::string InputLine(const Str255& prompt) override;
  void ShowMessageBox(const Str255& text) override;
  bool ConfirmDialog(const Str255& text) override;
  bool InputDialog(const Str255& caption, const Str255& prompt, Str255& value) override;
  void SaveDiary(const Str255& argument) override;
  void ShowAbout() override;
  std::vector<Str255> SourceLines() override;
  std::vector<std::string> WholeSourceLines() override;
  void ReplaceOutputText(const std::vector<Str255>& lines) override;
  std::unique_ptr<CommandProgress> CreateCommandProgress(bool* stopFlag) override;
  std::unique_ptr<PlotProgress> CreatePlotProgress(bool* stopFlag) override;
  void ProcessPendingEvents() override;
  void Beep() override;
  void StartProgram(const Str255& commandLine) override;
  void Terminate() override;
  GraphicsSurface* Graphics() override;
  void ShowGraphWindow() override;
  void LockGraphics() override;
  void UnlockGraphics() override;
  void RefreshGraphics() override;
  void FocusGraphWindow() override;
  void SetGraphCommand(const Str255& text) override;

  // The progress window of the running command, for tests.
  CommandProgressForm* ActiveCommandProgress() const { return activeProgress_; }
  void ForgetCommandProgress(CommandProgressForm* form);

 private:
  // The caret of the output as it will be once the pending text is appended: line
  // and column from 0.
  void PendingCaret(int& line, int& column);
  void AppendPending(std::string_view text);
  void ClearPending();
  // Lets the window system work now.
  void RunEvents();

  UserDialogs& dialogs_;
  QPointer<QWidget> dialogParent_;
  OutputControl* output_ = nullptr;
  OutputControl* source_ = nullptr;
  GraphLink* graph_ = nullptr;
  std::function<std::vector<std::string>()> historySupplier_;
  std::function<void()> terminateAction_;
  std::function<void(const SourcePosition& where, int number)> errorAction_;
  std::function<void(const Str255& text)> runPositionAction_;
  std::string pending_;  // Windows-1251, CR LF line ends
  int pendingLineEnds_ = 0;
  size_t pendingAfterLastEnd_ = 0;
  bool pendingEndsWithCr_ = false;
  qint64 lastEvents_ = 0;
  int statementsToClockReading_ = 0;
  CommandProgressForm* activeProgress_ = nullptr;
  // The control's caret, as last asked.
  bool caretKnown_ = false;
  int controlCaretLine_ = 0;
  int controlCaretColumn_ = 0;
};

// Engine texts for Qt widgets and back; CR LF becomes "\n" and back.
QString EngineTextToQString(const Str255& text);
Str255 QStringToEngineText(const QString& text);

}  // namespace orvanta
