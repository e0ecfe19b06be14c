#include "interpreter/bytecode/chunk.h"

#include <cassert>

namespace orvanta::bytecode {

int Chunk::Emit(Op op, int row, int a, int b, int c, int x) {
#ifndef NDEBUG
  // The op table's arity: an operand the op does not use is 0.
  const std::string_view kinds = InfoOf(op).kinds;
  const int operands[4] = {a, b, c, x};
  for (int i = 0; i < 4; ++i) assert(kinds[static_cast<size_t>(i)] != '-' || operands[i] == 0);
#endif
  code.push_back(Ins{op, static_cast<uint16_t>(a), static_cast<uint16_t>(b),
                     static_cast<uint16_t>(c), static_cast<uint16_t>(x)});
  rows.push_back(row);
  return Here() - 1;
}

int Chunk::FunctionIndex(const Str255& text) {
  for (size_t i = 0; i < functions.size(); ++i) {
    if (functions[i].text == text) return static_cast<int>(i);
  }
  functions.push_back(BuiltinName::Of(text));
  return static_cast<int>(functions.size()) - 1;
}

bool Chunk::Verify() const {
  // A loop ends by leaving the machine, a function body by returning.
  const Op last = IsProcedure() ? Op::RETURN : Op::LEAVE;
  if (rows.size() != code.size() || code.empty() || code.back().op != last) return false;
  for (size_t k = 0; k < code.size(); ++k) {
    const Ins& ins = code[k];
    if (static_cast<int>(ins.op) >= kOpCount) return false;
    const std::string_view kinds = InfoOf(ins.op).kinds;
    const int operands[4] = {ins.a, ins.b, ins.c, ins.x};
    for (int i = 0; i < 4; ++i) {
      const int v = operands[i];
      switch (kinds[static_cast<size_t>(i)]) {
        case '-': if (v != 0) return false; break;
        case 'r':
        case 's': if (v >= registers) return false; break;
        case 'T': if (v >= static_cast<int>(textCalls.size())) return false; break;
        case 't': if (v > Here()) return false; break;
        case 'f': if (v >= static_cast<int>(functions.size())) return false; break;
        case 'A': if (v >= static_cast<int>(arrays.size())) return false; break;
        case 'F': if (v >= static_cast<int>(callees.size())) return false; break;
        case 'S': if (v >= static_cast<int>(subCalls.size())) return false; break;
        case 'w': if (v < firstRow || v > lastRow) return false; break;
        default: break;
      }
    }
    // The subscripts of an element are registers in a row.
    if ((ins.op == Op::GETE || ins.op == Op::SETE || ins.op == Op::GETT || ins.op == Op::SETT) && (ins.c < 1 || ins.b + ins.c > registers)) return false;
    if (kinds.find('s') != std::string_view::npos && !texts) return false;  // no text registers
    if (ins.op == Op::TFUNC || ins.op == Op::TFUNCS) {
      if (!texts || ins.c < 1 || ins.b + ins.c > registers) return false;
    }
    if ((ins.op == Op::CALLF || ins.op == Op::CALLS) && ins.b + ins.c > registers) return false;
    // A procedure body computes from its arguments and what it reads of the
    // program: no elements written, no text rows or PRINT, no SUB calls. Nor
    // texts: its frame has no text registers.
    if (IsProcedure() && (ins.op == Op::SETE || ins.op == Op::TEXTROW || ins.op == Op::LEAVE ||
                          ins.op == Op::PRINTN || ins.op == Op::PRINTLN || ins.op == Op::CALLS ||
                          kinds.find_first_of("sT") != std::string_view::npos)) {
      return false;
    }
    if (rows[k] < firstRow || rows[k] > lastRow) return false;
  }
  if (constantTexts.size() != constants.size()) return false;
  if (IsProcedure() && (texts || arrayIndexes.size() != arrays.size())) return false;  // no text registers
  return static_cast<int>(blocks.size()) == lastRow - firstRow + 1;
}

}  // namespace orvanta::bytecode
