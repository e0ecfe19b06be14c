#include "interpreter/procedures_text.h"

#include "engine/char_classes.h"
#include "engine/string_primitives.h"
#include "engine/type_suffixes.h"
#include "foundations/short_strings.h"

namespace orvanta {

namespace {

// Position just past the name that starts at start (a name runs up to a blank, an
// operator character or the end, as the token reader has it); start when there is
// no name there.
int NameEnd(const Str255& text, int start) {
  if (start > text.Length() || !IsNameStart(text[start])) return start;
  int end = start;
  while (end <= text.Length() && !IsReaderBlank(text[end]) && !IsOperatorChar(text[end])) ++end;
  if (IsNameSuffixAt(text, end)) ++end;  // A%, A&: the name's type
  if (end <= text.Length() && text[end] == kTextNameMark) ++end;  // a text's name
  return end;
}

}  // namespace

int CountListItems(const Str255& list) {
  if (TrimSpaces(list).Empty()) return 0;
  int items = 1;
  int depth = 0;
  for (int i = 1; i <= list.Length(); ++i) {
    if (list[i] == '(') ++depth;
    // A stray ")" cannot take the depth below 0, so the comma in "a), b" still separates two
    // items.
    if (list[i] == ')' && depth > 0) --depth;
    if (list[i] == ',' && depth == 0) ++items;
  }
  return items;
}

Str255 WithoutOuterParens(const Str255& list) {
  const Str255 text = TrimSpaces(list);
  if (text.Empty() || text[1] != '(') return text;
  int depth = 0;
  for (int i = 1; i <= text.Length(); ++i) {
    if (text[i] == '(') ++depth;
    // For "(a, b(1)) x" the depth is back at 0 at i = 9, so 7 characters from position 2 are kept:
    // "a, b(1)".
    if (text[i] == ')' && --depth == 0) return TrimSpaces(Copy(text, 2, i - 2));
  }
  return TrimSpaces(CopyFrom(text, 2));
}

Str255 FormalList(const Str255& header) {
  const int open = Pos('(', header);
  return open == 0 ? Str255() : CopyFrom(header, open);
}

Str255 LeadingName(const Str255& item) {
  const Str255 text = TrimSpaces(item);
  // Without a name NameEnd gives 1, so the length is 0 and the result empty.
  return Copy(text, 1, NameEnd(text, 1) - 1);
}

bool IsBareName(const Str255& item) {
  const Str255 text = TrimSpaces(item);
  const int end = NameEnd(text, 1);
  return end > 1 && end > text.Length();
}

bool IsReference(const Str255& item) {
  const Str255 text = TrimSpaces(item);
  const int end = NameEnd(text, 1);
  if (end == 1) return false;
  if (end > text.Length()) return true;
  // name followed by "()" with nothing but blanks around the parentheses
  const Str255 rest = TrimSpaces(CopyFrom(text, end));
  return rest.Length() >= 2 && rest[1] == '(' && rest.Last() == ')' &&
         TrimSpaces(Copy(rest, 2, rest.Length() - 2)).Empty();
}

Str255 WithoutAsClause(const Str255& item) {
  const Str255 text = TrimSpaces(item);
  const Str255 upper = UpperAscii(text);
  int depth = 0;
  for (int i = 2; i + 1 <= text.Length(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')' && depth > 0) --depth;
    // "A AS", and "A(3)AS" as the stored line writes DIM A(3) AS.
    if (depth == 0 && upper[i] == 'A' && upper[i + 1] == 'S' && (IsReaderBlank(text[i - 1]) || text[i - 1] == ')') &&
        (i + 2 > text.Length() || IsReaderBlank(text[i + 2]))) {
      return TrimSpaces(Copy(text, 1, i - 1));
    }
  }
  return text;
}

Str255 WithoutQuotes(const Str255& token) {
  if (token.Empty() || token[1] != '"') return token;
  // A lone quote counts as the opening one only; otherwise the copy length would be -1.
  const int closing = token.Length() > 1 && token.Last() == '"' ? 1 : 0;
  return Copy(token, 2, token.Length() - 1 - closing);
}

std::vector<Str255> ListItemsOutsideStrings(const Str255& items) {
  std::vector<Str255> list;
  if (TrimSpaces(items).Empty()) return list;
  int depth = 0;
  bool inString = false;
  int start = 1;
  for (int i = 1; i <= items.Length(); ++i) {
    const unsigned char ch = items[i];
    if (ch == '"') inString = !inString;
    if (inString) continue;
    if (ch == '(') ++depth;
    if (ch == ')' && depth > 0) --depth;
    if (ch == ',' && depth == 0) {
      list.push_back(TrimSpaces(Copy(items, start, i - start)));
      start = i + 1;
    }
  }
  list.push_back(TrimSpaces(CopyFrom(items, start)));
  return list;
}

}  // namespace orvanta
