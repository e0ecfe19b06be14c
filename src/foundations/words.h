#pragma once
// Word scanning relative to a delimiter set: a word is a maximal run of characters
// none of which is in the set; words are numbered from 1, left to right.

#include "foundations/char_set.h"
#include "foundations/str255.h"

namespace orvanta {

int CountWords(const Str255& s, const CharSet& delimiters);
// Position of the first character of word n; 0 when n <= 0 or there is no word n.
int NthWordStart(int n, const Str255& s, const CharSet& delimiters);
// Word n; empty when there is none.
Str255 NthWord(int n, const Str255& s, const CharSet& delimiters);
// Position of w in t as a whole word: preceded by a delimiter and followed by one or
// by the end of t. A match at position 1 is accepted whatever follows it. 0 if none.
int FindWholeWord(const Str255& w, const Str255& t, const CharSet& delimiters);
// Whether the first word of w (under WordDelimiters) is one of the words of list.
bool ListHasWord(const Str255& list, const Str255& w);
// ListHasWord after ASCII upper-casing both.
bool ListHasWordNoCase(const Str255& list, const Str255& w);

}  // namespace orvanta
