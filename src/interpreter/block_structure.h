#pragma once
// The blocks that the text being preprocessed has opened and not closed yet, so
// that each closing word is checked against the block it would close before its
// row is stored. A closing word in the branch of a one-line IF that would close a
// block opened before that IF, a block closed by another kind's word (WEND after
// FOR, NEXT after WHILE, LOOP after FOR, END SUB in a loop...) and, in a program,
// a closing word with no block open, would each leave a loop without its end (a
// FOR never counted on, a loop run forever): the line is refused instead.

#include <cstdint>
#include <vector>

#include "interpreter/preprocess_rewrites.h"

namespace orvanta {

enum class BlockKind : uint8_t {
  kIf,
  kWhile,
  kFor,  // stored as a WHILE loop; its NEXT needs what ForLoop keeps
  kDo,
  kSub,
  kFunction,  // FUNCTION or DEF: END FUNCTION and END DEF close either
  kSelect,
  kUnnamed,  // only as a closing word: END followed by a word that names no block
};

enum class BlockFault : uint8_t {
  kNone,
  kOutsideOneLineIf,  // a closing word in a one-line IF's branch, the IF still open
  kWrongWord,         // the innermost open block is of another kind
  kNotOpen,           // no block is open (a fault in a program only)
};

struct OpenBlock {
  BlockKind kind = BlockKind::kIf;
  // An IF whose branch follows THEN on its own line; it ends with that line.
  bool oneLineIf = false;
  ForLoop loop;  // of a FOR
};

class BlockStructure {
 public:
  void Open(BlockKind kind) { open_.push_back(OpenBlock{kind, false, {}}); }
  void OpenOneLineIf() { open_.push_back(OpenBlock{BlockKind::kIf, true, {}}); }
  void OpenFor(const ForLoop& loop) { open_.push_back(OpenBlock{BlockKind::kFor, false, loop}); }

  // A closing word written in the text. strict: a closing word with no block open
  // is a fault (in the calculator the block may belong to an earlier command). The
  // block is removed only when there is no fault; closed receives it.
  BlockFault Close(BlockKind kind, bool strict, OpenBlock* closed = nullptr);
  // The END IF appended at the end of a line for one of its one-line IFs: it closes
  // the innermost block, which must be an IF.
  BlockFault CloseAtLineEnd(bool strict);
  // The line has ended: an IF still open from it (a one-line IF whose END IF went
  // to a block IF opened after it on the line) is a block like any other now.
  void EndLine();

  bool Empty() const { return open_.empty(); }
  void Clear() { open_.clear(); }
  void Swap(BlockStructure& other) noexcept { open_.swap(other.open_); }

 private:
  std::vector<OpenBlock> open_;  // innermost last
};

}  // namespace orvanta
