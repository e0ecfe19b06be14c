#pragma once
// orvanta-cli --format FILE: the program text of FILE re-indented, as the editor's
// Format command does it, on standard output.

#include <iosfwd>
#include <string>

#include "cli/line_source.h"
#include "foundations/code_pages.h"

namespace orvanta {

// Reads FILE (name in UTF-8) in the code page and writes its text re-indented to
// out. The indent width is indentWidth (0 to 8); when it is -1, on a terminal the
// width is asked for once (the question goes to err; Enter alone takes 2), and
// otherwise it is 2. Answers the exit status: 0 when the text was written, 1 when the
// file could not be read, its text could not be loaded or no width was given.
int RunFormatCommand(const std::string& fileName, CodePage codePage, int indentWidth,
                     std::ostream& out, std::ostream& err, LineSource& input, bool terminal);

}  // namespace orvanta
