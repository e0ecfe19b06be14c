#pragma once
// A generated input run both ways (both_paths.h); what differed, as a report that
// shows the input and the two outputs.

#include <string>
#include <vector>

#include "choices.h"

namespace orvanta::fuzz {

// Statements a generated input may run: more than a fuzz input gets, since every
// generated loop ends.
inline constexpr int kGeneratedBudget = 40000;

struct Difference {
  bool found = false;
  bool compared = false;  // false when the budget stopped the run
  std::string report;
  std::vector<int> errors;  // reported on the text path
};

// Whether an error says the generator wrote what the dialect does not accept (a
// syntax error, a line too long, a block or jump refused, an unknown SUB), rather
// than that the values led to it (a division by zero, a subscript out of range).
bool MeansAnInvalidText(int error);

Difference GenerateAndCompare(Choices& choices);

}  // namespace orvanta::fuzz
