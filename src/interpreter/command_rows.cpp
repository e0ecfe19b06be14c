// Which rows of a calculator command stay stored once it has run. Only what a later
// command can reach needs its rows: a SUB, FUNCTION or DEF (f(x)=... included) is
// run from its stored header, READ finds its DATA rows, and the rows after a header
// still open are its body. Everything else goes, so a long session does not grow
// with every command. The rows removed are always the last ones, so no row that
// stays changes its number.

#include "foundations/short_strings.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

enum class RowRole { kOther, kOpensDefinition, kClosesDefinition, kReachable };

}  // namespace

void Interpreter::ReleaseCommandRows(int firstRow) {
  const auto roleOf = [this](int row) {
    const Str255& text = Program.Lines.GetString(row);
    // A LOAD or OPEN performed, and module rows bracketed by "REM #Begin" and
    // "REM #End": what they loaded or replayed stays.
    if (Program.Flags.At(row).performed || Copy(text, 1, 5) == "REM #") return RowRole::kReachable;
    const Str255 word = FirstWord(text);
    if (word == "SUB" || word == "FUNCTION" || word == "DEF") return RowRole::kOpensDefinition;
    if (word == "END") {
      const EndWord end = EndWordOf(CopyFrom(text, 4));
      if (end == EndWord::kSub || end == EndWord::kFunction) return RowRole::kClosesDefinition;
    }
    Str255 items;
    if (DataItems(row, items)) return RowRole::kReachable;
    return RowRole::kOther;
  };
  bool keep = Program.OpenDefinitions > 0;
  int open = Program.OpenDefinitions;
  for (int row = firstRow; row <= LineCount(); ++row) {
    switch (roleOf(row)) {
      case RowRole::kOpensDefinition:
        ++open;
        keep = true;
        break;
      case RowRole::kClosesDefinition:
        if (open > 0) --open;
        break;
      case RowRole::kReachable:
        keep = true;
        break;
      case RowRole::kOther:
        break;
    }
  }
  if (keep) {
    Program.OpenDefinitions = open;
    return;
  }
  DeleteLines(firstRow, LineCount());
  // READ goes on with the rows stored next; the rows it had passed held no DATA.
  if (Run.DataRow > LineCount() + 1) {
    Run.DataRow = LineCount() + 1;
    Run.DataItem = 1;
  }
}

}  // namespace orvanta
