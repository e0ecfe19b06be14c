#pragma once
// The bytecode machine: runs the loops of the stored rows compiled (compiler.h),
// entered from the run loop at their WHILE row, and leaves to the text path with
// the block state a row needs whenever the bytecode does not cover what comes. It
// also runs the bodies of user functions that compute from their arguments alone,
// called from a compiled loop or from the text path's call, with every frame of the
// calls they make on its value stack (machine_calls.cpp).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundations/str255.h"
#include "interpreter/bytecode/array_view.h"
#include "interpreter/bytecode/chunk.h"
#include "interpreter/bytecode/compiler.h"
#include "interpreter/bytecode/value_stack.h"
#include "interpreter/name_tables_state.h"
#include "interpreter/step.h"

namespace orvanta {
class CallFrame;
struct VariableTable;
class Interpreter;
}

namespace orvanta::bytecode {

class Machine {
 public:
  // When the current row starts a loop that compiles, runs it and answers true;
  // Run.CurrentLine is then the last row done (the run loop goes on after it).
  // step becomes Step::kEndRun when a text row of the loop ended the run.
  bool Enter(Interpreter& in, Step& step) {
    // Most rows start no loop: told apart by one look while the rows are as known.
    const auto row = static_cast<size_t>(CurrentRow(in));
    if (row < loops_.size() && loops_[row].state == State::kNoLoop && static_cast<int>(row) != skipRow_ &&
        IsSynchronized(in)) {
      return false;
    }
    return EnterLoop(in, step);
  }
  // Forgets every compiled loop.
  void Clear();
  // Loops run in the machine so far.
  uint64_t LoopsRun() const { return loopsRun_; }
  // Function calls run compiled so far (the calls inside them included).
  uint64_t FunctionCallsRun() const { return functionCallsRun_; }

  // The text path's call of user function `function` (its index), with its frame
  // open and its parameters bound: runs the body compiled when it has a compiled
  // body, and answers true with the result in the frame's result variable. When
  // the compiled run meets what it cannot do exactly (an error, the depth limit, a
  // stop), the body runs on the text path from its start instead, with every call
  // it makes on the text path too: nothing had changed. False: the caller runs the
  // body on the text path.
  bool RunFunction(Interpreter& in, int function, CallFrame& frame, int headerRow);

  // The listing of the loop at row as it would be compiled now ("" for none),
  // followed by those of the function bodies it calls.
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
  // The compiled body of one user function.
  struct ProcedureSlot {
    std::shared_ptr<Chunk> chunk;
    NameTablesState checked;   // the tables its outer names were last found to hold in
    bool compiling = false;    // its body is being compiled (a call of itself)
    bool refusedForGood = false;  // the rows themselves refuse
    int failures = 0;
    NameTablesState refused;
  };
  // Where a function body returns to.
  struct Return {
    const Chunk* chunk;
    const Ins* pc;         // the CALLF
    size_t base;           // the caller's frame
    int64_t entries;       // the variable entries the text path's frames would hold
    size_t views;          // the caller's arrays in bodyViews_
  };

  enum class Kind : uint8_t { kFunction, kSub };
  // How the first frame of a compiled call stands to the text path's frames.
  enum class Entry : uint8_t { kFrameOpen, kFunction, kSub };

  // Whether the run state lets compiled code run (the same for loops and calls).
  bool MayRun(Interpreter& in) const;
  ProcedureSlot* SlotOf(Interpreter& in, Kind kind, int n);
  // Whether every procedure the chunk calls still has its compiled body.
  bool CalleesHold(Interpreter& in, const Chunk& chunk);
  // The compiled body of function (SUB) n, compiled now if need be (in its frame
  // when frameOpen, else in one opened for the purpose); nil when it has none.
  const Chunk* Body(Interpreter& in, Kind kind, int n, bool frameOpen);
  // The body compiled already, while it holds.
  const Chunk* Compiled(Interpreter& in, Kind kind, int n);
  bool Holds(Interpreter& in, Kind kind, int n, ProcedureSlot& slot);
  Callees CalleeReadiness(Interpreter& in);
  // The compiled loop whose calls run: writes the variables its registers hold back
  // to the variable table, where a called body reads the variables of the program.
  struct CallerRegisters {
    void (*store)(void* loop) = nullptr;
    void* loop = nullptr;
  };
  // Sets callerRegisters_ for a run and puts the one before back (a text row of a
  // loop may run another loop, or make a call from the text path: nil, the
  // variables are in the table then).
  struct CallerScope {
    CallerScope(const CallerRegisters*& current, const CallerRegisters* now) : current(current), before(current) {
      current = now;
    }
    ~CallerScope() { current = before; }
    CallerScope(const CallerScope&) = delete;
    CallerScope& operator=(const CallerScope&) = delete;
    const CallerRegisters*& current;
    const CallerRegisters* before;
  };
  // Runs function (SUB) n with its count arguments at stack_[arguments..]. False,
  // with nothing changed, when the text path must make the call.
  bool CallFunction(Interpreter& in, int function, size_t arguments, int count, double& result);
  bool CallSub(Interpreter& in, int sub, size_t arguments, int count, double* parameters);
  // The body's run: result is the RETURN's value, parameters (when given) the
  // parameters as the body left them.
  bool RunBody(Interpreter& in, const Chunk& body, size_t arguments, Entry entry, double& result, double* parameters);
  bool OpenExtras(Interpreter& in, const Chunk& body, bool& fresh, size_t& at);
  // A frame's variables of the program into their registers, the calling loop's
  // registers written back first (once: callerStored).
  static void ReadProgramVariables(const Chunk& body, const orvanta::VariableTable& variables, double* frame,
                                   const CallerRegisters* caller, bool& callerStored);

  bool Run(Interpreter& in, const std::shared_ptr<Chunk>& chunk, NameBindings& bindings, Step& step);
  void Synchronize(Interpreter& in);
  bool EnterLoop(Interpreter& in, Step& step);
  static int CurrentRow(Interpreter& in);
  bool IsSynchronized(Interpreter& in) const;

  std::vector<LoopSlot> loops_;  // per stored row
  std::vector<ProcedureSlot> functions_;  // per user function (by index)
  std::vector<ProcedureSlot> subs_;       // per SUB (by index)
  std::vector<Return> returns_;  // of the function calls in progress
  const CallerRegisters* callerRegisters_ = nullptr;  // of the loop running, if any
  // The arrays of the program the bodies of the call in progress read, each body's
  // from where bodyViewChunks_ says.
  std::vector<ArrayView> bodyViews_;
  std::vector<std::pair<const Chunk*, size_t>> bodyViewChunks_;
  bool inCall_ = false;       // a compiled function call runs
  int textCalls_ = 0;         // calls running on the text path again after a compiled try
  int compiling_ = 0;         // function bodies being compiled, one inside another
  uint64_t functionCallsRun_ = 0;
  uint64_t revision_ = 0;
  uint32_t generation_ = 0;
  bool synchronized_ = false;
  int skipRow_ = 0;  // the row the text path must run next, after leaving there
  int countdown_ = kPollInterval;
  uint64_t loopsRun_ = 0;
  // Frames of the runs in progress (a text row may run a loop of a function), and
  // the text registers of those that hold texts.
  ValueStack stack_;
  std::vector<SharedText> textStack_;
};

}  // namespace orvanta::bytecode
