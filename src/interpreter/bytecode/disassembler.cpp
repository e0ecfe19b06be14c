/*
 * Turns a compiled Chunk into text for reading, without running or changing it. Disassemble writes
 * a header, the names and the temporaries, then one line per op. For each op it takes a string of
 * kind letters from the op table and passes each used operand with its letter to Operand, which
 * picks the helper that can print it. The helpers index the chunk's tables directly, so the
 * operands must belong to the chunk passed in.
 */
#include "interpreter/bytecode/disassembler.h"

#include <cstdio>

#include "engine/operator_codes.h"
#include "engine/text_functions.h"

namespace orvanta::bytecode {

namespace {

std::string Text(const Str255& s) { return std::string(s.View()); }

// Fifteen significant digits print 0.1 as 0.1, and the longest result, sign and exponent included,
// fits in 32 characters.
std::string NumberText(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

// The operator an item code stands for, as a program writes it.
std::string OperatorText(int code) {
  switch (code) {
    case kModCode: return "MOD";
    case kUnaryMinusCode: return "-";
    case kNotCode: return "NOT";
    case kNotEqualCode: return "<>";
    case kLessEqualCode: return "<=";
    case kGreaterEqualCode: return ">=";
    case kAndCode: return "AND";
    case kOrCode: return "OR";
    case kXorCode: return "XOR";
    case kEqvCode: return "EQV";
    case kImpCode: return "IMP";
    // Other codes are the operator's own character, so 43 gives "+".
    default: return std::string(1, static_cast<char>(code));
  }
}

// Registers run in the frame's order: names, temporaries, constants. With 3 names and 2
// temporaries, register 2 is the last name, 4 prints as t1 and 5 is constant 0.
std::string RegisterText(const Chunk& chunk, int reg) {
  if (reg < chunk.NameCount()) return Text(chunk.names.Name(reg));
  if (reg < chunk.ConstantBase()) return "t" + std::to_string(reg - chunk.NameCount());
  const size_t constant = static_cast<size_t>(reg - chunk.ConstantBase());
  // constantTexts may be shorter than constants or hold a null entry; either way the constant
  // prints as a number.
  if (constant < chunk.constantTexts.size() && chunk.constantTexts[constant]) {
    return "\"" + *chunk.constantTexts[constant] + "\"";
  }
  return NumberText(chunk.constants[constant]);
}

// Looks each name up and compares its function, since the lookup goes only from name to function;
// no match gives "?".
std::string TextFunctionText(TextFunction function) {
  for (const char* name : {"LEN", "LEFT$", "RIGHT$", "MID$", "INSTR", "UCASE$", "LCASE$", "LTRIM$", "RTRIM$",
                           "SPACE$", "STRING$", "STR$", "VAL", "CHR$", "ASC", "HEX$", "OCT$"}) {
    const TextFunctionInfo* info = FindTextFunction(name);
    if (info && info->function == function) return name;
  }
  return "?";
}

std::string FunctionText(const Chunk& chunk, int f) {
  const Str255& text = chunk.functions[static_cast<size_t>(f)].text;
  // A text of one character holds an operator code, found at index 1.
  if (text.Length() == 1) return OperatorText(text[1]);
  return Text(text);
}

std::string Operand(const Chunk& chunk, char kind, int value) {
  switch (kind) {
    case 'r':
    case 's': return RegisterText(chunk, value);
    case 'T': return TextFunctionText(chunk.textCalls[static_cast<size_t>(value)].function);
    case 't': return "->" + std::to_string(value);
    case 'n': return std::to_string(value);
    case 'o': return OperatorText(value);
    case 'f': return FunctionText(chunk, value);
    case 'A': return Text(chunk.names.Name(chunk.arrays[static_cast<size_t>(value)]));
    case 'w': return "row " + std::to_string(value);
    case 'F': return Text(chunk.calleeNames[static_cast<size_t>(value)]);
    case 'S': {
      const SubCall& call = chunk.subCalls[static_cast<size_t>(value)];
      std::string text = Text(call.name);
      for (const CopyOut& out : call.copyOuts) {
        // Parameters are stored from 0 but shown from 1: parameter 0 copied to X prints as X<-1.
        text += " " + RegisterText(chunk, out.reg) + "<-" + std::to_string(out.parameter + 1);
      }
      return text;
    }
    default: return "";
  }
}

}  // namespace

std::string Disassemble(const Chunk& chunk) {
  std::string out = chunk.IsFunction() ? "function " + Text(chunk.names.Name(chunk.ResultRegister())) + " of rows "
                    : chunk.IsProcedure() ? std::string("SUB of rows ")
                                          : std::string("loop of rows ");
  out += std::to_string(chunk.firstRow) + ".." + std::to_string(chunk.lastRow) + "\n";
  out += "names:";
  for (int i = 0; i < chunk.NameCount(); ++i) {
    out += " " + Text(chunk.names.Name(i));
    // The star marks a name the chunk assigns.
    if (i < static_cast<int>(chunk.assigned.size()) && chunk.assigned[static_cast<size_t>(i)]) out += "*";
  }
  out += "\n";
  if (!chunk.programReads.empty() || !chunk.arrayIndexes.empty()) {
    out += "read from the program:";
    for (const ProgramRead& read : chunk.programReads) out += " " + RegisterText(chunk, read.reg);
    for (const uint16_t slot : chunk.arrays) out += " " + Text(chunk.names.Name(slot)) + "()";
    out += "\n";
  }
  out += "temporaries: " + std::to_string(chunk.temps) + "\n";
  for (size_t k = 0; k < chunk.code.size(); ++k) {
    const Ins& ins = chunk.code[k];
    const std::string_view kinds = InfoOf(ins.op).kinds;
    char head[64];
    // The leading number is the op's index in the code, which jump targets also count by. The name
    // is copied to a string because %s needs a terminating null.
    std::snprintf(head, sizeof head, "%4zu  row %-4d %-8s", k, chunk.rows[k], std::string(InfoOf(ins.op).name).c_str());
    std::string line = head;
    // The order must match the kind letters: a, b, c, x.
    const int operands[4] = {ins.a, ins.b, ins.c, ins.x};
    bool first = true;
    for (int i = 0; i < 4; ++i) {
      if (kinds[static_cast<size_t>(i)] == '-') continue;
      // Unused slots leave first alone, so the first operand printed never gets a comma.
      line += first ? " " : ", ";
      line += Operand(chunk, kinds[static_cast<size_t>(i)], operands[i]);
      first = false;
    }
    out += line + "\n";
  }
  return out;
}

}  // namespace orvanta::bytecode
