#pragma once
// Finding the help files ("Kestrim.txt", "Kestgraf.txt"): beside the executable, then
// in the installed data folder.

#include <QString>

#include "interpreter/name_completion.h"

namespace orvanta {

// The full path of the help file name, or an empty text when none is found. Beside
// the executable a name that does not exist as written is matched ignoring letter
// case.
QString FindHelpFile(const QString& name);

// The descriptions of the built-in names in Kestrim.txt, read once; none when the file
// is not found.
const HelpDescriptions& HelpFileDescriptions();

}  // namespace orvanta
