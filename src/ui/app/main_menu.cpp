// The main window's menu: built from the menu table, and its commands.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>
#include <fstream>

#include "foundations/utf8.h"
#include "interpreter/about_text.h"
#include "interpreter/interpreter.h"
#include "ui/app/app_title.h"
#include "ui/app/button_panel.h"
#include "ui/app/command_window_widget.h"
#include "ui/app/help_files.h"
#include "ui/app/help_window.h"
#include "ui/app/main_window.h"
#include "ui/app/new_document_dialog.h"
#include "ui/logic/file_commands.h"

namespace orvanta {

namespace {

// The length is passed along because a string_view need not end in a zero byte; the bytes are read
// as UTF-8.
QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Ties a toggle command to the kind of panel it opens. The fixed caption is for panels opened from
// the menu; CheckPanels passes the menu item's own text instead.
struct PanelToggle {
  MenuCommand command;
  PanelKind kind;
  const char* fixedCaption;
};

constexpr PanelToggle kPanelToggles[] = {
    {MenuCommand::ToggleCalculatorPanel, PanelKind::kCalculator, "Калькулятор"},
    {MenuCommand::ToggleTrigonometryPanel, PanelKind::kTrigonometry, "Тригонометрия"},
    {MenuCommand::ToggleSymbolicsPanel, PanelKind::kSymbolics, "Символика"},
    {MenuCommand::ToggleGraphicsPanel, PanelKind::kGraphics, "Графики"},
};

// Gives null for a command without a row in the table. RunMenuCommand and CreatePanel use the
// result without a test, so a new toggle command needs its row here before it is routed to them.
const PanelToggle* ToggleOf(MenuCommand command) {
  for (const PanelToggle& toggle : kPanelToggles) {
    if (toggle.command == command) return &toggle;
  }
  return nullptr;
}

// The folder is converted because the settings hold it in Windows-1251, while the other texts are
// taken as UTF-8 as they stand.
FileDialogRequest RequestOf(const FileDialogSetup& setup, const std::string& folderWin1251) {
  FileDialogRequest request;
  request.title = QString::fromStdString(WindowTitleOf(setup.title));
  request.filter = QString::fromStdString(setup.qtFilter);
  request.defaultExtension = QString::fromStdString(setup.defaultExtension);
  request.folder = QString::fromStdString(Win1251ToUtf8(folderWin1251));
  return request;
}

}  // namespace

// Builds everything in one pass over the table, so a submenu's row has to come before the rows
// that name it as parent. A parent not met yet would be looked up as null, and its item would land
// on the menu bar itself.
void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  const std::span<const MenuItemSpec> items = MainMenuItems();
  std::map<std::string_view, QMenu*> submenus;
  for (const MenuItemSpec& entry : items) {
    const QString name = FromView(entry.name);
    QMenu* parentMenu = entry.parent.empty() ? nullptr : submenus[entry.parent];
    QAction* action = nullptr;
    if (entry.command == MenuCommand::Submenu) {
      auto* menu = new QMenu(FromView(entry.caption), this);
      menu->setObjectName(name);
      submenus[entry.name] = menu;
      action = menu->menuAction();
      if (parentMenu) {
        parentMenu->addMenu(menu);
      } else {
        bar->addMenu(menu);
        // Only menus directly on the bar are listed here: SetBusy disables them during a run and
        // OpenMenuForAltKey picks from them.
        topMenus_.push_back(menu);
      }
      if (!entry.shortcut.empty()) {
        // A submenu with a shortcut opens where the window is.
        auto* opener = new QAction(this);
        opener->setShortcut(QKeySequence(FromView(entry.shortcut)));
        addAction(opener);
        connect(opener, &QAction::triggered, this, [this, menu] {
          // The opener is an action of the window, apart from the menu's own action, so disabling
          // the top menus in SetBusy does not hold it back. Hence the separate busy test.
          if (!IsBusy()) menu->popup(mapToGlobal(centralWidget()->geometry().topLeft()));
        });
      }
    } else {
      action = new QAction(FromView(entry.caption), this);
      if (entry.command == MenuCommand::Separator) {
        action->setSeparator(true);
        action->setText(QString());  // drawn as a line, not as the text "-"
      }
      if (!entry.shortcut.empty()) action->setShortcut(QKeySequence(FromView(entry.shortcut)));
      action->setCheckable(entry.checkable);
      // Copied so that the handler keeps the value and not a reference to the loop's table entry.
      const MenuCommand command = entry.command;
      connect(action, &QAction::triggered, this,
              [this, command, action] { RunMenuCommand(command, action); });
      if (parentMenu) {
        parentMenu->addAction(action);
      } else {
        bar->addAction(action);
      }
    }
    // For a submenu this names the menu's action as well as the menu: ApplyMenuCaptions walks
    // actions and matches captions by the action's object name.
    action->setObjectName(name);
    action->setVisible(entry.visible);
    menuItems_[name] = action;
  }
}

