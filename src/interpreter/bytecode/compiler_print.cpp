// PRINT of numbers compiled: "PRINT a; b; c" and "PRINT a; b;" whose items are all
// number expressions the machine computes, and a bare PRINT. Every item is
// computed before the first is written, so that an item the machine cannot
// compute leaves before the statement has written anything and the text path
// runs it whole. What is written is what PrintStatement writes for such a list:
// each number in the output format and a blank (Interpreter::PrintNumberItem),
// then the line's end unless the list ends in ";". Lists with "," (print zones),
// TAB and SPC, USING, texts and empty items stay text rows.

#include <vector>

#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/bytecode/compiler_parts.h"
#include "interpreter/interpreter.h"

namespace orvanta::bytecode {

namespace {

// The items of a list separated by ";" outside strings and parentheses; false for
// a list with another separator at the top level (",", ":"), a string or an
// empty item. trailing tells whether the list ends in ";".
bool SplitItems(const Str255& list, std::vector<Str255>& items, bool& trailing) {
  int depth = 0;
  int start = 1;
  trailing = false;
  for (int i = 1; i <= list.Length() + 1; ++i) {
    const unsigned char c = i <= list.Length() ? list[i] : ';';
    if (c == '"') return false;
    if (c == '(') ++depth;
    if (c == ')' && --depth < 0) return false;
    if (depth > 0) continue;
    if (c == ',' || c == ':') return false;
    if (c != ';') continue;
    const Str255 item = TrimSpaces(Copy(list, start, i - start));
    if (item.Empty()) {
      // Only the list's own end may follow a last ";".
      if (i <= list.Length() || items.empty()) return false;
      trailing = true;
      break;
    }
    items.push_back(item);
    start = i + 1;
  }
  return depth == 0 && !items.empty();
}

}  // namespace

bool CompilePrint(BodyParts& parts, int row) {
  Interpreter& in = parts.In();
  Chunk& c = parts.Code();
  const Str255 list = TrimSpaces(parts.ArgumentsAt(row));
  if (list.Empty()) {
    c.Emit(Op::PRINTLN, row);
    return true;
  }
  const Str255 first = UpperCase866(in.FirstWord(list));
  if (first == "ALL" || first == "USING") return false;
  std::vector<Str255> items;
  bool trailing = false;
  if (!SplitItems(list, items, trailing) || static_cast<int>(items.size()) > kMaxTemps / 2) return false;
  const size_t mark = c.code.size();
  std::vector<int> registers;
  for (size_t k = 0; k < items.size(); ++k) {
    // Item k's value stays in temporary k while the later items are computed
    // above it.
    const int slot = static_cast<int>(k);
    Value v;
    if (!parts.NumberExpression(items[k], row, slot, false, v) || v.text || v.compare != 0) {
      parts.Rollback(mark);
      return false;
    }
    // A variable keeps its value while the later items are computed (they call
    // only functions that assign no variable); a temporary is moved to its own.
    int reg = v.reg;
    if (reg >= kTempTag && reg < kConstantTag && reg != parts.Temp(slot)) {
      c.Emit(Op::MOVE, row, parts.Temp(slot), reg);
      reg = parts.Temp(slot);
    }
    registers.push_back(reg);
  }
  for (size_t k = 0; k < registers.size(); ++k) {
    uint16_t place = 0;
    if (k == 0) place |= kPrintFirst;
    if (k + 1 == registers.size()) place |= trailing ? kPrintLastKeepsLine : kPrintLastEndsLine;
    c.Emit(Op::PRINTN, row, registers[k], 0, 0, place);
  }
  return true;
}

}  // namespace orvanta::bytecode
