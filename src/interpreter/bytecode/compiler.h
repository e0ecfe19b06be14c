#pragma once
// Compiling a loop of the stored rows, from its WHILE row to its WEND, into a
// Chunk, with the names as they mean now (captured in the chunk's names; bindings
// says where they stand).

#include <memory>

#include "interpreter/bytecode/chunk.h"

namespace orvanta {
class Interpreter;
}

namespace orvanta::bytecode {

// Nil when the loop holds a statement the machine can neither run nor hand to the
// dispatcher as a text row (a block of another kind, a jump out of the loop, a
// stepped FOR, ...): the text path then runs the loop. structural, when given, tells
// whether the rows themselves refuse (whatever the names come to mean).
std::shared_ptr<Chunk> CompileLoop(Interpreter& in, int whileRow, NameBindings& bindings,
                                   bool* structural = nullptr);

}  // namespace orvanta::bytecode
