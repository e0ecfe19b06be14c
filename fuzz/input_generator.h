#pragma once
// A generator of random valid programs and calculator sessions: loops of every kind,
// one-line and block IFs, SELECT CASE, procedures (recursion included), texts,
// arrays, and GOTO, GOSUB and ON in line-number programs. Every loop is bounded by a
// counter of its own, so a generated text ends; it may still stop at an error the
// values lead to (a division by zero, a subscript out of range), which is output
// too. The decisions come from Choices: the same decisions give the same text.

#include <string>
#include <vector>

#include "choices.h"

namespace orvanta::fuzz {

struct GeneratedInput {
  bool calculator = false;
  std::vector<std::string> lines;  // the program's lines, or the commands typed

  // As the compiled-path fuzz target reads an input: a session's first line is
  // "'calculator".
  std::string Text() const;
};

GeneratedInput GenerateInput(Choices& choices);

}  // namespace orvanta::fuzz
