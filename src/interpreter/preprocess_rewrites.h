#pragma once
// The rewrites of program text into the few statement forms the dispatcher runs:
// FOR/NEXT become WHILE/WEND loops, a one-line DEF becomes a DEF block. Each works
// on the working line of one source line; p is the position just after the keyword.

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

// Position of the first ':' or comment mark from position `from` on that is outside
// strings and parentheses; one past the end when there is none.
int StatementEnd(const Str255& text, int from);

// How the loop test of a FOR compares its variable with the limit.
enum class ForTest : uint8_t {
  kNone,     // the row is no FOR test
  kFixed,    // WHILE(v <= b), or WHILE(v >= b) for a negative number as step
  kStepped,  // WHILE v TO b STEP s: the sign of s, evaluated at each test, decides
};

// What the NEXT of a FOR needs: the loop variable as written (trimmed) and what
// follows "v=v" in the statement that advances it ("+1", "+0.5", "-2", "+(s)").
struct ForLoop {
  Str255 variable;
  Str255 advance;
  ForTest test = ForTest::kNone;
};

// Position of word (upper case) in text[from .. to-1] as a word of its own, outside
// strings and parentheses, with a blank or a separator (or the range's end) on each
// side; 0 if none. text is compared as it is: callers upper-case it.
int FindWordAtDepthZero(const Str255& text, const Str255& word, int from, int to);

// Where the STEP of a FOR header stands in the limit text working[from .. to-1]: a
// whole word after an operand and before an operand, so that text such as
// "TO X + STEP" (a variable named STEP) keeps its meaning. 0 when there is none.
int StepPosition(const Str255& working, int from, int to);

// FOR v = a TO b [STEP s] ... becomes v = a :WHILE(v <= b) ... (the test as
// described by ForTest) and fills loop. False, and the line unchanged, when the
// header has no "=" before a whole-word TO.
bool RewriteFor(Str255& working, int p, ForLoop& loop);

// The variables written after NEXT (the text from p to the end of its statement),
// split at commas outside parentheses and trimmed; empty items are left out.
std::vector<Str255> NextVariables(const Str255& working, int p);

// NEXT ... becomes closing (the increments and WENDs of the loops it closes, each
// followed by ":"), the rest of the line kept. False, the line left as it was,
// when the line would grow past 255 characters.
bool ReplaceNext(Str255& working, int p, std::string_view closing);

// UBOUND(a) and LBOUND(a), p just after the name: the argument list gets its
// dimension 1, so "UBOUND(a)" becomes "UBOUND(a,1)". Lists with a comma stay.
void AddDefaultDimension(Str255& working, int p);

// DEF f(x) = body becomes DEF f(x) :f = body:End Def, the block ending where the
// body's statement ends (a comment or the next statement stays outside). False when
// the DEF statement holds no "=".
bool RewriteOneLineDef(Str255& working, int p);

}  // namespace orvanta
