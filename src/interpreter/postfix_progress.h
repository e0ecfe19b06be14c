#pragma once
// Where an evaluation of the postfix list stands: what is still to be read, the
// numbers of the value stack and whether the item at `read` is a result just
// computed.

#include <array>

#include "interpreter/interpreter.h"

namespace orvanta {

struct PostfixProgress {
  int remaining = 0;
  int read = 1;
  int top = 0;
  bool fresh = false;
  double computed = 0;
  std::array<double, kEvaluatorListSize + 1> numbers{};
};

}  // namespace orvanta
