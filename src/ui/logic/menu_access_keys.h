#pragma once
// Alt with a letter opens a top-level menu whatever the keyboard layout: the menus'
// access letters are Cyrillic ("&Файл"), and with a Latin layout the same key sends a
// Latin letter, which would otherwise be typed into the command window.

#include <string>
#include <string_view>
#include <vector>

namespace orvanta {

struct TopMenuEntry {
  std::string_view name;  // component name, e.g. "miFileMenu"
  std::string caption;    // UTF-8, with its "&" mark (the caption file may change it)
  bool visible = true;
};

// The index in menus of the menu that Alt with that Latin letter opens: the menu whose
// access letter is the Cyrillic letter on the same key of the Russian layout, or else
// the menu that letter opens in most programs (F the file menu, E the edit menu, V
// the view menu); -1 for none.
int MenuForAltLetter(char latinLetter, const std::vector<TopMenuEntry>& menus);

}  // namespace orvanta
