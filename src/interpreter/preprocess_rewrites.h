#pragma once
// The rewrites of program text into the few statement forms the dispatcher runs:
// FOR/NEXT become WHILE/WEND loops, a one-line DEF becomes a DEF block. Each works
// on the working line of one source line; p is the position just after the keyword.

#include "foundations/str255.h"

namespace orvanta {

// Position of the first ':' or comment mark from position `from` on that is outside
// strings and parentheses; one past the end when there is none.
int StatementEnd(const Str255& text, int from);

// FOR v = a TO b ... becomes v = a :WHILE(v <= b) ...; there is no STEP. False, and
// the line unchanged, when the header has no "=" before a whole-word TO.
bool RewriteFor(Str255& working, int p);

// NEXT i, j ... becomes i=i+1:WEND:j=j+1:WEND ...; a NEXT without a variable
// vanishes and leaves its loop open.
void RewriteNext(Str255& working, int p);

// DEF f(x) = body becomes DEF f(x) :f = body:End Def, the block ending where the
// body's statement ends (a comment or the next statement stays outside). False when
// the DEF statement holds no "=".
bool RewriteOneLineDef(Str255& working, int p);

}  // namespace orvanta
