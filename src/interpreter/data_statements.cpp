// DATA, READ and RESTORE. The DATA rows of the whole stored program form one list
// of numbers, in row order, wherever the rows stand (in SUBs, in skipped branches);
// READ takes the next ones, RESTORE starts the list again.

#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/procedures_text.h"

namespace orvanta {

bool Interpreter::DataItems(int row, Str255& items) {
  const Str255 text = Program.Lines.GetString(row);
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(text, position, token, kind);
  if (kind == TokenKind::kKeyword || DialectWordOf(token) != DialectWord::kData) return false;
  if (SyntaxAccepts(text, SyntaxMode::kStatement))
    return false;  // an assignment to a variable DATA
  items = TrimSpaces(CopyFrom(text, position));
  return true;
}

bool Interpreter::NextDataValue(Str255& value) {
  for (; Run.DataRow <= LineCount(); ++Run.DataRow, Run.DataItem = 1) {
    Str255 items;
    if (!DataItems(Run.DataRow, items) || Run.DataItem > CountListItems(items)) continue;
    value = Evaluate(TrimSpaces(NthListItem(items, Run.DataItem)));
    ++Run.DataItem;
    if (!ErrorFlag && value[1] == '"') RaiseError(ErrBadExpression);  // numbers only
    return !ErrorFlag;
  }
  RaiseError(ErrOutOfData);
  return false;
}

void Interpreter::ReadStatement(const Str255& arguments) {
  Modes.EchoAssignments = false;
  const int targets = CountListItems(arguments);
  if (targets == 0) {
    RaiseError(ErrSyntax);
    return;
  }
  for (int k = 1; k <= targets && !ErrorFlag; ++k) {
    const Str255 target = TrimSpaces(NthListItem(arguments, k));
    const Str255 name = LeadingName(target);
    const Str255 subscripts = TrimSpaces(CopyFrom(target, name.Length() + 1));
    if (name.Empty() || (!subscripts.Empty() && subscripts[1] != '(')) {
      RaiseError(ErrSyntax);
      return;
    }
    Str255 value;
    if (!NextDataValue(value)) return;
    Assign(name, subscripts + "=" + value);
  }
}

void Interpreter::RestoreStatement() {
  Run.DataRow = 1;
  Run.DataItem = 1;
}

}  // namespace orvanta