// Null for a name that is not in the menu, so callers test the result before they use it.
QAction* TForm1::MenuItem(const QString& name) const {
  const auto found = menuItems_.find(name);
  return found == menuItems_.end() ? nullptr : found->second;
}

// Changes only the items listed for this kind of document; the others keep their state, and listed
// names without an item are passed over.
void TForm1::ApplyDocumentKind(DocumentKind kind) {
  for (const MenuItemEnabling& state : DocumentItemStates(kind)) {
    if (QAction* item = MenuItem(FromView(state.name))) item->setEnabled(state.enabled);
  }
}

void TForm1::RunMenuCommand(MenuCommand command, QAction* item) {
  // Shortcuts reach the items while a command runs; nothing starts then.
  if (IsBusy()) {
    // Qt has already flipped the mark when triggered arrives, so flipping it again restores it:
    // off became on with the click, and this makes it off. setChecked does not emit triggered, so
    // the command is not entered a second time.
    if (item && item->isCheckable()) item->setChecked(!item->isChecked());
    return;
  }
  CommandWindow& logic = memo_->Logic();
  switch (command) {
    case MenuCommand::None:
    case MenuCommand::Submenu:
    case MenuCommand::Separator:
      break;
    case MenuCommand::NotImplemented:
      ShowMessage(FromView(kNotImplementedMessage));
      break;
    case MenuCommand::New:
      NewDocument();
      break;
    case MenuCommand::Open:
      OpenFile();
      break;
    case MenuCommand::Save:
      SaveFile();
      break;
    case MenuCommand::Quit:
      // Goes through closeEvent, which asks for confirmation before the session ends.
      close();
      break;
    case MenuCommand::Copy:
      memo_->copy();
      break;
    case MenuCommand::Paste:
      Paste();
      break;
    case MenuCommand::CopyValue:
      memo_->CopyValue();
      break;
    case MenuCommand::RecallCommand:
      memo_->RecallCommandAtCaret();
      break;
    case MenuCommand::Format:
      logic.FormatDocument();
      break;
    case MenuCommand::Font:
      ChooseFont();
      break;
    case MenuCommand::OutputScreen:
      logic.ShowOutputScreen();
      break;
    case MenuCommand::CodePage:
      ChooseCodePage();
      break;
    case MenuCommand::ToggleCalculatorPanel:
    case MenuCommand::ToggleTrigonometryPanel:
    case MenuCommand::ToggleSymbolicsPanel:
    case MenuCommand::ToggleGraphicsPanel:
      // ToggleOf cannot give null here, since the four commands of this branch each have a row in
      // kPanelToggles.
      TogglePanel(command, item, QString::fromUtf8(ToggleOf(command)->fixedCaption));
      break;
    case MenuCommand::Plot:
      Plot();
      break;
    case MenuCommand::Run:
      logic.RunDocument();
      break;
    case MenuCommand::Help:
      ShowHelp();
      break;
    case MenuCommand::About:
      ShowAbout();
      break;
    case MenuCommand::Find:
      OpenFindBar(false);
      break;
    case MenuCommand::Replace:
      OpenFindBar(true);
      break;
    case MenuCommand::RestoreSession:
      // Kept as 1 or 0 in the variable that LoadSettings registers with the settings table.
      // RestoreLastSession is called from Start alone, so a change here does not replay anything
      // in the running session.
      restoreSession_ = item && item->isChecked() ? 1 : 0;
      break;
  }
}

