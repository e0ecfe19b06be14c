#pragma once
// Which calculator commands made the session's variables and functions, so that a
// new session can make them again by replaying them: assignments (x=1, a(2)=5), the
// shorthand f(x)=..., and the statements that define or load names (DEF, SUB,
// FUNCTION, DIM, REDIM, CONST, LOAD, SWAP, ERASE, OPTION). A command that also asks
// the user something or reaches outside the calculator (INPUT, OPEN, DIARY, PLOT, QUIT,
// EXEC, SHELL, SAVE, RESTART, CLS, LOCATE, WAIT, BEEP, HELP, ABOUT) is never replayed,
// unless those words stand only in the body of a SUB or FUNCTION it defines.

#include <string>
#include <string_view>

namespace orvanta {

// command: one whole calculator command in Windows-1251, as typed.
bool MakesNames(std::string_view command);

// What a command that has run does to the list a new session replays.
enum class SessionStep {
  kNothing,    // made nothing a later session needs (or failed)
  kAppend,     // made names: replayed after the commands before it
  kForgetAll,  // discarded every name (RESTART): the commands before it make nothing now
};

// runStateRenewed: the interpreter's variables, arrays and procedures were discarded
// and made anew while the command ran (Interpreter::RunGeneration moved).
SessionStep SessionStepOf(std::string_view command, bool failed, bool runStateRenewed);

// later gives a variable a constant ("rate=4", "t$=\"b\"") right after earlier gave the
// same variable a constant: replaying earlier would change nothing, so later takes its
// place in the list, and a value tried again and again does not fill it.
bool Supersedes(std::string_view later, std::string_view earlier);

// The status-bar text after a replay of restored commands (UTF-8).
std::string SessionRestoredMessage(int replayed, int failed);

}  // namespace orvanta
