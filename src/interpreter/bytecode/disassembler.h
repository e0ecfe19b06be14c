#pragma once
// A readable listing of a Chunk: its names, constants and ops, each op with the
// stored row it came from.

#include <string>

#include "interpreter/bytecode/chunk.h"

namespace orvanta::bytecode {

std::string Disassemble(const Chunk& chunk);

}  // namespace orvanta::bytecode
