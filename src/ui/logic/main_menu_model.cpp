/*
 * Holds the menus of three windows as constant flat tables and answers questions about them. The
 * tree is not stored as such: an item names its parent, and MenuChildren collects one level at a
 * time, so a caller builds a menu by starting from the empty parent and asking again for each
 * submenu. Names repeat from table to table with other captions or commands, so a lookup needs the
 * table of the window in question. DocumentItemStates adds the changes that a document's kind
 * makes to the main menu, as a list to be applied in order.
 */
#include "ui/logic/main_menu_model.h"

#include <array>

namespace orvanta {

namespace {

using C = MenuCommand;
// Names for the bare true and false in the tables. Rows that leave out the last value take
// checkable = false from MenuItemSpec.
constexpr bool kShown = true;
constexpr bool kHidden = false;
constexpr bool kCheckable = true;

// Row order is menu order among items of one parent. The parent text must equal the submenu's name
// exactly, or MenuChildren will not find the item under it. miPanelsMenu is both an item of
// miViewMenu and the parent of four items, which makes a third level.
constexpr MenuItemSpec kMainMenu[] = {
    {"miFileMenu", "&Файл", "", kShown, "", C::Submenu},
    {"miNew", "&Новый", "Ctrl+N", kShown, "miFileMenu", C::New},
    {"miOpen", "&Открыть...", "Ctrl+O", kShown, "miFileMenu", C::Open},
    {"miSave", "Сохранить...", "Ctrl+S", kShown, "miFileMenu", C::Save},
    {"miDelimiter1", "-", "", kHidden, "miFileMenu", C::Separator},
    {"miPrint", "&Печать...", "", kHidden, "miFileMenu", C::NotImplemented},
    {"miPrinterSetup", "Н&астройка печати", "", kHidden, "miFileMenu", C::NotImplemented},
    {"miDelimiter2", "-", "", kShown, "miFileMenu", C::Separator},
    {"miQuit", "&Выход", "Ctrl+Q", kShown, "miFileMenu", C::Quit},
    {"miEditMenu", "&Правка", "", kShown, "", C::Submenu},
    {"miCopy", "&Копировать", "Ctrl+C", kShown, "miEditMenu", C::Copy},
    {"miFind", "&Найти", "Ctrl+F", kShown, "miEditMenu", C::Find},
    {"miInsert", "&Вставить", "Ctrl+V", kShown, "miEditMenu", C::Paste},
    {"miCopyValue", "Копировать &значение", "Ctrl+Shift+C", kShown, "miEditMenu", C::CopyValue},
    {"miRecallCommand", "Команду в строку &ввода", "", kShown, "miEditMenu", C::RecallCommand},
    {"miReplace", "&Заменить", "Ctrl+R", kShown, "miEditMenu", C::Replace},
    {"miFormat", "&Форматирование", "F11", kShown, "miEditMenu", C::Format},
    {"miRegistr", "&Регистр", "F7", kHidden, "miEditMenu", C::None},
    {"miViewMenu", "&Вид", "", kShown, "", C::Submenu},
    {"miFont", "&Шрифт", "F8", kShown, "miViewMenu", C::Font},
    {"miRestoreSession", "&Восстанавливать сеанс", "", kShown, "miViewMenu", C::RestoreSession, kCheckable},
    {"miOutScreen", "&Экран вывода", "F6", kShown, "miViewMenu", C::OutputScreen},
    {"miOptions", "&Параметры", "", kHidden, "miViewMenu", C::None},
    {"miCode", "&Кодировка", "F5", kShown, "miViewMenu", C::CodePage},
    {"miPanelsMenu", "П&анели", "F4", kShown, "miViewMenu", C::Submenu},
    {"miCalculator", "&Калькулятор", "", kShown, "miPanelsMenu", C::ToggleCalculatorPanel, kCheckable},
    {"miTrigonometric", "&Тригонометрия", "", kShown, "miPanelsMenu", C::ToggleTrigonometryPanel, kCheckable},
    {"miSymbolics", "&Символика", "", kShown, "miPanelsMenu", C::ToggleSymbolicsPanel, kCheckable},
    {"miGraphics", "&Графики", "", kShown, "miPanelsMenu", C::ToggleGraphicsPanel, kCheckable},
    {"miGraphMenu", "&График", "", kShown, "", C::Submenu},
    {"miGraphMake", "&Построить...", "Ctrl+G", kShown, "miGraphMenu", C::Plot},
    {"miProgrammMenu", "П&рограмма", "", kShown, "", C::Submenu},
    {"miRun", "&Выполнить", "F9", kShown, "miProgrammMenu", C::Run},
    {"miHelpMenu", "&Справка", "", kShown, "", C::Submenu},
    {"miHelp", "&Orvanta", "F1", kShown, "miHelpMenu", C::Help},
    {"miAbout", "&Про программу", "Shift+F1", kShown, "miHelpMenu", C::About},
};

// Some names from the main table mean something else here: miOptions is shown and carries Plot,
// while in the main menu it is hidden and carries None.
constexpr MenuItemSpec kGraphMenu[] = {
    {"miFileMenu", "&Файл", "", kShown, "", C::Submenu},
    {"miSave", "&Сохранить...", "Ctrl+S", kShown, "miFileMenu", C::Save},
    {"miPrint", "&Печать", "Ctrl+P", kHidden, "miFileMenu", C::NotImplemented},
    {"miPrinterSetup", "&Настройка печати", "", kHidden, "miFileMenu", C::NotImplemented},
    {"miQuit", "&Выход", "Ctrl+Q", kShown, "miFileMenu", C::Quit},
    {"miGraphMenu", "&График", "", kShown, "", C::Submenu},
    {"miOptions", "&Опции", "F5", kShown, "miGraphMenu", C::Plot},
    {"miCopy", "&Копировать", "Ctrl+C", kShown, "miGraphMenu", C::Copy},
    {"miHelpMenu", "&Справка", "", kShown, "", C::Submenu},
    {"miAbout", "&О программе", "Shift+F1", kShown, "miHelpMenu", C::About},
    {"miHelp", "&График", "F1", kShown, "miHelpMenu", C::Help},
};

// The captions of the file menu have no "&" here, so they offer no access letter of their own.
constexpr MenuItemSpec kHelpWindowMenu[] = {
    {"miFileMenu", "Файл", "", kShown, "", C::Submenu},
    {"miSave", "Сохранить", "Ctrl+S", kShown, "miFileMenu", C::Save},
    {"miDelimiter1", "-", "", kShown, "miFileMenu", C::Separator},
    {"miQuit", "Выход", "Ctrl+Q", kShown, "miFileMenu", C::Quit},
    {"miEditMenu", "&Правка", "", kShown, "", C::Submenu},
    {"miCopy", "&Копировать", "Ctrl+C", kShown, "miEditMenu", C::Copy},
    {"miFind", "&Найти", "Ctrl+F", kShown, "miEditMenu", C::Find},
    {"miViewMenu", "&Вид", "", kShown, "", C::Submenu},
    {"miFont", "&Шрифт", "F8", kShown, "miViewMenu", C::Font},
};

// These names refer to rows of kMainMenu, and nothing checks the spelling. The size is written
// out: a seventh name needs it raised, and removing one without lowering it would leave an empty
// name at the end.
constexpr std::array<std::string_view, 6> kDocumentItems = {"miPrint",     "miPrinterSetup", "miFormat",
                                                            "miOutScreen", "miGraphMake",    "miRun"};

}  // namespace

// The spans refer to constant tables that last as long as the program, so callers may keep them
// and pointers to their items.
std::span<const MenuItemSpec> MainMenuItems() { return kMainMenu; }
std::span<const MenuItemSpec> GraphMenuItems() { return kGraphMenu; }
std::span<const MenuItemSpec> HelpWindowMenuItems() { return kHelpWindowMenu; }

// The comparison is exact, letter case included, and the first match wins. The pointer leads into
// items, so it is good only as long as the table behind it.
const MenuItemSpec* FindMenuItem(std::span<const MenuItemSpec> items, std::string_view name) {
  for (const MenuItemSpec& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

// Gives direct sub-items only, hidden ones and separators included; the caller looks at visible
// itself. An item without sub-items, or an unknown parent, gives an empty list.
std::vector<const MenuItemSpec*> MenuChildren(std::span<const MenuItemSpec> items, std::string_view parent) {
  std::vector<const MenuItemSpec*> children;
  for (const MenuItemSpec& item : items)
    if (item.parent == parent) children.push_back(&item);
  return children;
}

std::span<const std::string_view> DisableDocumentItems() { return kDocumentItems; }

std::vector<MenuItemEnabling> DocumentItemStates(DocumentKind kind) {
  std::vector<MenuItemEnabling> states;
  // All six go first as disabled, and the entries added below override them. The order must be
  // kept: applied the other way round, miRun would end disabled for a program too.
  for (std::string_view name : kDocumentItems) states.push_back({name, false});
  if (kind == DocumentKind::Calculator) {
    // This is the second entry for miGraphMake, so a calculator's list has 8 entries and the last
    // one for a name counts.
    states.push_back({"miGraphMake", true});
    states.push_back({"miReplace", false});  // the transcript is not edited
  } else {
    // miReplace is not among the six, so both branches must set it; otherwise it would keep the
    // state left by the previous document.
    states.push_back({"miReplace", true});
    states.push_back({"miFormat", true});
    states.push_back({"miOutScreen", true});
    states.push_back({"miRun", true});
  }
  // A program's list has 10 entries. miPrint, miPrinterSetup and miGraphMake have no enabling
  // entry there and stay disabled.
  return states;
}

}  // namespace orvanta
