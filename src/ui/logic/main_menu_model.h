#pragma once
// The menus of the desktop program's windows as data: the main window, the graph
// window and the help (program output) window. The Qt layers build their menus from
// these tables, top to bottom, using each item's component name as its object name
// (the menu caption file refers to items by these names).
//
// Captions and shortcuts are UTF-8 texts; "&" marks the accelerator letter, a caption
// "-" is a separator. Shortcuts are written as Qt's portable key texts ("Ctrl+N",
// "F9", "Shift+F1"), empty for none.

#include <span>
#include <string_view>
#include <vector>

namespace orvanta {

// What choosing an item does; each window carries out the commands of its own items.
enum class MenuCommand {
  None,            // the item does nothing (hidden items)
  Submenu,         // opens its sub-items
  Separator,
  NotImplemented,  // message " Пока не реализовано"
  New,             // the new-document dialog
  Open,            // the open dialog and the file commands
  Save,            // main: save dialog; graph: save the picture; help: save the text
  Quit,            // close the window
  Copy,            // main, help: the selection; graph: the picture
  Paste,
  CopyValue,      // the command window's value of a result line
  RecallCommand,  // the command window's command of the caret's line into the input
  Format,         // the command window's FormatDocument
  Font,           // the font dialog
  OutputScreen,   // the command window's ShowOutputScreen
  CodePage,       // the command window's ChooseDocumentCodePage
  ToggleCalculatorPanel,
  ToggleTrigonometryPanel,
  ToggleSymbolicsPanel,
  ToggleGraphicsPanel,
  Plot,   // the plot dialog (graph window: its "&Опции")
  Run,    // the command window's RunDocument
  Help,   // main: Kestrim.txt; graph: the plotting help Kestgraf.txt
  About,  // main: About; graph: the command "about"
  Find,            // the window's find bar
  Replace,         // the find bar with the replacement (the editor)
  RestoreSession,  // whether a new session makes the last one's variables and functions again
};

struct MenuItemSpec {
  std::string_view name;      // component name, e.g. "miOpen"
  std::string_view caption;   // e.g. "&Открыть..."
  std::string_view shortcut;  // e.g. "Ctrl+O", or empty
  bool visible;
  std::string_view parent;  // the submenu's component name; empty for a top-level item
  MenuCommand command;
  bool checkable = false;  // shows a check mark (the panel items)
};

inline constexpr std::string_view kNotImplementedMessage = " Пока не реализовано";

// The items in menu order, each submenu followed by its items.
std::span<const MenuItemSpec> MainMenuItems();
std::span<const MenuItemSpec> GraphMenuItems();
std::span<const MenuItemSpec> HelpWindowMenuItems();

// The item of that component name in items, nil when there is none.
const MenuItemSpec* FindMenuItem(std::span<const MenuItemSpec> items, std::string_view name);
// The sub-items of parent in order (parent empty: the top-level items).
std::vector<const MenuItemSpec*> MenuChildren(std::span<const MenuItemSpec> items, std::string_view parent);

enum class DocumentKind {
  Calculator,  // a calculator document
  Program,     // an editor document or a program file run at start-up
};

struct MenuItemEnabling {
  std::string_view name;
  bool enabled;
};

// The items DisableDocumentItems disables when a document starts: miPrint,
// miPrinterSetup, miFormat, miOutScreen, miGraphMake, miRun.
std::span<const std::string_view> DisableDocumentItems();
// The main menu items a document of that kind switches, applied in order:
// DisableDocumentItems, then miGraphMake enabled for a calculator document, or
// miFormat, miOutScreen and miRun enabled for a program document; miReplace follows
// (disabled in the calculator, whose transcript is not edited). Other items keep
// their state.
std::vector<MenuItemEnabling> DocumentItemStates(DocumentKind kind);

}  // namespace orvanta
