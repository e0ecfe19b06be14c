#pragma once
// The one way the interpreter reaches the outside world: text output and input,
// dialogs, the progress windows, the program text of the editor, pending window
// events and the graph picture. The desktop binds it to its windows, the console
// to the terminal, the tests to a recorder.
//
// Every text crosses this interface in Windows-1251. The interpreter converts its
// DOS-coded messages before they get here.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/str255.h"
#include "interpreter/source_position.h"

namespace orvanta {

class GraphicsSurface;

// The small always-on-top "Вычисления" window of one calculator command: current
// line, number of stored lines, error count, a progress bar and a Stop button. It is
// created hidden; the interpreter shows it from the 10th statement on. Its Stop button
// sets the flag it was created with.
class CommandProgress {
 public:
  virtual ~CommandProgress() = default;
  virtual void SetVisible(bool visible) = 0;
  virtual void ShowCurrentLine(int line) = 0;
  virtual void ShowTotalLines(int lines) = 0;
  virtual void ShowErrorCount(int errors) = 0;
  // The bar: minimum, maximum and position, as the interpreter keeps them.
  virtual void ShowBar(int minimum, int maximum, int position) = 0;
};

// The "Построение графика" window of one redraw of the graph: a label, a progress
// bar and a Stop button that sets the flag it was created with.
class PlotProgress {
 public:
  virtual ~PlotProgress() = default;
  virtual void SetLabel(const Str255& text) = 0;
  virtual void ShowBar(int minimum, int maximum, int position) = 0;
  // Repaints the window now (the plotter calls it every 32 samples).
  virtual void Refresh() {}
};

class Host {
 public:
  virtual ~Host() = default;

  // --- Text output -------------------------------------------------------------
  // Appends text to the output without a line end, and scrolls to the end.
  virtual void Write(const Str255& text) = 0;
  // A text of any length, written in pieces of 255 bytes.
  void WriteWhole(std::string_view text);
  // Appends text and a line end, and scrolls to the end.
  virtual void WriteLine(const Str255& text) = 0;
  // A message of the engine, already converted from the DOS code page: appended
  // without (WriteDosText) or with (WriteDosLine) a line end, without scrolling.
  virtual void WriteDosText(const Str255& text) { Write(text); }
  virtual void WriteDosLine(const Str255& text) { WriteLine(text); }
  // Messages and error reports. While a plot is drawn (graphActive) they are painted
  // on the graph: 60 blanks at (20, 20), then the text at (20, 20); otherwise they
  // are written like Write and WriteLine. A host without a graph writes them always.
  virtual void WriteMessage(const Str255& text, bool graphActive);
  virtual void WriteMessageLine(const Str255& text, bool graphActive);
  // Output caret, 1-based. CaretRow answers 2 for the first two lines (a line
  // index 0 or 1 gives 2, index 2 gives 3).
  virtual int CaretColumn() = 0;
  virtual int CaretRow() = 0;
  // CLS. In the calculator the command window is emptied and made ready for input;
  // otherwise the output control is cleared.
  virtual void ClearScreen(bool calculatorDialect) = 0;
  // The clearing that starts a calculator document and a program run (not CLS).
  virtual void ClearScreenForStart(bool calculatorDialect) { ClearScreen(calculatorDialect); }
  virtual void SetTextColor(int /*colour*/) {}
  virtual void MoveCaret(int /*column*/, int /*row*/) {}

  // --- Input and dialogs ------------------------------------------------------
  // INPUT: asks for one line (caption " Input ", the prompt, empty default), echoes
  // the answer with WriteWhole and returns it in Windows-1251, whole (a text takes
  // up to 32,767 bytes of it); a cancelled dialog gives the empty text.
  virtual std::string InputLine(const Str255& prompt) = 0;
  // Whether the last InputLine came back without an answer because the input has
  // ended (the console's pipe or file has run out, Ctrl-D on a terminal): INPUT
  // then ends the run with an error. A cancelled dialog is no end: its answer is
  // the empty one.
  virtual bool InputEnded() const { return false; }
  // A plain message box with an OK button.
  virtual void ShowMessageBox(const Str255& text) = 0;
  // Yes/No question; true for Yes.
  virtual bool ConfirmDialog(const Str255& text) = 0;
  // An input box with caption, prompt and default text. False when cancelled;
  // otherwise value holds the answer.
  virtual bool InputDialog(const Str255& caption, const Str255& prompt, Str255& value) = 0;
  // WAIT: a message box " нажмите OK для продолжения".
  virtual void WaitForUser();
  // DIARY "file": saves the command history.
  virtual void SaveDiary(const Str255& /*argument*/) {}
  // ABOUT.
  virtual void ShowAbout() {}

  // --- Around program runs ----------------------------------------------------
  virtual void BeforeProgramLoad() {}
  virtual void AfterProgramRun() {}
  virtual void AfterRunMessage() {}
  // The message box at the end of a program run, "Press any key to continue".
  virtual void ShowEndOfRunMessage();
  // The lines of the program text in the editor (the source control).
  virtual std::vector<Str255> SourceLines() { return {}; }
  // The same lines whole, however long (Windows-1251): the program load refuses a
  // line its cut to 255 characters would damage. By default those of SourceLines.
  virtual std::vector<std::string> WholeSourceLines();
  // Replaces the text of the output control by these lines (the re-indented program).
  virtual void ReplaceOutputText(const std::vector<Str255>& /*lines*/) {}

  // --- Errors -----------------------------------------------------------------
  // Every error report, once more for tools: where it happened (in a program run
  // the source file and line, in the calculator no file), the error number and its
  // message (Windows-1251, as the report shows it).
  virtual void ErrorReported(const SourcePosition& /*where*/, int /*number*/,
                             const Str255& /*message*/) {}
  // With the position shown (OPTION, the desktop's setting): the file and line of
  // the statement about to run, for a status bar.
  virtual void ShowRunPosition(const Str255& /*text*/) {}

  // --- Progress and events ----------------------------------------------------
  // A new progress window for one command or one redraw; its Stop button sets
  // *stopFlag. A host without such windows answers null.
  virtual std::unique_ptr<CommandProgress> CreateCommandProgress(bool* /*stopFlag*/) {
    return nullptr;
  }
  virtual std::unique_ptr<PlotProgress> CreatePlotProgress(bool* /*stopFlag*/) { return nullptr; }
  // Lets the window system handle pending messages (repaints, a click on Stop).
  virtual void ProcessPendingEvents() {}

  // --- Platform ---------------------------------------------------------------
  virtual void Beep() {}
  // EXEC and SHELL: starts a command line with its window shown, without waiting.
  virtual void StartProgram(const Str255& /*commandLine*/) {}
  // After a confirmed QUIT: release the graph picture and end the application.
  virtual void Terminate() {}

  // --- Graph ------------------------------------------------------------------
  // The picture of the graph window; null when there is none.
  virtual GraphicsSurface* Graphics() { return nullptr; }
  // PLOT: shows the graph window and gives it the focus.
  virtual void ShowGraphWindow() {}
  // Around one PLOT: the drawing surface is locked while it draws.
  virtual void LockGraphics() {}
  virtual void UnlockGraphics() {}
  // Shows what has been drawn so far.
  virtual void RefreshGraphics() {}
  // Gives the graph window the focus when it is visible.
  virtual void FocusGraphWindow() {}
  // The graph window's command text: "plot" followed by the PLOT arguments.
  virtual void SetGraphCommand(const Str255& /*text*/) {}
};

}  // namespace orvanta
