#pragma once
// Finding the help files ("Kestrim.txt", "Kestgraf.txt"): beside the executable, then
// in the installed data folder.

#include <QString>

namespace orvanta {

// The full path of the help file name, or an empty text when none is found. Beside
// the executable a name that does not exist as written is matched ignoring letter
// case.
QString FindHelpFile(const QString& name);

}  // namespace orvanta
