// The declaration statements DIM, REDIM, SHARED and LOCAL: simple variables of the
// current frame and arrays with their bounds.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/array_store.h"
#include "engine/char_classes.h"
#include "engine/integer_conversion.h"
#include "engine/lexer.h"
#include "engine/number_text.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/procedures_text.h"

namespace orvanta {

namespace {

// Characters that make a declaration item an error rather than a word to pass over.
constexpr CharSet kRefusedItemStarts = CharSet::Of("~!@$%^&*(){}[]/*-+");

// Position of the word TO (any case) standing on its own inside a dimension, after
// at least one character of lower bound; 0 when there is none.
int FindTo(const Str255& dimension) {
  const auto delimiter = [](unsigned char ch) { return IsReaderBlank(ch) || IsOperatorChar(ch); };
  for (int i = 2; i + 1 <= dimension.Length(); ++i) {
    if (UpperCase866(dimension[i]) != 'T' || UpperCase866(dimension[i + 1]) != 'O') continue;
    if (!delimiter(dimension[i - 1])) continue;
    if (i + 2 <= dimension.Length() && !delimiter(dimension[i + 2])) continue;
    return i;
  }
  return 0;
}

// The list without a leading SHARED; inside a procedure any leading keyword goes
// (DIM SHARED there declares a local).
Str255 WithoutLeadingWord(Interpreter& in, const Str255& list) {
  const Str255 text = TrimSpaces(list);
  Str255 word;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  in.NextToken(text, position, word, kind);
  const bool topLevel = in.Blocks().IsTopLevel();
  if (UpperCase866(word) == "SHARED" || (!topLevel && kind == TokenKind::kKeyword)) {
    return TrimSpaces(CopyFrom(text, position));
  }
  return text;
}

// Type words and stray signs are passed over; some signs are refused (error 28), as
// are names starting with "_" (67). False when the item is not to be declared.
bool IsDeclarable(Interpreter& in, const Str255& item) {
  if (item.Empty()) return false;
  const unsigned char first = item[1];
  if (!IsNameStart(first) || IsTypeWord(UpperCase866(item))) {
    if (kRefusedItemStarts.Contains(first)) in.RaiseError(ErrUseRedim);
    return false;
  }
  if (first == '_' && item != "__") {
    in.RaiseError(ErrUnderscoreName);
    return false;
  }
  return true;
}

}  // namespace

void Interpreter::Declare(const Str255& list) {
  const Str255 items = WithoutLeadingWord(*this, list);
  const int count = CountListItems(items);
  for (int k = 1; k <= count && !ErrorFlag; ++k) {
    const Str255 item = WithoutAsClause(NthListItem(items, k));
    if (!IsDeclarable(*this, item)) continue;
    if (Pos('(', item) != 0) {
      DimensionArray(item, false);
      continue;
    }
    // One name, nothing else: "X=5" or "A B" would declare nothing anybody can use.
    if (!IsBareName(item)) {
      RaiseError(ErrSyntax);
      return;
    }
    // No search for the name: the new entry shadows an older one within the frame.
    if (AppendVariable(item, 0) == 0) RaiseError(ErrTooManyVariables);
  }
}

void Interpreter::DimensionArray(const Str255& item, bool redim) {
  Str255 name;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  NextToken(item, position, name, kind);
  if (!redim && kind != TokenKind::kOther && IsNameTaken(name)) {
    RaiseError(ErrArrayNameTaken);
    return;
  }
  const int open = Pos('(', item);
  if (open == 0 || item.Last() != ')' || LeadingName(item) != name) {
    RaiseError(ErrSyntax);
    return;
  }

  const Str255 bounds = Copy(item, open + 1, item.Length() - open - 1);
  const int dimensions = TrimSpaces(bounds).Empty() ? 1 : CountListItems(bounds);
  std::vector<int32_t> uppers;
  std::vector<int32_t> lowers;
  bool anyLower = false;
  const auto bound = [this](const Str255& text, int32_t& value) {
    const Str255 result = Evaluate(text);
    if (ErrorFlag) return false;
    const int64_t whole = TruncSubscript(TextToNumber(result));
    if (whole < INT32_MIN || whole > INT32_MAX) {
      RaiseError(ErrBadIndex);
      return false;
    }
    value = static_cast<int32_t>(whole);
    return true;
  };
  for (int d = 1; d <= dimensions; ++d) {
    Str255 dimension = TrimSpaces(NthListItem(bounds, d));
    if (dimensions == 1 && dimension.Empty()) dimension = "0";
    int32_t lower = Modes.OptionBase;
    if (lower != 0) anyLower = true;
    int32_t upper = 0;
    const int to = FindTo(dimension);
    if (to > 0) {
      anyLower = true;
      if (!bound(Copy(dimension, 1, to - 1), lower)) return;
      if (!bound(CopyFrom(dimension, to + 2), upper)) return;
    } else if (!bound(dimension, upper)) {
      return;
    }
    uppers.push_back(upper);
    lowers.push_back(lower);
  }

  auto store = std::make_shared<ArrayStore>();
  if (!store->Create(uppers.data(), anyLower ? lowers.data() : nullptr, dimensions)) {
    // More elements than one array may hold, or than the arrays' memory holds.
    RaiseError(store->LastFailure() == ArrayStore::Failure::kMemory ? ErrArrayMemory : ErrBadIndex);
    return;
  }
  if (redim) {
    if (const int index = ArrayIndexOf(FindCallable(name))) {
      NameTablesChanged();  // the store's shape, and maybe the name's letter case
      std::shared_ptr<ArrayStore>& entry = Arrays.Stores[static_cast<size_t>(index)];
      // In place: a caller that passed this array to the running SUB shares the
      // store and sees the new one at once.
      if (entry) {
        *entry = std::move(*store);
      } else {
        entry = store;
      }
      Arrays.Names[static_cast<size_t>(index)] = name;
      return;
    }
  }
  if (AppendArray(name, store) == 0) RaiseError(ErrTooManyVariables);
}

void Interpreter::DimStatement(Str255& arguments) { Declare(arguments); }

void Interpreter::RedimStatement(Str255& arguments) {
  const Str255 items = WithoutLeadingWord(*this, arguments);
  const int count = CountListItems(items);
  for (int k = 1; k <= count && !ErrorFlag; ++k) {
    const Str255 item = WithoutAsClause(NthListItem(items, k));
    if (IsDeclarable(*this, item)) DimensionArray(item, true);
  }
}

void Interpreter::SharedStatement(Str255& arguments) {
  if (!Run.Blocks.IsTopLevel()) {
    RaiseError(ErrSharedInProcedure);
    return;
  }
  Declare(arguments);
}

void Interpreter::LocalStatement(Str255& arguments) {
  const BlockState innermost = Run.Blocks.Innermost();
  if (innermost != BlockState::kSubBody && innermost != BlockState::kFunctionBody) {
    RaiseError(ErrLocalOutsideProcedure);
    return;
  }
  Declare(arguments);
}

}  // namespace orvanta
