#pragma once
// The words of the program's command line and the start-up mode they choose.
//
// Each program argument is one word: a path holding "/" or "-" stays whole. A leading
// run of "-" or "/" is dropped from an argument whose rest is a command word ("/RUN",
// "-ed"). Command words are recognised in any letter case; the file name keeps the
// case it was typed in; only when no file of that name exists and one matches it
// ignoring letter case in its folder, that file's name is taken.
//
// Words: RUN, LST, MAT, M (first word; the second word is the file), ED, EDITOR,
// INDIC, DW, KOIW, ISOW, WW, AH (anywhere), H (first word, no effect); any other first
// word is the file name.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundations/code_pages.h"
#include "foundations/str255.h"

namespace orvanta {

enum class StartMode : uint8_t {
  ProgramFile = 0,  // run and/or edit a program file
  ProgramList = 1,  // run a list of program files
  Calculator = 2,   // calculator document, perhaps replaying a command list
  Undecided = 3,
};

struct StartOptions {
  StartMode startMode = StartMode::Undecided;
  Str255 fileParameter;  // Windows-1251, as typed; empty for none
  bool runFlag = false;       // RUN
  bool editorFlag = false;    // ED, EDITOR
  bool positionFlag = false;  // INDIC
  // Set by DW (DOS), KOIW (KOI8), ISOW (ISO), WW (WIN); looked for in that order, so
  // the last of them present wins. Unset: keep the document code page.
  std::optional<CodePage> documentCodePage;
  // "unknouwn command line parameter N" for each word not recognised, in order; the
  // desktop program shows each in a message box.
  std::vector<std::string> messages;
};

// arguments: the program's arguments after its own path (argv[1..]), in the system's
// encoding (UTF-8 arguments are taken to Windows-1251). Empty arguments are ignored.
StartOptions ParseCommandLine(const std::vector<std::string>& arguments);
StartOptions ParseCommandLine(int argc, const char* const* argv);  // argv[0] is skipped

// The word as the command-word tables see it: leading "-" and "/" dropped when the rest
// is a command word, otherwise unchanged.
Str255 CommandLineWord(const Str255& argument);

// name itself when it names an existing file or nothing matches; otherwise the
// existing file it matches ignoring letter case (see ResolveFileName), Windows-1251.
Str255 ExistingFileName(const Str255& name);

// --help, -h and --version, anywhere on the command line, as written (no case
// folding, no prefix dropping): the program writes a text to standard output and ends
// before any window opens. Every other word keeps the rules above ("/h" and "H" stay
// the word H).
enum class InformationRequest : uint8_t { kNone, kHelp, kVersion };
InformationRequest FindInformationRequest(const std::vector<std::string>& arguments);

// The text of --help, ending in a line end; languageHelpFile is where the help on the
// language (Kestrim.txt) is.
std::string DesktopHelpText(const std::string& languageHelpFile);
// The line of --version, with a line end.
std::string DesktopVersionText();

// The calculator command that replays a command list named on the command line:
// open "prog.mat".
std::string CalculatorOpenCommand(const Str255& fileName);

}  // namespace orvanta
