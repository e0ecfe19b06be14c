#pragma once
// The argument and parameter lists of SUB calls, read once per text. A CALL row and
// a SUB header are read at every call and again at every END SUB; what is read from
// a list depends on its text alone, so it is kept by text.

#include <memory>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

// Item k of a list as the call and the return read it (all as procedures_text.h
// reads them).
struct ListItem {
  Str255 trimmed;          // TrimSpaces(NthListItem(list, k))
  Str255 withoutAs;        // WithoutAsClause(NthListItem(list, k))
  bool rawHasParen = false;  // IsArrayParameter(NthListItem(list, k))
  bool arrayParameter = false;  // IsArrayParameter(withoutAs)
  bool reference = false;  // IsReference(trimmed)
  bool bareName = false;   // IsBareName(trimmed)
  Str255 leadingName;      // LeadingName(trimmed)
  Str255 formalName;       // LeadingName(withoutAs)
  // withoutAs is a name Declare appends as it stands, unless the dialect reads it
  // as a keyword: a bare name starting with a letter, no type word.
  bool plainName = false;
};

// A list with its parentheses ("(a, b)"): the items of WithoutOuterParens(list).
struct ParsedList {
  Str255 inner;                 // WithoutOuterParens(list)
  std::vector<ListItem> items;  // items 1..CountListItems(inner) at 0..
  int Count() const { return static_cast<int>(items.size()); }
  // Item k (from 1). One past the count is read when asked for (NthListItem may
  // find more than CountListItems counts), into a place the next such call reuses.
  const ListItem& Item(int k) const;
};

// The list read from its text; the same object while the text is kept.
std::shared_ptr<const ParsedList> ParseList(const Str255& list);

}  // namespace orvanta
