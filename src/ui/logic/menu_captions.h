#pragma once
// The menu caption file: lines "componentName=caption" that replace the captions of
// menu items in every window (for example a translation).
//
// A line (read up to 255 characters) that is empty, begins with "[" or ";", has no "="
// or begins with "=" is skipped; otherwise the first "=" divides the item name (taken
// exactly, blanks and letter case count) from the caption. The file is read as UTF-8
// when it is valid UTF-8 holding non-ASCII text, otherwise as Windows-1251.

#include <functional>
#include <string>
#include <vector>

#include "foundations/str255.h"

namespace orvanta {

struct MenuCaption {
  Str255 name;     // Windows-1251
  Str255 caption;  // Windows-1251
};

// The entries of the file at path (a name for this system), in file order. A missing
// or unreadable file, or a folder, gives none.
std::vector<MenuCaption> ReadMenuCaptions(const std::string& path);

// A menu tree as the caption file walks it. Items are opaque handles of the caller
// (a QAction*, for example); children(nullptr) answers the top-level items. For a Qt
// menu bar: children(nullptr) = the bar's actions, children(action) = the actions of
// action->menu() (none without a menu), componentName = objectName, setCaption = setText.
struct MenuTreeAccess {
  std::function<std::vector<void*>(void* item)> children;
  std::function<std::string(void* item)> componentName;              // UTF-8
  std::function<void(void* item, const std::string& caption)> setCaption;  // UTF-8
};

// For each entry in order, walks the tree depth first (each item, then its sub-items)
// and gives the caption to every item whose component name equals the entry's name.
void ApplyMenuCaptions(const std::vector<MenuCaption>& captions, const MenuTreeAccess& tree);
// Reads the file at path and applies it; a file that cannot be read does nothing.
void INitParserMnu(const MenuTreeAccess& tree, const std::string& path);

// The caption file named by the settings' menuFile (Windows-1251): menuFile itself when
// such a file exists, else the program's folder + menuFile with the extension "mnu".
// Answers the path for this system, or empty when menuFile is empty or neither file
// exists.
std::string MenuCaptionFilePath(const Str255& menuFile, const std::string& executablePath);

}  // namespace orvanta
