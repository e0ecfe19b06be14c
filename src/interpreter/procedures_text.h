#pragma once
// Reading the texts of procedure headers, CALL arguments and declaration lists:
// items at parenthesis depth 0, references, parameter names.

#include <vector>

#include "foundations/str255.h"

namespace orvanta {

// Items of a comma-separated list, counting only commas outside parentheses; an
// empty (or blank) list has none. Item k is NthListItem(list, k).
int CountListItems(const Str255& list);
// The inside of a list written in parentheses: "(a, b(1)) x" gives "a, b(1)". A
// text that does not start with "(" is taken whole; a missing ")" runs to the end.
Str255 WithoutOuterParens(const Str255& list);
// The parameter list of a SUB header from its first "(" on; empty without one.
Str255 FormalList(const Str255& header);
// A bare name ("X") or a whole array written name() ("A()"), blanks aside.
bool IsReference(const Str255& item);
// A bare name alone.
bool IsBareName(const Str255& item);
// A formal array parameter such as "V()".
inline bool IsArrayParameter(const Str255& item) { return Pos('(', item) != 0; }
// The item without an AS clause: "X AS DOUBLE" gives "X"; trimmed.
Str255 WithoutAsClause(const Str255& item);
// The leading name of an item ("V()" gives "V"); empty when it starts otherwise.
Str255 LeadingName(const Str255& item);
// The text of a string token without its quotes (a missing closing quote is allowed).
Str255 WithoutQuotes(const Str255& token);

// The items of a list, trimmed: split at the commas outside parentheses and
// strings (an empty list has none).
std::vector<Str255> ListItemsOutsideStrings(const Str255& list);

}  // namespace orvanta
