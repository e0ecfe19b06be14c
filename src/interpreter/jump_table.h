#pragma once
// Line numbers and labels of a program, and the jumps to them (GOTO, GOSUB, ON ...
// GOTO/GOSUB, IF ... THEN n), resolved once when the program is loaded: a jump at
// run time is a change of the current row and the closing of the blocks it leaves.

#include <string>
#include <unordered_map>
#include <vector>

#include "foundations/str255.h"
#include "interpreter/block_stack.h"

namespace orvanta {

// Highest line number a program line may carry.
inline constexpr long kMaxLineNumber = 65529;

// Where a jump goes: the first row of the target line and how many open blocks
// (loops, IFs, SELECTs) the jump leaves on its way.
struct JumpTarget {
  int row = 0;
  int leaves = 0;
};

// A line number or label met while the program was read.
struct LabelMark {
  Str255 name;       // the number as written without leading zeros, or the label
  int row = 0;       // the first row of its line
  bool isName = false;  // a NAME: label (a SUB called as NAME: is no label)
  bool colon = true;     // written NAME:, not NAME alone on its line
};

// One GOSUB not returned from yet: where RETURN goes on and what was open there.
struct GosubFrame {
  int returnRow = 0;
  BlockStack blocks;
  int returnDepth = 0;
  int callLevel = 0;  // procedure calls open when GOSUB ran
};

struct JumpTable {
  // In the order of the text; labels that turned out to be SUB calls are dropped
  // when the program is resolved.
  std::vector<LabelMark> Marks;
  std::unordered_map<std::string, int> Rows;  // label or number -> first row
  // Per jumping row, its targets in the order written.
  std::unordered_map<int, std::vector<JumpTarget>> Jumps;
  void Clear() {
    Marks.clear();
    Rows.clear();
    Jumps.clear();
  }
  const std::vector<JumpTarget>* TargetsOf(int row) const {
    const auto found = Jumps.find(row);
    return found == Jumps.end() ? nullptr : &found->second;
  }
};

}  // namespace orvanta
