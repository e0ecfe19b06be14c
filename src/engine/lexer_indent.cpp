/*
 * Passes the program's rows, from the first down, through one indenter, so open blocks carry over.
 */
#include "engine/lexer.h"
#include "foundations/string_collection.h"

namespace orvanta {

void IndentProgram(StringCollection& lines, int unit) {
  ProgramIndenter indenter(unit);
  for (int32_t row = 1; row <= lines.RowCount(); ++row)
    lines.SetString(indenter.IndentLine(lines.GetString(row)), row);
}

}  // namespace orvanta
