// The PLOT statement: its argument list taken apart into the plot state, with its
// errors, and the drawing started; the redraws and view changes of the graph window.

#include "engine/number_text.h"
#include "engine/operator_codes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/plot_interpreter_callbacks.h"
#include "plot/null_graphics_surface.h"
#include "plot/plotter.h"

namespace orvanta {

namespace {

// One range argument, "name=low..high", taken apart.
struct RangeArgument {
  Str255 name;
  Str255 low;
  Str255 high;
};

// Splits at the first "=" and the first range code; false when either is missing.
bool SplitRange(const Str255& field, RangeArgument& range, int& equals, int& dots) {
  equals = Pos('=', field);
  dots = Pos(static_cast<char>(kRangeCode), field);
  if (equals == 0 || dots == 0) return false;
  range.name = TrimSpaces(Copy(field, 1, equals - 1));
  range.low = Copy(field, equals + 1, dots - equals - 1);
  range.high = CopyFrom(field, dots + 1);
  return true;
}

// The item list without the parentheses around it, when one pair encloses it all.
Str255 UnwrapItemList(const Str255& field) {
  Str255 list = TrimSpaces(field);
  if (list.Length() <= 1 || list[1] != '(') return list;
  int depth = 0;
  for (int i = 1; i <= list.Length(); ++i) {
    if (list[i] == '(') ++depth;
    if (list[i] == ')' && --depth == 0) {
      return i == list.Length() ? Copy(list, 2, list.Length() - 2) : list;
    }
  }
  return list;
}

// The argument text as the user wrote it: the range code back as "..".
Str255 WrittenForm(const Str255& text) {
  return ReplaceAll(text, Str255::Of(kRangeCode), "..");
}

}  // namespace

GraphicsSurface& Interpreter::PlotSurface() {
  static NullGraphicsSurface nowhere;
  GraphicsSurface* surface = host_->Graphics();
  return surface ? *surface : nowhere;
}

void Interpreter::PlotStatement(Str255& arguments) {
  Graph.ClearItems();
  host_->SetGraphCommand("plot" + WrittenForm(arguments));
  host_->ShowGraphWindow();
  host_->LockGraphics();
  GraphicsSurface& surface = PlotSurface();
  // White pen and brush: the whole picture becomes background.
  surface.SetColor(15);
  surface.Rectangle(0, 0, surface.GraphWidth(), surface.GraphHeight());

  InterpreterPlotCallbacks callbacks(*this, Variables);
  PlotState& s = Graph;
  s.stems = false;
  s.PlotFailed = false;
  Graph.GraphOutputActive = true;

  // Evaluates both ends of a range; false after an error.
  auto evaluateEnds = [&](const RangeArgument& range, double& low, double& high) {
    for (const Str255* end : {&range.low, &range.high}) {
      if (!SyntaxAccepts(*end, SyntaxMode::kExpression)) {
        RaiseError(ErrBadExpression);
        return false;
      }
      const Str255 value = Evaluate(*end);
      if (ErrorFlag) return false;
      (end == &range.low ? low : high) = TextToNumber(value);
    }
    return true;
  };

  bool failed = true;
  do {
    // The list inside the parentheses.
    const Str255 list = Copy(arguments, 2, arguments.Length() - 2);

    RangeArgument xRange;
    int equals = 0, dots = 0;
    const Str255 second = NthListItem(list, 2);
    if (!SplitRange(second, xRange, equals, dots) || equals == 1 || dots < 4) {
      RaiseError(ErrPlotBoundsUnclear);
      break;
    }
    s.xName = xRange.name;
    callbacks.DeclarePlotVariable(s.xName);
    if (ErrorFlag) break;
    double x1 = 0, x2 = 0;
    if (!evaluateEnds(xRange, x1, x2)) break;

    RangeArgument yRange;
    const Str255 third = NthListItem(list, 3);
    if (third.Empty() || !SplitRange(third, yRange, equals, dots)) {
      RaiseError(ErrPlotBoundsUnclear);
      break;
    }
    s.yName = yRange.name;
    double y1 = 0, y2 = 0;
    if (!evaluateEnds(yRange, y1, y2)) break;

    // "Not below" also refuses an end that is not a number.
    if (!(x1 < x2) || !(y1 < y2)) {
      RaiseError(ErrPlotBounds);
      break;
    }
    s.xIndex = FindVariable(s.xName);

    const Str255 items = UnwrapItemList(NthListItem(list, 1));
    const int count = ListItemCount(items);
    bool anyAccepted = false;
    for (int n = 1; n <= count && n <= PlotState::kMaxItems; ++n) {
      const Str255 item = TrimSpaces(NthListItem(items, n));
      PlotItemKind kind = PlotItemKind::kRefused;
      if (!item.Empty() && SyntaxAccepts(item, SyntaxMode::kExpression)) {
        kind = PlotItemKind::kFormula;
      } else if (ArrayIndexOf(FindCallable(item)) != 0) {
        kind = PlotItemKind::kArray;
      }
      s.AddItem(item, kind);
      anyAccepted = anyAccepted || kind != PlotItemKind::kRefused;
    }

    const Str255 option = TrimSpaces(UpperCase866(NthListItem(list, 4)));
    s.polar = Pos(Str255("POLAR"), option) != 0;
    s.stems = option == "NOLINE";

    // The command's progress window, if it is shown, makes way for the plot's.
    const bool progressShown = Command.StatementCount >= 10;
    SetCommandProgressVisible(false);
    if (anyAccepted) Plotter(s, surface, callbacks).SetUpPlot(x1, x2, y1, y2);
    Graph.GraphOutputActive = false;
    if (progressShown) SetCommandProgressVisible(true);
    failed = ErrorFlag;
  } while (false);

  Graph.GraphOutputActive = false;
  if (failed) s.PlotFailed = true;
  host_->UnlockGraphics();
}

// A redraw of the graph window is an action of its own: an error left by the last
// command (error 40 after Stop stays set until the next one) must not keep it blank.
void Interpreter::Replot() {
  if (RunOnDeepStack([&] { Replot(); })) return;  // user calls recurse deeply
  SelectOwnDialect();
  ErrorFlag = false;
  InterpreterPlotCallbacks callbacks(*this, Variables);
  Plotter(Graph, PlotSurface(), callbacks).Replot();
}

void Interpreter::ChangeGraphView(GraphViewChange change) {
  if (RunOnDeepStack([&] { ChangeGraphView(change); })) return;  // user calls recurse deeply
  SelectOwnDialect();
  ErrorFlag = false;
  InterpreterPlotCallbacks callbacks(*this, Variables);
  Plotter(Graph, PlotSurface(), callbacks).Change(change);
}

}  // namespace orvanta
