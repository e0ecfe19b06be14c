#pragma once
// Small text operations the engine uses on its short strings.

#include "foundations/str255.h"

namespace orvanta {

// Upper case as the engine understands it: a..z, and the lower-case Cyrillic
// letters of the DOS code page (160..175 to 128..143, 224..239 to 144..159).
unsigned char UpperCase866(unsigned char ch);
unsigned char LowerCase866(unsigned char ch);
Str255 UpperCase866(const Str255& text);
Str255 LowerCase866(const Str255& text);
// Case-insensitive equality under UpperCase866.
bool EqualsIgnoreCase866(const Str255& a, const Str255& b);

// Up to count characters from position start; empty when start is outside the
// text or count is not positive.
Str255 SafeCopy(const Str255& text, int start, int count);

// The n-th item (from 1) of a comma-separated list, counting only commas outside
// parentheses; empty when there is no such item.
Str255 NthListItem(const Str255& text, int n);
// 0 when nothing before the first top-level comma is a letter or a digit,
// otherwise 1 + the number of top-level commas.
int ListItemCount(const Str255& text);
// First position of needle where the parentheses before it are balanced; 0 if none.
int PosOutsideParens(const Str255& needle, const Str255& text);
// Every occurrence of find, left to right, replaced; scanning goes on after the
// replacement. An empty text or an empty find gives the text unchanged.
Str255 ReplaceAll(const Str255& text, const Str255& find, const Str255& replacement);

}  // namespace orvanta
