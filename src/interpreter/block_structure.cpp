/*
 * Matches closing words against a stack of open blocks, innermost last, and leaves the stack
 * unchanged whenever it answers a fault.
 */
#include "interpreter/block_structure.h"

namespace orvanta {

BlockFault BlockStructure::Close(BlockKind kind, bool strict, OpenBlock* closed) {
  if (open_.empty()) return strict ? BlockFault::kNotOpen : BlockFault::kNone;
  const OpenBlock& innermost = open_.back();
  // Tested before the kind, so even a matching word is refused until EndLine clears the mark.
  if (innermost.oneLineIf) return BlockFault::kOutsideOneLineIf;
  if (innermost.kind != kind) return BlockFault::kWrongWord;
  // Copied before pop_back, which destroys what innermost refers to.
  if (closed != nullptr) *closed = innermost;
  open_.pop_back();
  return BlockFault::kNone;
}

BlockFault BlockStructure::CloseAtLineEnd(bool strict) {
  if (open_.empty()) return strict ? BlockFault::kNotOpen : BlockFault::kNone;
  if (open_.back().kind != BlockKind::kIf) return BlockFault::kWrongWord;
  open_.pop_back();
  return BlockFault::kNone;
}

void BlockStructure::EndLine() {
  for (OpenBlock& block : open_) block.oneLineIf = false;
}

}  // namespace orvanta
