#pragma once
// A generated input run both ways (both_paths.h); what differed, as a report that
// shows the input and the two outputs.

#include <string>

#include "choices.h"

namespace orvanta::fuzz {

// Statements a generated input may run: more than a fuzz input gets, since every
// generated loop ends.
inline constexpr int kGeneratedBudget = 40000;

struct Difference {
  bool found = false;
  bool compared = false;  // false when the budget stopped the run
  std::string report;
};

Difference GenerateAndCompare(Choices& choices);

}  // namespace orvanta::fuzz