// ---- File commands ----------------------------------------------------------------------------

void TForm1::NewDocument() {
  // 0 means cancelled and leaves the current document alone, 1 starts the calculator, and any
  // other value starts the program editor.
  const int choice =
      setup_.chooseNewDocument ? setup_.chooseNewDocument() : ChooseNewDocument(this, 1);
  if (choice == 0) return;
  // Both start paths read this name: the calculator would run an open command for it and the
  // editor would load it, so a new document has to begin without it.
  options_.fileParameter.Clear();
  if (choice == 1) {
    StartCalculatorDocument();
  } else {
    // Run off and editor on select the branch of StartEditorOrRun that opens the editor without
    // running a program.
    options_.runFlag = false;
    options_.editorFlag = true;
    StartEditorOrRun();
  }
}

// The dialect in force decides twice: which dialog setup is shown, and whether the chosen file is
// opened by a calculator command or loaded into the editor.
void TForm1::OpenFile() {
  const bool calculator = interpreter_->LowerCaseDialect();
  const QString chosen =
      dialogs_.OpenFileName(this, RequestOf(OpenDialogSetup(calculator), settings_.info.openFolder));
  if (chosen.isEmpty()) return;
  // Remembered for FinishSession, which stores the file's folder as the starting folder of the
  // next open dialog.
  lastOpenFile_ = chosen;
  const Str255 name = Utf8ToStr255(chosen.toStdString());
  const FileCommand command = OpenFileCommand(calculator, name);
  CommandWindow& logic = memo_->Logic();
  if (command.action == FileAction::ExecuteCommand) {
    logic.ExecuteCommand(command.command);
  } else {
    logic.Clear();
    OpenInEditor(name);
  }
}

void TForm1::SaveFile() {
  const bool calculator = interpreter_->LowerCaseDialect();
  const QString chosen =
      dialogs_.SaveFileName(this, RequestOf(SaveDialogSetup(calculator), settings_.info.saveFolder));
  if (chosen.isEmpty()) return;
  lastSaveFile_ = chosen;
  const FileCommand command = SaveFileCommand(calculator, Utf8ToStr255(chosen.toStdString()));
  if (command.action == FileAction::ExecuteCommand) {
    memo_->Logic().ExecuteCommand(command.command);
    return;
  }
  // The window's text as shown, one line per line, in UTF-8.
  std::ofstream file(chosen.toStdString(), std::ios::binary | std::ios::trunc);
  const TextControl& control = memo_->Control();
  // The stream is tested on each round, so a failed open or write ends the loop at once.
  for (int i = 0, count = control.LineCount(); file && i < count; ++i) {
    file << Win1251ToUtf8(control.Line(i)) << '\n';
  }
  // Closing writes out what is still buffered, so an error that shows only then, such as a full
  // disk, is caught by the test that follows.
  file.close();
  if (!file) ShowMessage(QStringLiteral("Ошибка перезаписи файла\n%1").arg(chosen));
}

// ---- Edit and view commands -------------------------------------------------------------------

void TForm1::Paste() {
  CommandWindow& logic = memo_->Logic();
  TextControl& control = memo_->Control();
  if (logic.busy) return;
  QString text = QApplication::clipboard()->text();
  // In the calculator a paste goes to the input line, its lines run as commands.
  if (logic.PasteInput(Utf8ToWin1251(text.toStdString()))) return;
  // Reached when PasteInput did not take the text: it then goes into the document at the caret,
  // which has to be editable for that.
  control.SetReadOnly(false);
  if (text.isEmpty()) return;
  // Line ends are first reduced to "\n" and then widened. Widening directly would turn "a\r\nb"
  // into "a\r\r\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  control.InsertAtCaret(Utf8ToWin1251(text.toStdString()));
}

// A cancelled dialog leaves ok false, and the window keeps its font.
void TForm1::ChooseFont() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, memo_->font(), this);
  if (ok) memo_->setFont(font);
}

