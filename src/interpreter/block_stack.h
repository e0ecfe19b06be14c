#pragma once
// The block stack: one state for each open block, active calls included, the
// innermost last. A state is a character, and the stack is kept as the text of
// those characters, so that what shows or stores it reads it unchanged. Whether
// the innermost block's statements run is kept with it, worked out at each change.

#include "foundations/str255.h"

namespace orvanta {

enum class BlockState : unsigned char {
  kNone = 0,  // what an empty stack answers for its innermost state
  kDeclarationPass = '0',  // the first pass of a program run: procedures registered
  kTopLevel = '1',
  kIfHeld = '2',
  kIfFailed = '3',
  kElseOfFailedIf = '4',
  kElseOfHeldIf = '5',
  kWhileHeld = '6',
  kWhileFailed = '7',
  kSubBody = '8',
  kSubSkipped = '9',
  kFunctionBody = 'A',
  kFunctionSkipped = 'B',
};

// Open blocks, active calls included, at most.
inline constexpr int kMaxBlockDepth = 255;

class BlockStack {
 public:
  static BlockStack TopLevel() { return BlockStack(BlockState::kTopLevel); }
  static BlockStack DeclarationPass() { return BlockStack(BlockState::kDeclarationPass); }
  BlockStack() = default;

  int Depth() const { return states_.Length(); }
  bool Empty() const { return states_.Empty(); }
  // The state at level 1 (outermost) .. Depth(); kNone outside.
  BlockState At(int level) const { return static_cast<BlockState>(states_[level]); }
  BlockState Innermost() const { return At(Depth()); }
  // Exactly the top level open, or exactly the declaration pass.
  bool IsTopLevel() const { return Depth() == 1 && Innermost() == BlockState::kTopLevel; }
  bool IsDeclarationPass() const {
    return Depth() == 1 && Innermost() == BlockState::kDeclarationPass;
  }
  // Whether the statements of the innermost block run.
  bool IsExecuting() const { return executing_; }
  static bool Executes(BlockState state) {
    switch (state) {
      case BlockState::kTopLevel:
      case BlockState::kIfHeld:
      case BlockState::kElseOfFailedIf:
      case BlockState::kWhileHeld:
      case BlockState::kSubBody:
      case BlockState::kFunctionBody: return true;
      default: return false;
    }
  }

  // False, and nothing pushed, when kMaxBlockDepth blocks are open.
  bool Push(BlockState state) {
    if (Depth() >= kMaxBlockDepth) return false;
    states_ += static_cast<unsigned char>(state);
    executing_ = Executes(state);
    return true;
  }
  // Nothing happens on an empty stack.
  void Pop() { CutTo(Depth() - 1); }
  // Closes the blocks above depth.
  void CutTo(int depth) {
    states_.SetLength(depth < Depth() ? depth : Depth());
    executing_ = Executes(Innermost());
  }
  void Clear() {
    states_.Clear();
    executing_ = false;
  }
  // Changes the state at a level 1..Depth(); nothing happens outside.
  void Set(int level, BlockState state) {
    states_.Set(level, static_cast<unsigned char>(state));
    executing_ = Executes(Innermost());
  }
  void SetInnermost(BlockState state) { Set(Depth(), state); }

  // The states as characters, outermost first.
  const Str255& States() const { return states_; }
  bool operator==(const BlockStack&) const = default;

 private:
  explicit BlockStack(BlockState state) { Push(state); }

  Str255 states_;
  bool executing_ = false;  // Executes(Innermost())
};

}  // namespace orvanta
