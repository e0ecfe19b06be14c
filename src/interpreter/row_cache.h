#pragma once
// The compiled forms of the stored rows. A row is compiled the second time it runs
// executing and its compiled form is used again while the row's text, the dialect
// and the meaning of every name in it are what they were; otherwise it is compiled
// again.
// Rows whose kind the compiled forms do not cover (and rows whose names mean
// something they do not cover) run through the text path of the dispatcher.
//
// Covered: assignments to a variable (one that exists or one the assignment
// creates) and to an array element, IF and WHILE with their conditions, ELSE,
// END and WEND, the test of a FOR whose STEP is computed, and CALL (the SUB is
// found by name at each call).

#include <cstdint>
#include <memory>
#include <vector>

#include "interpreter/compiled_expression.h"
#include "engine/name_tables.h"
#include "foundations/str255.h"
#include "interpreter/interpreter.h"

namespace orvanta {

class Interpreter;

struct CompiledRow {
  enum class Kind : uint8_t {
    kTextPath,        // not covered whatever its names mean
    kNotCovered,      // not covered with its names as they meant
    kAssignVariable,  // name=expression, name a variable
    kAssignNew,       // name=expression, name nothing yet
    kAssignElement,   // name(subscripts)=expression
    kIf,
    kWhile,
    kBlockKeyword,    // ELSE, END, WEND: the keyword and its arguments, as read
    kSteppedFor,      // WHILE v TO b STEP s: the test of a FOR with a computed STEP
    kCall,            // CALL name [(arguments)]: the name and the list read
  };
  Kind kind = Kind::kTextPath;
  // kBlockKeyword: ELSE, END alone (the end of the run), END with a word or WEND.
  enum class BlockWord : uint8_t { kElse, kEndOfRun, kEnd };
  BlockWord blockWord = BlockWord::kEnd;
  EndWord endWord = EndWord::kOther;  // kEnd: the word after END
  Str255 text;
  Dialect dialect = Dialect::kNone;
  bool lowerCase = false;
  bool calculator = false;
  bool steppedTest = false;  // the row is the test of a FOR with a computed STEP
  bool hasCall = false;      // calls a user function, which may compile the row again
  // The revision of the stored rows when the row's text was last found unchanged.
  uint64_t rowsRevision = 0;

  RowNames names;
  int target = -1;      // slot of the assigned name
  double truth = -1;    // the value of TRUE, which a condition must have to hold
  Str255 keyword;       // upper-cased
  Str255 arguments;     // what the dispatcher hands the keyword's handler
  Str255 subscripts;    // kAssignElement: "(subscripts)" as written
  Str255 callName;      // kCall: the SUB's name and the actual list as written
  Str255 callActuals;
  CompiledExpression value;    // right-hand side or condition
  CompiledExpression element;  // kAssignElement: name(subscripts), located

  // kSteppedFor: the variable, the limit and the step, each read as the text path
  // reads a loop operand: a variable directly, a number as written, anything else
  // evaluated.
  struct LoopOperand {
    enum class Source : uint8_t { kVariable, kNumber, kExpression };
    Source source = Source::kExpression;
    int slot = -1;       // kVariable
    double number = 0;   // kNumber
    CompiledExpression expression;
  };
  LoopOperand current, limit, step;
};

class RowCache {
 public:
  // The compiled form of row line (from 1) of a program of lineCount rows; the
  // forms of rows beyond the program are dropped.
  std::shared_ptr<CompiledRow>& At(int line, int lineCount);
  // The compiled form of row line as it stands; nil when there is none.
  CompiledRow* Find(int line) const;
  std::shared_ptr<CompiledRow> Shared(int line) const;
  // Whether row line ran with this text before (as At left the rows); notes it
  // when not. A row is compiled the second time it runs: most calculator commands
  // run once, and their rows stay stored.
  bool RanBefore(int line, const Str255& text);
  void Clear() {
    rows_.clear();
    seen_.clear();
  }
  // Rows from firstRemoved on are removed from the program.
  void Forget(int firstRemoved) {
    const size_t keep = firstRemoved < 1 ? 0 : static_cast<size_t>(firstRemoved);
    if (rows_.size() > keep) rows_.resize(keep);
    if (seen_.size() > keep) seen_.resize(keep);
  }
  size_t Size() const { return rows_.size(); }
  // Rows that have a compiled form.
  size_t CompiledCount() const;

 private:
  std::vector<std::shared_ptr<CompiledRow>> rows_;
  std::vector<uint64_t> seen_;  // a hash of the text each row first ran with, 0 for none
};

}  // namespace orvanta
