/*
 * Answers the plotter's callbacks from canned data and counts what it asks for. A test fills the
 * formulas and arrays before drawing and reads the counters, labels and texts afterwards. Error
 * and stop are plain flags that evaluation can set and the plotter can poll; an error stays set,
 * because no override clears it.
 */
#pragma once
// The interpreter's side of plotting, faked: formulas are C++ functions looked up by
// their text, arrays are vectors with a lower bound, labels use "%g".

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "plot/plot_callbacks.h"
#include "plot/plot_state.h"

namespace orvanta::testing {

struct FakeArray {
  int low = 1;
  std::vector<double> values;
};

class FakePlotCallbacks : public PlotCallbacks {
 public:
  static constexpr int kVariableIndex = 7;

  std::map<std::string, std::function<double(double)>> formulas;
  std::map<std::string, FakeArray> arrays;

  // Stop (or an error) is raised once this many formulas have been evaluated.
  int stopAfterEvaluations = -1;
  // The default -1 never matches, since the count is at least 1 when it is compared. The match is
  // exact, so a stop that has been cleared is not raised again by later evaluations.
  int errorAfterEvaluations = -1;

  int evaluations = 0;
  bool stop = false;
  bool error = false;
  int stopClears = 0;
  int processedMessages = 0;
  int progressOpened = 0;
  int progressClosed = 0;
  int drawingsBegun = 0;
  int drawingsEnded = 0;
  Str255 declaredName;
  std::vector<Str255> output;
  std::vector<Str255> labels;
  std::vector<double> evaluatedAt;

  int DeclarePlotVariable(const Str255& name) override {
    declaredName = name;
    return kVariableIndex;
  }
  // A foreign index gives NaN and is not counted. Otherwise x is recorded before the formula is
  // looked up, so a failed lookup also leaves its entry in evaluatedAt.
  double EvaluateAt(int index, const Str255& text, double x) override {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (index != kVariableIndex) return nan;
    ++evaluations;
    evaluatedAt.push_back(x);
    if (evaluations == stopAfterEvaluations) stop = true;
    if (evaluations == errorAfterEvaluations) error = true;
    auto f = formulas.find(text.ToString());
    if (f == formulas.end()) {
      error = true;
      return nan;
    }
    return f->second(x);
  }
  // Four values from index 1 give the bounds 1 and 4; an empty array gives a high bound one below
  // the low one. For an unknown name the outputs stay untouched.
  bool ArrayBounds(const Str255& name, int& low, int& high) override {
    auto a = arrays.find(name.ToString());
    if (a == arrays.end()) return false;
    low = a->second.low;
    high = a->second.low + static_cast<int>(a->second.values.size()) - 1;
    return true;
  }
  double ArrayElement(const Str255& name, int index) override {
    auto a = arrays.find(name.ToString());
    // An unknown array becomes offset -1 and so shares the error path of an index out of range.
    int at = a == arrays.end() ? -1 : index - a->second.low;
    if (at < 0 || at >= static_cast<int>(a->second.values.size())) {
      error = true;
      return std::numeric_limits<double>::quiet_NaN();
    }
    return a->second.values[static_cast<size_t>(at)];
  }
  Str255 FormatNumber(double value) override {
    char text[64];
    std::snprintf(text, sizeof text, "%g", value);
    return Str255(text);
  }
  bool ErrorRaised() override { return error; }
  bool StopRequested() override { return stop; }
  void ClearStopRequest() override {
    stop = false;
    ++stopClears;
  }
  void WriteOutput(const Str255& text) override { output.push_back(text); }
  void BeginDrawing() override { ++drawingsBegun; }
  void EndDrawing() override { ++drawingsEnded; }
  void OpenProgress() override { ++progressOpened; }
  void CloseProgress() override { ++progressClosed; }
  void SetProgressLabel(const Str255& text) override { labels.push_back(text); }
  void ProcessMessages() override { ++processedMessages; }
};

// The state that PLOT leaves before drawing: names and items.
inline PlotState MakePlotState(const char* xName, const char* yName,
                               std::vector<std::pair<const char*, PlotItemKind>> items,
                               bool polar = false, bool stems = false) {
  // The ranges are not set here; SetUpPlot receives them later.
  PlotState s;
  s.xName = xName;
  s.yName = yName;
  for (auto& [text, kind] : items) s.AddItem(text, kind);
  s.polar = polar;
  s.stems = stems;
  return s;
}

}  // namespace orvanta::testing
