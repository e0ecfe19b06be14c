#pragma once
// Where the help file on the language (Kestrim.txt) is, for --help to name: beside the
// executable (the build tree), in share/orvanta beside the executable's folder (an
// installation, also one moved elsewhere), or where the installation put it.

#include <string>

namespace orvanta {

inline constexpr const char* kLanguageHelpFile = "Kestrim.txt";

// The first of the places that holds the file; the installed place when none does.
std::string LanguageHelpFile();

// The same for the folder of the executable and the installed data folder given.
std::string LanguageHelpFile(const std::string& programFolder, const std::string& dataFolder);

}  // namespace orvanta
