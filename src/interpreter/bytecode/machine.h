#pragma once
// The bytecode machine: runs the loops of the stored rows compiled (compiler.h),
// entered from the run loop at their WHILE row, and leaves to the text path with
// the block state a row needs whenever the bytecode does not cover what comes.

#include <memory>
#include <string>
#include <vector>

#include "foundations/str255.h"
#include "interpreter/bytecode/chunk.h"
#include "interpreter/name_tables_state.h"

namespace orvanta {
class Interpreter;
}

namespace orvanta::bytecode {

class Machine {
 public:
  // When the current row starts a loop that compiles, runs it and answers true;
  // Run.CurrentLine is then the last row done (the run loop goes on after it).
  // statement is the run loop's statement text (a text row may end the run).
  bool Enter(Interpreter& in, Str255& statement) {
    // Most rows start no loop: told apart by one look while the rows are as known.
    const auto row = static_cast<size_t>(CurrentRow(in));
    if (row < loops_.size() && loops_[row].state == State::kNoLoop && static_cast<int>(row) != skipRow_ &&
        IsSynchronized(in)) {
      return false;
    }
    return EnterLoop(in, statement);
  }
  // Forgets every compiled loop.
  void Clear();
  // Loops run in the machine so far.
  uint64_t LoopsRun() const { return loopsRun_; }

  // The listing of the loop at row as it would be compiled now ("" for none).
  static std::string Listing(Interpreter& in, int row);

  // Backward jumps between two looks at the host's events.
  static constexpr int kPollInterval = 1024;

 private:
  enum class State : uint8_t { kUnknown, kNoLoop, kLoop };
  struct LoopSlot {
    State state = State::kUnknown;
    std::shared_ptr<Chunk> chunk;
    int failures = 0;          // compiles that failed with other meanings
    NameTablesState refused;   // the name tables the last failure met
  };
  struct Frame;

  bool Run(Interpreter& in, const std::shared_ptr<Chunk>& chunk, NameBindings& bindings,
            Str255& statement);
  void Synchronize(Interpreter& in);
  bool EnterLoop(Interpreter& in, Str255& statement);
  static int CurrentRow(Interpreter& in);
  bool IsSynchronized(Interpreter& in) const;

  std::vector<LoopSlot> loops_;  // per stored row
  uint64_t revision_ = 0;
  uint32_t generation_ = 0;
  bool synchronized_ = false;
  int skipRow_ = 0;  // the row the text path must run next, after leaving there
  int countdown_ = kPollInterval;
  uint64_t loopsRun_ = 0;
  // Frames of the runs in progress (a text row may run a loop of a function), and
  // the text registers of those that hold texts.
  std::vector<double> stack_;
  std::vector<SharedText> textStack_;
};

}  // namespace orvanta::bytecode
