#pragma once
// The type suffixes a name may end in, written right after it: % (INTEGER),
// & (LONG), ! (SINGLE), # (DOUBLE). "!" and "&" are operators too: "A!=B" compares
// and "A&B" is A AND B, so each is a suffix only where the operator reading is
// impossible.

#include "foundations/str255.h"

namespace orvanta {

// Whether the character at position of a stored statement (right after a name) is
// a suffix of that name: "!" is none before "="; "&" always is, as the stored form
// of a program line has every AND as a word (CanonicalLine).
bool IsNameSuffixAt(const Str255& text, int position);
// Whether "&" at position of a line as written (right after a name) ends that name
// rather than being AND: only where what follows cannot begin an operand of AND -
// the end, one of = ) ] , ; : * / ^ < > \ ', or a word that continues an expression
// (THEN, ELSE, TO, STEP, AS and the word operators but NOT).
bool AmpersandEndsNameAt(const Str255& text, int position);

}  // namespace orvanta
