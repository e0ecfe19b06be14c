#include "ui/logic/menu_access_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/logic/main_menu_model.h"

namespace orvanta {
namespace {

std::vector<TopMenuEntry> MainMenus() {
  std::vector<TopMenuEntry> menus;
  for (const MenuItemSpec* item : MenuChildren(MainMenuItems(), ""))
    menus.push_back({item->name, std::string(item->caption), item->visible});
  return menus;
}

std::string_view NameFor(char letter, const std::vector<TopMenuEntry>& menus) {
  const int index = MenuForAltLetter(letter, menus);
  return index < 0 ? std::string_view("none") : menus[static_cast<size_t>(index)].name;
}

TEST(MenuAccessKeys, LatinLettersOpenTheMenus) {
  const std::vector<TopMenuEntry> menus = MainMenus();
  const struct {
    char letter;
    std::string_view menu;
  } cases[] = {
      {'f', "miFileMenu"},  // F: the file menu, as in most programs
      {'F', "miFileMenu"},
      {'a', "miFileMenu"},      // the key of Ф
      {'g', "miEditMenu"},      // П of &Правка
      {'e', "miEditMenu"},      // E: the edit menu
      {'d', "miViewMenu"},      // В of &Вид
      {'v', "miViewMenu"},
      {'u', "miGraphMenu"},     // Г of &График
      {'h', "miProgrammMenu"},  // р of П&рограмма
      {'c', "miHelpMenu"},      // С of &Справка
      {'q', "none"},
      {'1', "none"},
  };
  for (const auto& c : cases) EXPECT_EQ(NameFor(c.letter, menus), c.menu) << c.letter;
}

TEST(MenuAccessKeys, CaptionsFromTheCaptionFileCount) {
  std::vector<TopMenuEntry> menus = MainMenus();
  menus[0].caption = "&File";
  menus[1].caption = "&Edit";
  menus[5].caption = "&Help";
  EXPECT_EQ(NameFor('f', menus), "miFileMenu");
  EXPECT_EQ(NameFor('h', menus), "miProgrammMenu");  // П&рограмма's key comes first
  EXPECT_EQ(NameFor('a', menus), "none");
  menus[4].visible = false;
  EXPECT_EQ(NameFor('h', menus), "miHelpMenu");
}

}  // namespace
}  // namespace orvanta
