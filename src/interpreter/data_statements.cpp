// DATA, READ and RESTORE. The DATA rows of the whole stored program form one list
// of items, in row order, wherever the rows stand (in SUBs, in skipped branches);
// READ takes the next ones, RESTORE starts the list again. A text variable takes a
// quoted item or the item as written (its letter case kept); a number takes a
// number, never a quoted item.

#include <string>
#include <vector>

#include "engine/char_classes.h"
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

namespace {

bool IsQuoted(const Str255& item) { return item.Length() >= 1 && item[1] == '"'; }

// The text of a quoted item (an unclosed one runs to its end).
std::string QuotedText(const Str255& item) {
  const int end = item.Length() > 1 && item.Last() == '"' ? item.Length() - 1 : item.Length();
  return std::string(item.View().substr(1, static_cast<size_t>(end - 1)));
}

}  // namespace

bool Interpreter::NextDataItem(Str255& item) {
  for (; Run.DataRow <= LineCount(); ++Run.DataRow, Run.DataItem = 1) {
    Str255 items;
    if (!DataItems(Run.DataRow, items)) continue;
    const std::vector<Str255> list = ListItemsOutsideStrings(items);
    if (Run.DataItem > static_cast<int>(list.size())) continue;
    item = list[static_cast<size_t>(Run.DataItem) - 1];
    ++Run.DataItem;
    return true;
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
    Str255 item;
    if (!NextDataItem(item)) return;
    if (IsTextName(name.View())) {
      // A text item: quoted, or as it stands in the list.
      StoreText(name, subscripts, std::make_shared<std::string>(IsQuoted(item) ? QuotedText(item) : std::string(item.View())));
      continue;
    }
    if (IsQuoted(item)) {
      RaiseError(ErrTypeMismatch);
      return;
    }
    // Stored as written: a number item is read as program text is.
    const Str255 value = Evaluate(Modes.Calculator ? item : UpperCase866(item));
    if (ErrorFlag) return;
    Assign(name, subscripts + "=" + value);
  }
}

void Interpreter::RestoreStatement() {
  Run.DataRow = 1;
  Run.DataItem = 1;
}

}  // namespace orvanta
