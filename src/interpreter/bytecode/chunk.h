#pragma once
// A compiled body: the ops of one loop of the stored rows (from its WHILE row to
// its WEND row) or of a FUNCTION's body (from its header to its END FUNCTION), the
// row each op came from, the names it resolved and the block state each of its
// rows runs in.
//
// Registers: 0 .. names-1 are the body's names (a variable's value, or nothing for
// an array or a built-in), then the temporaries, then the constants (set when the
// frame is made, never written). A function's names start with its parameters
// (registers 0 .. parameters-1) and its result (register parameters).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/builtins.h"
#include "engine/name_tables.h"
#include "foundations/str255.h"
#include "interpreter/block_stack.h"
#include "interpreter/bytecode/ops.h"
#include "interpreter/compiled_expression.h"
#include "interpreter/text_value.h"

namespace orvanta::bytecode {

struct Ins {
  Op op = Op::LEAVE;
  uint16_t a = 0, b = 0, c = 0, x = 0;
};

// One block a row runs inside: its state as the text path keeps it, and for a loop
// the row the return stack holds for it.
struct OpenBlock {
  BlockState state = BlockState::kNone;
  int loopRow = 0;
  // A SELECT's block: the temporary that holds its value (-1 for another block).
  int selectTemp = -1;
  bool selectText = false;
};

// A text function a TFUNC or TFUNCS op calls: which of its arguments are texts.
struct TextCall {
  TextFunction function = TextFunction::kLen;
  uint8_t textArguments = 0;  // bit k: argument k is a text
};

// What a name of a function body that is neither a parameter nor the result means
// from inside the body, looked up the way the body's frame finds it. A body whose
// other names are all built-ins, user functions, constants and variables of the
// program it only reads computes from its arguments and those variables.
struct OuterMeaning {
  enum Kind : uint8_t { kNone, kBuiltin, kFunction, kConstant, kVariable, kArray, kOther };
  Kind kind = kNone;
  // The built-in's number, the function's index, the constant's, the program
  // variable's entry, the program array's index.
  int number = 0;
  friend bool operator==(const OuterMeaning&, const OuterMeaning&) = default;
};

struct OuterName {
  Str255 name;
  OuterMeaning meaning;
};

// A parameter of a SUB call copied back into a variable of the caller, as the
// text path copies it when the argument is a variable's bare name.
struct CopyOut {
  uint16_t parameter = 0;  // from 0
  uint16_t reg = 0;        // the caller's variable
};

// A variable of the program (the module level) a procedure body reads: its entry
// in the variable table, copied into the body's register as its frame opens.
struct ProgramRead {
  uint16_t reg = 0;
  int entry = 0;
};

struct SubCall {
  int sub = 0;  // its index in the SUB table
  Str255 name;
  std::vector<CopyOut> copyOuts;
};

// A name the UNARY and CALL2 ops apply, with its one-argument built-in looked up
// once for either dialect (LN, CINT and CLNG mean it in one of them only).
struct BuiltinName {
  Str255 text;
  Function1 inPrograms = Function1::kUnknown;
  Function1 inCalculator = Function1::kUnknown;

  static BuiltinName Of(const Str255& text) {
    return {text, FindFunction1(text, false), FindFunction1(text, true)};
  }
  Function1 Function(bool lowerCaseDialect) const { return lowerCaseDialect ? inCalculator : inPrograms; }
};

struct Chunk {
  int firstRow = 0;  // the WHILE row (the header of a function)
  int lastRow = 0;   // its WEND row (END FUNCTION)
  int function = 0;    // a function's body: its index in the function table
  int sub = 0;         // a SUB's body: its index in the SUB table
  int parameters = 0;  // a procedure's parameter count
  int locals = 0;      // a procedure's variables of its frame besides its parameters
  // A procedure's frame holds only what the call brings: no variables of its own,
  // nothing read from the program.
  bool plainFrame = true;
  int frameVariables = 0;  // its parameters and its own variables
  uint64_t revision = 0;    // of the stored rows when compiled
  uint32_t generation = 0;  // of the run state when compiled
  Dialect dialect = Dialect::kNone;
  double truth = -1;  // the value of TRUE

  std::vector<Ins> code;
  std::vector<int> rows;  // per op, the stored row it came from

  RowNames names;              // register i is names slot i
  std::vector<uint8_t> assigned;  // per name, whether the body assigns it
  std::vector<double> constants;  // registers names .. names + constants - 1
  int temps = 0;                  // temporaries, after the names
  int registers = 0;              // names, temporaries and constants
  std::vector<uint16_t> arrays;   // per array of the chunk, its name slot
  // A procedure body's: per array of the chunk, its index in the array table (the
  // arrays of the program it reads).
  std::vector<int> arrayIndexes;
  std::vector<BuiltinName> functions;  // what the UNARY and CALL2 ops name
  // Text registers (a bank parallel to the numbers, same numbering) are made
  // when the chunk has texts: its text names, text temporaries and text constants.
  bool texts = false;
  std::vector<SharedText> constantTexts;  // per constant, its text (null for a number)
  std::vector<TextCall> textCalls;        // the functions of the TFUNC and TFUNCS ops

  std::vector<int> callees;       // per function the CALLF ops call, its index
  std::vector<Str255> calleeNames;  // and its name
  std::vector<OuterName> outer;   // a procedure's other names and their meanings
  std::vector<ProgramRead> programReads;  // a procedure's variables of the program
  std::vector<SubCall> subCalls;  // per CALLS op

  bool IsFunction() const { return function > 0; }
  bool IsProcedure() const { return function > 0 || sub > 0; }
  int ResultRegister() const { return parameters; }

  // Per row firstRow..lastRow, the blocks of the body open around it (the loop
  // itself included for the rows inside it, not for its WHILE row).
  std::vector<std::vector<OpenBlock>> blocks;
  int deepestBlocks = 0;  // the most blocks open around any row

  int NameCount() const { return names.Count(); }
  int ConstantBase() const { return NameCount() + temps; }
  const std::vector<OpenBlock>& BlocksAt(int row) const {
    return blocks[static_cast<size_t>(row - firstRow)];
  }

  int Emit(Op op, int row, int a = 0, int b = 0, int c = 0, int x = 0);
  // The index of text among the functions, added when new.
  int FunctionIndex(const Str255& text);
  int Here() const { return static_cast<int>(code.size()); }
  void PatchTarget(int at, int target) { code[static_cast<size_t>(at)].a = static_cast<uint16_t>(target); }
  // Whether every operand lies inside the chunk and unused operands are 0.
  bool Verify() const;
};

}  // namespace orvanta::bytecode
