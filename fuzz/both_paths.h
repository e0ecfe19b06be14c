#pragma once
// One input run twice in one process, with compiling on and with it off (the text
// path, the reference), each in a new interpreter, and the two outputs compared. A
// run the statement budget stopped is not compared: the two ways look at the host's
// events at different moments, so a budget ends them at different points.

#include <string>
#include <string_view>
#include <vector>

#include "fuzz_session.h"

namespace orvanta::fuzz {

struct PathRun {
  std::string output;
  bool stoppedByBudget = false;
  std::vector<int> errors;  // the numbers of the errors reported, in order
};

// A program (its lines, run as the editor's text) or a calculator session (the
// commands typed one after the other).
PathRun RunOnePath(bool compiled, bool calculator, const std::vector<std::string_view>& lines,
                   int budget = kStatementBudget);

struct PathComparison {
  bool compared = false;  // false when the budget stopped the reference run
  bool same = true;
  PathRun reference;
  PathRun compiled;
};

PathComparison CompareBothPaths(bool calculator, const std::vector<std::string_view>& lines,
                                int budget = kStatementBudget);

}  // namespace orvanta::fuzz
