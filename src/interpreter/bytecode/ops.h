#pragma once
// The ops of the bytecode machine, listed once. The list drives the encoder (the
// arity check of Chunk::Emit), the dispatcher (its table of labels, machine.cpp) and
// the disassembler (names and operand kinds).
//
// Every op has four operands: a, b, c (16 bits each) and x (16 bits). Their kinds:
//   r  a register of the frame        t  a jump target (an op index)
//   n  a count                        o  an operator code (operator_codes.h)
//   f  a name of the chunk (a built-in function or an operator item, by text)
//   A  an array of the chunk          w  a stored row
//   s  a text register of the frame  T  a text function of the chunk
//   F  a user function the chunk calls (a compiled body)
//   S  a SUB call of the chunk (the SUB and its copy-out list)
//   -  unused (always 0)
// A Debug build checks that an unused operand is 0 and that registers, targets,
// names and arrays lie inside the chunk (Chunk::Verify).

#include <cstdint>
#include <string_view>

namespace orvanta::bytecode {

// X(NAME, "abcx" operand kinds, what it does)
#define ORVANTA_BYTECODE_OPS(X)                                                          \
  X(MOVE, "rr--", "r[a] = r[b]")                                                         \
  X(ADD, "rrr-", "r[a] = carry(r[b] + r[c])")                                            \
  X(SUB, "rrr-", "r[a] = carry(r[b] - r[c])")                                            \
  X(MUL, "rrr-", "r[a] = carry(r[b] * r[c])")                                            \
  X(DIV, "rrr-", "r[a] = carry(r[b] / r[c])")                                            \
  X(MOD, "rrr-", "r[a] = carry(trunc r[b] MOD trunc r[c]); leaves on a zero divisor")    \
  X(BINARY, "rrro", "r[a] = carry(r[b] x r[c]), any other operator")                     \
  X(UNARY, "rr-f", "r[a] = carry(f(r[b])): unary minus, NOT, one-argument built-ins")    \
  X(CALL2, "rrrf", "r[a] = carry(f(r[b], r[c])): two-argument built-ins")                \
  X(FIT, "rrn-", "r[a] = r[b] rounded to the whole-number type c; leaves past its range")  \
  X(GETE, "rrnA", "r[a] = element of A at the c subscripts r[b]..; leaves when outside") \
  X(SETE, "rrnA", "element of A at the c subscripts r[b].. = r[a]; leaves when outside") \
  X(JUMP, "t---", "go to a")                                                             \
  X(JTRUE, "tr--", "go to a when r[b] is TRUE")                                          \
  X(JNTRUE, "tr--", "go to a unless r[b] is TRUE")                                       \
  X(JEQ, "trr-", "go to a when r[b] = r[c]")                                             \
  X(JNE, "trr-", "go to a when r[b] <> r[c]")                                            \
  X(JLT, "trr-", "go to a when r[b] < r[c]")                                             \
  X(JLE, "trr-", "go to a when r[b] <= r[c]")                                            \
  X(JGT, "trr-", "go to a when r[b] > r[c]")                                             \
  X(JGE, "trr-", "go to a when r[b] >= r[c]")                                            \
  X(INCJLE, "trrr", "r[b] = carry(r[b] + r[x]); go to a when r[b] <= r[c]")              \
  X(CARRY, "rr--", "r[a] = carry(r[b]): a text function's number as stored")             \
  X(JIEQ, "trr-", "go to a when r[b] = r[c], NAN equal to nothing (a CASE value)")        \
  X(JIN, "trrr", "go to a when r[c] <= r[b] <= r[x], NAN inside nothing (CASE a TO b)")   \
  X(TMOVE, "ss--", "t[a] = t[b]")                                                         \
  X(TCAT, "sss-", "t[a] = t[b] + t[c], in place when a is b; leaves past 32,767 bytes")   \
  X(TCMP, "rsso", "r[a] = (t[b] x t[c]) by byte order, TRUE or 0")                        \
  X(JTCMP, "tsso", "go to a when t[b] x t[c] by byte order")                              \
  X(GETT, "srnA", "t[a] = element of text array A at the c subscripts r[b]..; leaves when outside") \
  X(SETT, "srnA", "element of text array A at the c subscripts r[b].. = t[a]; leaves when outside") \
  X(TFUNC, "rrnT", "r[a] = text function T of the c arguments r[b]..; leaves on an error") \
  X(TFUNCS, "srnT", "t[a] = text function T of the c arguments r[b]..; leaves on an error") \
  X(CALLF, "rrnF", "r[a] = user function F of the c arguments r[b]..: a frame pushed")    \
  X(RETURN, "r---", "end of a procedure body: its result r[a], the frame popped")         \
  X(CALLS, "Srn-", "SUB call a of the c arguments r[b]..; its parameters copied out")      \
  X(PRINTN, "r--n", "PRINT's number item r[a] and a blank; x: first item, last item")      \
  X(PRINTLN, "----", "a bare PRINT: the line's end")                                       \
  X(TEXTROW, "w---", "run stored row a through the dispatcher")                          \
  X(LEAVE, "w---", "leave the machine; the run goes on after row a")

// Where a PRINTN item stands in its list (bits of x).
inline constexpr uint16_t kPrintFirst = 1;         // the statement begins
inline constexpr uint16_t kPrintLastEndsLine = 2;  // the line ends after it
inline constexpr uint16_t kPrintLastKeepsLine = 4;  // the list ends in ";"

enum class Op : uint8_t {
#define ORVANTA_BYTECODE_ENUM(name, kinds, what) name,
  ORVANTA_BYTECODE_OPS(ORVANTA_BYTECODE_ENUM)
#undef ORVANTA_BYTECODE_ENUM
};

struct OpInfo {
  std::string_view name;
  std::string_view kinds;  // one kind letter for a, b, c and x
  std::string_view what;
};

inline constexpr OpInfo kOpInfo[] = {
#define ORVANTA_BYTECODE_INFO(name, kinds, what) {#name, kinds, what},
    ORVANTA_BYTECODE_OPS(ORVANTA_BYTECODE_INFO)
#undef ORVANTA_BYTECODE_INFO
};

inline constexpr int kOpCount = static_cast<int>(sizeof kOpInfo / sizeof kOpInfo[0]);

inline constexpr const OpInfo& InfoOf(Op op) { return kOpInfo[static_cast<int>(op)]; }

// Operands an op uses (its kinds other than '-').
inline constexpr int ArityOf(Op op) {
  int arity = 0;
  for (char kind : InfoOf(op).kinds) arity += kind != '-' ? 1 : 0;
  return arity;
}

static_assert(ArityOf(Op::INCJLE) == 4 && ArityOf(Op::JUMP) == 1);

}  // namespace orvanta::bytecode
