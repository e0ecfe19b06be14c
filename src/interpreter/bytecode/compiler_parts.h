#pragma once
// What the parts of the compiler kept in files of their own (texts, SELECT CASE)
// use of the body compiler: its chunk, its expressions and its operand numbering.

#include <cstddef>
#include <string>
#include <vector>

#include "foundations/str255.h"
#include "interpreter/bytecode/chunk.h"

namespace orvanta {
class Interpreter;
}

namespace orvanta::bytecode {

// Operands are numbered in three ranges while compiling; the compiler's Finish
// renumbers them: names from 0, temporaries from kTempTag, constants from
// kConstantTag.
inline constexpr int kTempTag = 0x4000;
inline constexpr int kConstantTag = 0x8000;
// Temporaries of one statement; a deeper expression runs as a text row.
inline constexpr int kMaxTemps = 64;
// Temporaries from here on are held across statements (a SELECT's value, by depth).
inline constexpr int kHeldTemps = kMaxTemps;

// What an expression left: its value in a register (a number or, with text, a
// text register), or (for a condition) a comparison not yet made.
struct Value {
  int reg = -1;
  bool text = false;
  // A number no op has carried yet (a text function's, as LEN and VAL give it):
  // carried before it is stored, as the text path's number text carries it.
  bool raw = false;
  unsigned char compare = 0;  // the comparison's operator code; 0 for none
  bool textCompare = false;   // the comparison is of two texts
  int left = -1, right = -1;
};

bool IsComparisonCode(unsigned char code);
// The jump taken when a comparison of numbers holds, or (holds false) when it does
// not: NAN counts as equal and less, so "not <" is ">=" and "not <=" is ">".
Op JumpOf(unsigned char code, bool holds);
// The comparison that holds exactly when code does not, for texts (no NAN).
unsigned char NegatedTextComparison(unsigned char code);

class BodyParts {
 public:
  virtual Interpreter& In() = 0;
  virtual Chunk& Code() = 0;
  // The ops of a number expression (one that touches no text); false when the
  // machine cannot compute it.
  virtual bool NumberExpression(const Str255& expression, int row, int tempBase, bool condition,
                                Value& out) = 0;
  // An operator of two numbers, as the number path's expressions emit it.
  virtual void NumberOperator(unsigned char code, int row, int dest, int left, int right) = 0;
  virtual int Temp(int index) = 0;
  virtual int Constant(double value) = 0;
  virtual int FunctionName(const Str255& text) = 0;
  // The chunk's array of the name in slot.
  virtual int ArrayIndex(int slot) = 0;
  virtual void Rollback(size_t mark) = 0;

  // Rows of a block body, up to the row that ends it (stop); the blocks open
  // around a row; a label for the jumps given (patched to land here).
  virtual bool Statements(int row, const std::vector<OpenBlock>& open, int& stop) = 0;
  virtual void SetBlocks(int row, const std::vector<OpenBlock>& open) = 0;
  virtual void Label(const std::vector<int>& jumps) = 0;
  // Whether the row is a CASE row, END SELECT, or neither (a REM is skipped).
  enum class SelectRow : uint8_t { kCase, kEnd, kRem, kOther };
  virtual SelectRow SelectRowAt(int row) = 0;
  virtual const Str255& ArgumentsAt(int row) = 0;
  // SELECTs open around the statement being compiled (their held temporaries).
  int selectDepth = 0;
  // The expression is a text variable's new value: the text reader reads it
  // whatever the number path would make of it.
  bool textTarget = false;

 protected:
  ~BodyParts() = default;
};

// The ops of an expression that touches a text (compiler_texts.cpp); false when the
// machine cannot compute it (the statement then runs as a text row, or the loop on
// the text path).
bool TextExpression(BodyParts& parts, const Str255& expression, int row, int tempBase, bool condition,
                    Value& out);
// A text constant's operand.
int TextConstant(Chunk& chunk, std::string text);
// The ops that move a value into a register of its kind.
void EmitMove(BodyParts& parts, int row, int dest, const Value& value);

// Each GOTO (its TEXTROW op among gotos) whose target row lies in the loop and
// stands in the blocks the jump leaves it in becomes a plain JUMP to where that
// row starts (rowStarts, per row of the loop; compiler_jumps.cpp).
void ResolveGotos(Interpreter& in, Chunk& chunk, const std::vector<int>& gotos, const std::vector<int>& rowStarts);

// A PRINT of number items, or a bare PRINT (compiler_print.cpp); false when it
// stays a text row.
bool CompilePrint(BodyParts& parts, int row);

// SELECT CASE ... END SELECT laid out as compares and jumps (compiler_select.cpp);
// close is its END SELECT row.
bool CompileSelect(BodyParts& parts, int row, const std::vector<OpenBlock>& open, int& close);

}  // namespace orvanta::bytecode