// The interpreter is told at once, so that it reads the source in the page the window uses.
// CreateInterpreter passes the same value to each new interpreter.
void TForm1::ChooseCodePage() {
  memo_->Logic().ChooseDocumentCodePage();
  interpreter_->SetSourceCodePage(memo_->Logic().documentCodePage);
}

// ---- Panels --------------------------------------------------------------------------------------

TButtonPanel* TForm1::Panel(MenuCommand toggle) const {
  // Null when the command has no entry. Deleting null does nothing, so TogglePanel can delete the
  // result untested.
  const auto found = panels_.find(toggle);
  return found == panels_.end() ? nullptr : found->second.data();
}

// A button's text reaches the command window through PasteTemplate, converted to the engine's
// Windows-1251. Storing the new pointer does not delete a panel already held under this command;
// TogglePanel does that beforehand.
TButtonPanel* TForm1::CreatePanel(MenuCommand toggle, QAction* item, const QString& caption) {
  const PanelToggle* panelToggle = ToggleOf(toggle);
  TMemo_Calc* memo = memo_;
  TButtonPanel* panel = TButtonPanel::CreatePanel(
      this, item,
      [memo](const QString& text) { memo->Logic().PasteTemplate(Utf8ToWin1251(text.toStdString())); },
      panelToggle->kind, caption);
  panels_[toggle] = panel;
  return panel;
}

void TForm1::TogglePanel(MenuCommand toggle, QAction* item, const QString& caption) {
  // The item's check mark has been inverted by the click already.
  if (!item->isChecked()) {
    delete Panel(toggle);
    panels_.erase(toggle);
    item->setChecked(false);
    return;
  }
  // A panel still held for this command goes first, so that two are not open under one menu item.
  delete Panel(toggle);
  CreatePanel(toggle, item, caption);
}

// Reopens the panels whose flags FinishSession saved as 1. Start calls it after the settings and
// the caption file are read, because both the flags and the captions come from there.
void TForm1::CheckPanels() {
  const std::pair<uint8_t, const char*> flags[] = {
      {settings_.info.calculatorPanelFlag, "miCalculator"},
      {settings_.info.trigonometryPanelFlag, "miTrigonometric"},
      {settings_.info.symbolicsPanelFlag, "miSymbolics"},
      {settings_.info.graphicsPanelFlag, "miGraphics"},
  };
  for (const auto& [flag, name] : flags) {
    if (flag == 0) continue;
    QAction* item = MenuItem(QString::fromLatin1(name));
    if (!item) continue;
    // The flags are tied to item names; the table row supplies the command under which the panel
    // is stored.
    const MenuItemSpec* entry = FindMenuItem(MainMenuItems(), name);
    if (!entry) continue;
    // The caption is the item's own, "&" mark and caption file included.
    CreatePanel(entry->command, item, item->text());
  }
}

// ---- Graph, help and about -----------------------------------------------------------------------

void TForm1::Plot() {
  // The lower case dialect is what marks the calculator here, as in the open and save commands.
  if (!interpreter_->LowerCaseDialect()) {
    ShowMessage(QStringLiteral("Инструкция доступна только в режиме калькулятора"));
    return;
  }
  ShowPlotDialog();
}

void TForm1::ShowHelp() {
  const QString path = FindHelpFile(QStringLiteral("Kestrim.txt"));
  if (path.isEmpty()) {
    ShowMessage(QStringLiteral(" Файл помощи Kestrim.txt не найден\nв каталоге программы"));
    return;
  }
  // The window lives on the stack, so RunModal must not return before the dialog is done with.
  TForm2 help(this);
  ApplyMenuCaptions(help.MainMenu1);
  help.setWindowTitle(QStringLiteral("Orvanta  - Help "));
  help.setStopLink(nullptr);
  help.LoadFile(path);
  RunModal(help);
}

// In the calculator the text appears as output of an "about" command. It is given straight to the
// interpreter and not through ExecuteCommandWindowLine, so it does not enter the kept history or
// the session's command list.
void TForm1::ShowAbout() {
  if (interpreter_->LowerCaseDialect()) {
    interpreter_->ExecuteCommandLine("about");
    host_.Flush();
    return;
  }
  ShowMessage(EngineTextToQString(AboutText()));
}

}  // namespace orvanta
