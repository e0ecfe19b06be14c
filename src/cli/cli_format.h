#pragma once
// orvanta-cli --format FILE: the program text of FILE re-indented, as the editor's
// Format command does it, on standard output.

#include <iosfwd>
#include <string>

#include "cli/line_source.h"
#include "foundations/code_pages.h"

namespace orvanta {

// Reads FILE (name in UTF-8) in the code page, asks for the indent width on input
// (the question goes to err) and writes the formatted text to out. Answers the exit
// status: 0 when the text was written, 1 when the file could not be read, its text
// could not be loaded or no width was given.
int RunFormatCommand(const std::string& fileName, CodePage codePage, std::ostream& out,
                     std::ostream& err, LineSource& input, bool terminal);

}  // namespace orvanta
