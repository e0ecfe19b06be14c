#include "interpreter/plot_interpreter_callbacks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/char_classes.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/char_set.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Declaration items that begin with one of these are refused with error 28.
constexpr CharSet kRefusedItemStarts = CharSet::Of("~!@$%^&*(){}[]/*-+");

Str255 IndexText(int index) { return LongToStr(index); }

}  // namespace

InterpreterPlotCallbacks::InterpreterPlotCallbacks(Interpreter& interpreter, VariableTable& variables)
    : interpreter_(interpreter), variables_(variables) {}

InterpreterPlotCallbacks::~InterpreterPlotCallbacks() = default;

int InterpreterPlotCallbacks::DeclarePlotVariable(const Str255& name) {
  Interpreter& in = interpreter_;
  if (in.HasError()) return 0;
  const Str255 item = TrimSpaces(name);
  const unsigned char first = item[1];
  if (!IsNameStart(first) || IsTypeWord(UpperCase866(item))) {
    // Not a name: refused when it starts like an operator, passed over otherwise.
    if (kRefusedItemStarts.Contains(first)) in.RaiseError(ErrUseRedim);
    return in.HasError() ? 0 : in.FindVariable(item);
  }
  if (first == '_' && item != Str255(kProcedureMarker)) {
    in.RaiseError(ErrUnderscoreName);
    return 0;
  }
  if (Pos('(', item) != 0) {
    // An array cannot be the plotting variable; nothing is dimensioned.
    in.RaiseError(ErrPlotBoundsUnclear);
    return 0;
  }
  // A variable of this name in the current frame is used again.
  for (int i = variables_.Count; i >= 1; --i) {
    const Str255& entry = variables_.Names[static_cast<size_t>(i)];
    if (entry == item) return i;
    if (entry == Str255(kProcedureMarker)) break;
  }
  const int index = in.AppendVariable(item, 0);
  if (index == 0) in.RaiseError(ErrTooManyVariables);
  return index;
}

double InterpreterPlotCallbacks::Value(const Str255& expression) {
  Interpreter& in = interpreter_;
  if (in.HasError()) return kNotANumber;
  const Str255 text = in.Evaluate(expression);
  if (in.HasError()) return kNotANumber;
  return TextToNumber(text);
}

double InterpreterPlotCallbacks::EvaluateAt(int variableIndex, const Str255& text, double x) {
  // A formula may have run statements that replaced the tables since the index
  // was taken; only a variable that still exists is set.
  if (variableIndex >= 1 && variableIndex <= variables_.Count) {
    variables_.Values[static_cast<size_t>(variableIndex)] = x;
  }
  return Value(text);
}

bool InterpreterPlotCallbacks::ArrayBounds(const Str255& name, int& low, int& high) {
  const double lower = Value("LBOUND(" + name + ",1)");
  const double upper = Value("UBOUND(" + name + ",1)");
  if (!std::isfinite(lower) || !std::isfinite(upper)) return false;
  // Bounds of an array store always fit in 32 bits; anything else is no array.
  constexpr double kLimit = 2147483647.0;
  if (std::fabs(lower) > kLimit || std::fabs(upper) > kLimit) return false;
  low = static_cast<int>(std::trunc(lower));
  high = static_cast<int>(std::trunc(upper));
  return true;
}

double InterpreterPlotCallbacks::ArrayElement(const Str255& name, int index) {
  return Value(name + "(" + IndexText(index) + ")");
}

Str255 InterpreterPlotCallbacks::FormatNumber(double value) {
  return interpreter_.FormatNumber(value);
}

bool InterpreterPlotCallbacks::ErrorRaised() { return interpreter_.HasError(); }

bool InterpreterPlotCallbacks::StopRequested() { return interpreter_.StopRequested(); }

void InterpreterPlotCallbacks::ClearStopRequest() { *interpreter_.StopFlag() = false; }

void InterpreterPlotCallbacks::WriteOutput(const Str255& text) { interpreter_.host().Write(text); }

// The formulas run as top-level statements would, whatever block the PLOT is in.
void InterpreterPlotCallbacks::BeginDrawing() {
  savedBlocks_ = interpreter_.Blocks();
  interpreter_.SetBlocks(BlockStack::TopLevel());
}

void InterpreterPlotCallbacks::EndDrawing() { interpreter_.SetBlocks(savedBlocks_); }

void InterpreterPlotCallbacks::OpenProgress() {
  progress_ = interpreter_.host().CreatePlotProgress(interpreter_.StopFlag());
  barMinimum_ = barMaximum_ = barPosition_ = 0;
  barStep_ = 1;
}

void InterpreterPlotCallbacks::CloseProgress() { progress_.reset(); }

void InterpreterPlotCallbacks::SetProgressLabel(const Str255& text) {
  if (progress_) progress_->SetLabel(text);
}

void InterpreterPlotCallbacks::SetProgressRange(int min, int max, int position) {
  barMinimum_ = min;
  barMaximum_ = max;
  barPosition_ = position;
  ShowBar();
}

void InterpreterPlotCallbacks::SetProgressStep(int step) { barStep_ = step; }

void InterpreterPlotCallbacks::StepProgress() {
  // Like a progress bar, the position stays within the range.
  if (barPosition_ < barMaximum_) barPosition_ = std::min(barPosition_ + barStep_, barMaximum_);
}

void InterpreterPlotCallbacks::RefreshProgress() {
  ShowBar();
  if (progress_) progress_->Refresh();
}

void InterpreterPlotCallbacks::ShowBar() {
  if (progress_) progress_->ShowBar(barMinimum_, barMaximum_, barPosition_);
}

void InterpreterPlotCallbacks::RefreshSurface() { interpreter_.host().RefreshGraphics(); }

void InterpreterPlotCallbacks::ProcessMessages() { interpreter_.host().ProcessPendingEvents(); }

void InterpreterPlotCallbacks::FocusGraph() { interpreter_.host().FocusGraphWindow(); }

}  // namespace orvanta
