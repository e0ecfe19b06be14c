#pragma once
// File-name operations on Str255 paths ("\", "/" and ":" separate the parts) and the
// bridge from such names to paths that open on this system.

#include <string>

#include "foundations/str255.h"

namespace orvanta {

// Finds the last "." of name. Answers true, with its position, when the text after it
// (up to 64 characters) holds no "\" or "/"; otherwise false and position 0.
bool FindExtensionDot(const Str255& name, int& position);
// At most the first 3 characters after the extension dot; empty without one.
Str255 ExtensionOf(const Str255& name);
// name up to and including its extension dot, then ext; without a dot name + "." + ext
// (empty when name is empty).
Str255 ChangeExtension(const Str255& name, const Str255& ext);
// The folder part of path: "C:\prog\calc.exe" -> "C:\prog", "C:\calc.exe" -> "C:\",
// "\calc.exe" -> "\", "C:calc.exe" -> "C:", "calc.exe" -> "".
Str255 DirectoryOf(const Str255& path);
// path + "\" unless its last character is a path delimiter (an empty path stays empty).
Str255 WithTrailingBackslash(const Str255& path);
// Whether a file (not a folder) of that name exists; the name goes through ResolveFileName.
bool FileExistsStr(const Str255& path);

// A path that opens here for a Windows-1251 file name: backslashes become "/"; a name
// that does not exist as given is looked up component by component, ignoring ASCII
// letter case, and Cyrillic components are also tried in UTF-8. Components that match
// nothing are kept (in UTF-8), so the result also serves for files about to be written.
std::string ResolveFileName(const Str255& name);

}  // namespace orvanta
