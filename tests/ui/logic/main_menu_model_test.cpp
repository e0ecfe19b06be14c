/*
 * Checks the fixed menu tables of the main, graph and help windows and the functions that read
 * them. The tables are flat lists in which an item names its parent; MenuChildren and FindMenuItem
 * pick items out by those names. The last part applies DocumentItemStates to a main menu with
 * everything enabled and compares the result for a calculator and a program document.
 */
#include "ui/logic/main_menu_model.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

namespace orvanta {
namespace {

struct NamedMenu {
  const char* window;
  // Only a view: the table behind it must outlive kMenus.
  std::span<const MenuItemSpec> items;
};

const NamedMenu kMenus[] = {{"main", MainMenuItems()}, {"graph", GraphMenuItems()}, {"help", HelpWindowMenuItems()}};

TEST(MenuModel, EveryTableIsATreeOfUniquelyNamedItems) {
  // The whole group is optional, so an item without a shortcut passes. F9, Ctrl+O and
  // Ctrl+Shift+F5 match; a bare letter does not, nor does Shift+Ctrl+O with the modifiers in that
  // order.
  const std::regex shortcut("^((Ctrl\\+Shift|Ctrl|Shift)\\+([A-Z]|F[0-9]+)|F[0-9]+)?$");
  for (const NamedMenu& menu : kMenus) {
    std::set<std::string_view> seen;
    std::set<std::string_view> submenus;
    for (const MenuItemSpec& item : menu.items) {
      SCOPED_TRACE(std::string(menu.window) + " " + std::string(item.name));
      EXPECT_TRUE(seen.insert(item.name).second) << "name used twice";
      // A parent is a submenu listed before its items.
      if (!item.parent.empty()) {
        EXPECT_TRUE(submenus.count(item.parent));
      }
      // Added only after the parent check above, so a submenu that names itself or a later submenu
      // as its parent fails.
      if (item.command == MenuCommand::Submenu) submenus.insert(item.name);
      EXPECT_EQ(item.caption == "-", item.command == MenuCommand::Separator);
      EXPECT_TRUE(std::regex_match(std::string(item.shortcut), shortcut)) << item.shortcut;
    }
    for (std::string_view submenu : submenus) EXPECT_FALSE(MenuChildren(menu.items, submenu).empty()) << submenu;
  }
}

TEST(MenuModel, TopLevelItemsInMenuOrder) {
  std::vector<std::string_view> names;
  // An empty parent name selects the items of the menu bar itself.
  for (const MenuItemSpec* item : MenuChildren(MainMenuItems(), "")) names.push_back(item->name);
  EXPECT_EQ(names, (std::vector<std::string_view>{"miFileMenu", "miEditMenu", "miViewMenu", "miGraphMenu",
                                                  "miProgrammMenu", "miHelpMenu"}));
  std::vector<std::string_view> panels;
  for (const MenuItemSpec* item : MenuChildren(MainMenuItems(), "miPanelsMenu")) {
    panels.push_back(item->caption);
    EXPECT_TRUE(item->checkable);
  }
  EXPECT_EQ(panels, (std::vector<std::string_view>{"&Калькулятор", "&Тригонометрия", "&Символика", "&Графики"}));
}

TEST(MenuModel, LookupByComponentName) {
  const MenuItemSpec* run = FindMenuItem(MainMenuItems(), "miRun");
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->caption, "&Выполнить");
  EXPECT_EQ(run->shortcut, "F9");
  EXPECT_EQ(run->command, MenuCommand::Run);
  // The graph window has its own miHelp: a caption file entry for it changes both.
  ASSERT_NE(FindMenuItem(GraphMenuItems(), "miHelp"), nullptr);
  EXPECT_EQ(FindMenuItem(GraphMenuItems(), "miHelp")->caption, "&График");
  EXPECT_EQ(FindMenuItem(MainMenuItems(), "mihelp"), nullptr);  // names are exact
  EXPECT_FALSE(FindMenuItem(MainMenuItems(), "miPrint")->visible);
  // Find opens the find bar in the main window and in the help window.
  EXPECT_EQ(FindMenuItem(MainMenuItems(), "miFind")->command, MenuCommand::Find);
  EXPECT_TRUE(FindMenuItem(HelpWindowMenuItems(), "miFind")->visible);
  EXPECT_EQ(FindMenuItem(HelpWindowMenuItems(), "miFind")->command, MenuCommand::Find);
}

// The main menu items' enabled states after the document's switches, starting from
// every item enabled.
std::map<std::string_view, bool> EnabledAfter(DocumentKind kind) {
  std::map<std::string_view, bool> enabled;
  for (const MenuItemSpec& item : MainMenuItems()) enabled[item.name] = true;
  for (const MenuItemEnabling& state : DocumentItemStates(kind)) {
    // Asked before the assignment, because operator[] would add an unknown name and a misspelt
    // entry among the states would go unnoticed.
    EXPECT_TRUE(enabled.count(state.name)) << state.name;
    enabled[state.name] = state.enabled;
  }
  return enabled;
}

TEST(MenuModel, DocumentsEnableTheirOwnItems) {
  auto calculator = EnabledAfter(DocumentKind::Calculator);
  auto program = EnabledAfter(DocumentKind::Program);
  for (const char* name : {"miPrint", "miPrinterSetup"}) {
    EXPECT_FALSE(calculator[name]) << name;
    EXPECT_FALSE(program[name]) << name;
  }
  for (const char* name : {"miFormat", "miOutScreen", "miRun"}) {
    EXPECT_FALSE(calculator[name]) << name;
    EXPECT_TRUE(program[name]) << name;
  }
  EXPECT_TRUE(calculator["miGraphMake"]);
  EXPECT_FALSE(program["miGraphMake"]);
  EXPECT_TRUE(calculator["miOpen"]);
  EXPECT_TRUE(program["miSave"]);
  EXPECT_EQ(DisableDocumentItems().size(), 6u);
}

}  // namespace
}  // namespace orvanta
