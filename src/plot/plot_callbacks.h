#pragma once
// What drawing a plot needs from the interpreter that owns it: evaluating an item,
// reading arrays, formatting grid labels, the progress window, the Stop flag and the
// processing of pending window messages. The interpreter implements it; tests use a
// fake. Every operation with a body here may be left as it is by a host without a
// progress window.

#include "foundations/str255.h"

namespace orvanta {

class PlotCallbacks {
 public:
  virtual ~PlotCallbacks() = default;

  // Declares the plotting variable as SHARED (so that procedures called from the
  // formula see it) and answers its index in the variable store.
  virtual int DeclarePlotVariable(const Str255& name) = 0;
  // Sets variable `variableIndex` to x and evaluates `text`; a value that is not a
  // number comes back as NAN.
  virtual double EvaluateAt(int variableIndex, const Str255& text, double x) = 0;
  // LBOUND(name, 1) and UBOUND(name, 1); false when they cannot be had.
  virtual bool ArrayBounds(const Str255& name, int& low, int& high) = 0;
  // name(index); NAN when it is not a number.
  virtual double ArrayElement(const Str255& name, int index) = 0;
  // A grid value in the current output format.
  virtual Str255 FormatNumber(double value) = 0;
  // The interpreter's error flag: an error has been reported (and painted).
  virtual bool ErrorRaised() = 0;
  virtual bool StopRequested() = 0;
  virtual void ClearStopRequest() = 0;
  // Text for the text output (not the graph), e.g. the bell at a pan or zoom limit.
  virtual void WriteOutput(const Str255& text) = 0;

  // Around one redraw: the interpreter saves its block stack and runs the drawing
  // as top-level execution, and restores it afterwards.
  virtual void BeginDrawing() {}
  virtual void EndDrawing() {}

  // The progress window of one redraw, with its Stop button.
  virtual void OpenProgress() {}
  virtual void CloseProgress() {}
  virtual void SetProgressLabel(const Str255& /*text*/) {}
  virtual void SetProgressRange(int /*min*/, int /*max*/, int /*position*/) {}
  virtual void SetProgressStep(int /*step*/) {}
  virtual void StepProgress() {}
  virtual void RefreshProgress() {}

  // Shows what has been drawn so far.
  virtual void RefreshSurface() {}
  // Lets the window system handle pending messages (a click on Stop among them).
  virtual void ProcessMessages() {}
  // Gives the graph window the focus when it is visible.
  virtual void FocusGraph() {}
};

}  // namespace orvanta
