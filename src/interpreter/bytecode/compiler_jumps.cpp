// GOTO inside a compiled loop. A GOTO row is first compiled as a text row (the
// dispatcher's JumpTo sets the current row and closes the blocks it leaves, and the
// machine leaves there). When its target row lies in the same loop, starts a
// statement and stands in exactly the blocks the jump leaves open, the jump is made
// by the machine instead: the blocks it leaves exist only as the layout of the ops.

#include <vector>

#include "interpreter/bytecode/compiler_parts.h"
#include "interpreter/bytecode/seam.h"

namespace orvanta::bytecode {

namespace {

bool SameBlock(const OpenBlock& a, const OpenBlock& b) {
  return a.state == b.state && a.loopRow == b.loopRow && a.selectTemp == b.selectTemp &&
         a.selectText == b.selectText;
}

}  // namespace

void ResolveGotos(Interpreter& in, Chunk& chunk, const std::vector<int>& gotos, const std::vector<int>& rowStarts) {
  const JumpTable& jumps = Seam::Program(in).Jumps;
  for (int op : gotos) {
    const int row = chunk.rows[static_cast<size_t>(op)];
    const std::vector<JumpTarget>* targets = jumps.TargetsOf(row);
    if (targets == nullptr || targets->size() != 1) continue;
    const JumpTarget& target = targets->front();
    if (target.row < chunk.firstRow || target.row > chunk.lastRow) continue;
    const int start = rowStarts[static_cast<size_t>(target.row - chunk.firstRow)];
    if (start < 0) continue;
    const std::vector<OpenBlock>& from = chunk.BlocksAt(row);
    const std::vector<OpenBlock>& to = chunk.BlocksAt(target.row);
    if (static_cast<int>(from.size()) - target.leaves != static_cast<int>(to.size())) continue;
    bool same = true;
    for (size_t k = 0; k < to.size() && same; ++k) same = SameBlock(from[k], to[k]);
    if (!same) continue;
    chunk.code[static_cast<size_t>(op)] = Ins{Op::JUMP, static_cast<uint16_t>(start)};
  }
}

}  // namespace orvanta::bytecode
