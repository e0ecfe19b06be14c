#pragma once
// What a procedure call keeps of its caller while the body runs.
//
// A FUNCTION or DEF runs its body as a nested run of the program inside the
// evaluation that called it: a CallFrame, made on the machine stack of the call,
// opens the variable frame and saves the caller's current row, statement, block
// stack, switches and the live part of the evaluator's work lists; its destructor
// puts all of it back and closes the frame, whichever way the body ended.
//
// A SUB's body runs in the caller's run loop, from CALL to END SUB: its SubFrame
// is a record of the caller's block stack, kept in Interpreter::Calls.SubFrames.
//
// Each body starts a block stack of its own holding the caller's innermost state
// and its own ('8' or 'A'), so the block stack never holds more than the open
// blocks of one procedure and calls nest far deeper than its 255 states.

#include <memory>
#include <vector>

#include "foundations/str255.h"
#include "interpreter/block_stack.h"
#include "interpreter/name_tables_state.h"
#include "interpreter/text_value.h"

namespace orvanta {

class ArrayStore;
class Interpreter;
struct ParsedList;

// The block stack a procedure body starts with: the caller's innermost state (0
// for none) and the body's own.
BlockStack BodyBlocks(BlockState callerInnermost, BlockState body);

// The call row of a SUB as CallSub read it, so that the return need not read it
// again while the stored rows are as they were.
struct SubCallRow {
  int row = 0;            // 0: read the row again
  uint64_t revision = 0;  // of the stored rows
  std::shared_ptr<const ParsedList> actuals, formals;
  bool hasFormals = false;  // the header has a parameter list
};

struct SubFrame {
  BlockStack callerBlocks;  // the caller's block stack, the '8' of the call included
  int callDepth = 0;    // the function calls open at the CALL
  SubCallEpochs epochs;
  SubCallRow call;
};

class CallFrame {
 public:
  // Opens the frame of the function called name: both markers and the result
  // variable (error 102 when the tables are full). The caller's arguments are the
  // value-stack entries firstArgument .. firstArgument + parameterCount - 1.
  CallFrame(Interpreter& in, const Str255& name, int firstArgument, int parameterCount);
  ~CallFrame();
  CallFrame(const CallFrame&) = delete;
  CallFrame& operator=(const CallFrame&) = delete;

  // Runs the body from the row after the header, until END DEF/END FUNCTION.
  void RunBody(int headerLine);
  // The value of the result variable, the variable named like the function in the
  // frame.
  double Result() const;
  // The same for a function whose name ends in "$": its text.
  SharedText TextResult() const;
  int VariableMarker() const { return variableMarker_; }

 private:
  Interpreter& in_;
  const Str255& name_;
  int variableMarker_ = 0;
  int arrayMarker_ = 0;
  uint32_t generation_ = 0;
  size_t savedDepth_ = 0;
  size_t savedSubFrames_ = 0;

  int savedLine_ = 0;
  Str255 savedStatement_;
  bool savedRespace_ = false;
  int savedColumn_ = 0;
  int savedRow_ = 0;
  bool savedEcho_ = false;
  BlockStack savedBlocks_;
  int savedSkipDepth_ = 0;
  int savedReturnDepth_ = 0;
  // The switches of the evaluation in progress (a PRINT item, an element being
  // located) must not reach the statements of the body, nor be lost by them.
  bool savedSemicolonEnds_ = false;
  bool savedKeepLastItem_ = false;
  bool savedElementReference_ = false;
};

}  // namespace orvanta
