#pragma once
// What drawing a plot needs from the interpreter: the plotting variable, formulas
// evaluated at a value, array bounds and elements, grid labels in the output format,
// the error and Stop flags, and the host's progress window, picture refresh and
// pending window messages. One object serves one PLOT or one redraw.

#include <memory>

#include "interpreter/block_stack.h"
#include "interpreter/host.h"
#include "plot/plot_callbacks.h"

namespace orvanta {

class Interpreter;
struct VariableTable;

class InterpreterPlotCallbacks : public PlotCallbacks {
 public:
  // variables: the interpreter's, where the plotting variable is found and set.
  InterpreterPlotCallbacks(Interpreter& interpreter, VariableTable& variables);
  ~InterpreterPlotCallbacks() override;

  // The plotting variable is declared as SHARED x would declare it at the top
  // level, except that a variable of that name already in the current frame is
  // used again (each redraw would otherwise add one). Answers its index; 0 when the
  // name declares no variable, or after an error.
  int DeclarePlotVariable(const Str255& name) override;
  double EvaluateAt(int variableIndex, const Str255& text, double x) override;
  bool ArrayBounds(const Str255& name, int& low, int& high) override;
  double ArrayElement(const Str255& name, int index) override;
  Str255 FormatNumber(double value) override;
  bool ErrorRaised() override;
  bool StopRequested() override;
  void ClearStopRequest() override;
  void WriteOutput(const Str255& text) override;

  void BeginDrawing() override;
  void EndDrawing() override;

  void OpenProgress() override;
  void CloseProgress() override;
  void SetProgressLabel(const Str255& text) override;
  void SetProgressRange(int min, int max, int position) override;
  void SetProgressStep(int step) override;
  void StepProgress() override;
  void RefreshProgress() override;

  void RefreshSurface() override;
  void ProcessMessages() override;
  void FocusGraph() override;

 private:
  // The value of an expression; NAN when it is not a number or after an error.
  double Value(const Str255& expression);
  void ShowBar();

  Interpreter& interpreter_;
  VariableTable& variables_;
  BlockStack savedBlocks_;
  std::unique_ptr<PlotProgress> progress_;
  int barMinimum_ = 0;
  int barMaximum_ = 0;
  int barPosition_ = 0;
  int barStep_ = 1;
};

}  // namespace orvanta
