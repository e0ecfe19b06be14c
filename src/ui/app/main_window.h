#pragma once
// TForm1: the main window. It owns the command window, the one interpreter and its
// desktop host, the graph window, the button panels and the remembered settings; it
// runs the start-up sequence (command line, the four start-up modes, settings, menu
// captions, panels), keeps the busy state while a command or program runs, and asks
// before it closes.

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundations/code_pages.h"
#include "ui/app/graph_window_link.h"
#include "ui/app/qt_host.h"
#include "ui/app/text_control_output.h"
#include "ui/app/user_dialogs.h"
#include "ui/logic/kept_commands.h"
#include "ui/logic/main_menu_model.h"
#include "ui/logic/menu_captions.h"
#include "ui/logic/remembered_settings.h"
#include "ui/logic/session_commands.h"
#include "ui/logic/settings_table.h"
#include "ui/logic/start_options.h"

class QAction;
class QDialog;
class QMenu;
class QMenuBar;
class QLabel;
class QStatusBar;

namespace orvanta {

class BasicHighlighter;
class FindBar;
class Interpreter;
class PlainTextControl;
class TButtonPanel;
class TForm2;
class TMemo_Calc;
class TextWindow;

// What the main window is started with. The defaults are those of the real program;
// tests replace the dialogs and the modal loops so that nothing waits for a user.
struct MainWindowSetup {
  std::vector<std::string> arguments;  // the program's arguments after its own path
  std::string executablePath;          // empty: the running program's
  std::string configFolder;            // empty: the user's configuration folder
  // Where the command history and the last session are kept; empty: the user's state
  // folder (foundations/state_files.h).
  std::string stateFolder;
  UserDialogs* dialogs = nullptr;      // null: the standard dialogs
  // Shows a dialog modally and returns when it has closed; null: exec().
  std::function<void(QDialog&)> runModal;
  // The new-document choice (1 calculator, 2 editor, 0 cancelled); null: TForm7.
  std::function<int()> chooseNewDocument;
  // The code-page chooser; null: TForm6.
  std::function<CodePage(CodePage)> chooseCodePage;
  // Ends the process after closing; null: leave the event loop.
  std::function<void()> endProcess;
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(MainWindowSetup setup = {});
  ~TForm1() override;

  // The start-up sequence: command line and start-up mode, settings, menu captions,
  // panels. Call once, after the window has been created.
  void Start();

  // ---- Commands (bound to the command window, the menus and the graph window) -----
  // A command (Windows-1251, any length) as the interpreter's command line.
  void ExecuteLine(const std::string& text);
  // A command from the command window: ExecuteLine, then the command kept in the
  // history between sessions (calculator documents).
  void ExecuteCommandWindowLine(const std::string& text);
  void RunDocumentProgram(TextWindow& output);
  void SetBusy(bool on);
  void SetOutputBusy(bool on);

  // ---- Start-up modes ---------------------------------------------------------------
  void ParseCommandLine();
  void StartEditorOrRun();
  void RunList();
  void StartCalculatorDocument();
  void CreateInterpreter();

  // ---- Menu ---------------------------------------------------------------------------
  // The item of that component name ("miOpen"), null when there is none.
  QAction* MenuItem(const QString& name) const;
  void RunMenuCommand(MenuCommand command, QAction* item);
  // Applies the menu caption file named by the settings to a menu bar.
  void ApplyMenuCaptions(QMenuBar* menuBar) const;

  // ---- Parts, for tests and the other windows --------------------------------------------
  TMemo_Calc* CommandWindowWidget() const { return memo_; }
  QStatusBar* StatusBar1() const { return statusBar1_; }
  QLabel* ErrorPlace() const { return errorPlace_; }
  Interpreter& CurrentInterpreter() { return *interpreter_; }
  QtHost& Host() { return host_; }
  const RememberedSettings& Settings() const { return settings_; }
  const std::string& SettingsPath() const { return settingsPath_; }
  const StartOptions& Options() const { return options_; }
  StartMode CurrentStartMode() const { return startMode_; }
  TButtonPanel* Panel(MenuCommand toggle) const;
  TForm3* GraphWindow() const { return graph_; }
  FindBar* CommandFindBar() const { return findBar_; }
  // The desktop's command history as kept between sessions, and the commands of this
  // session that made its variables and functions.
  const KeptCommands& KeptHistory() const { return keptHistory_; }
  const KeptCommands& SessionCommands() const { return sessionCommands_; }
  bool RestoresSession() const { return restoreSession_ != 0; }
  bool IsBusy() const;
  // The session has ended (closed with Yes, or a confirmed QUIT).
  bool Finished() const { return finished_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateCommandWindow();
  void BuildMenu();
  void ApplyDocumentKind(DocumentKind kind);
  // The BASIC colours on the command window (editor documents only).
  void UseHighlighter(bool on);
  // The editor with the file's text, in the document's code page.
  void OpenInEditor(const Str255& file);
  void LoadSettings();
  void ApplyMenuCaptionFile();
  void CheckPanels();
  // The kept history into the command window's history (for Up), before this
  // session's commands.
  void RecallKeptHistory();
  // A calculator command has run: kept in the history, and the session's commands
  // changed as step says.
  void KeepCommand(const std::string& text, SessionStep step);
  // With the setting on, the last session's commands run again, their output unseen.
  void RestoreLastSession();
  void StartSessionCommands(std::vector<std::string> commands);
  std::string StatePath(std::string_view name) const;
  void ShowStatus(const std::string& utf8);
  void ShowSessionStatus(const std::string& utf8);
  void OpenFindBar(bool replace);
  // Alt with a Latin letter opens the menu of that key (ui/logic/menu_access_keys.h).
  bool OpenMenuForAltKey(const QKeyEvent& event);
  void TogglePanel(MenuCommand toggle, QAction* item, const QString& caption);
  TButtonPanel* CreatePanel(MenuCommand toggle, QAction* item, const QString& caption);
  // Where the interpreter's status texts go: the main window's status bar.
  void StatusToMainWindow();
  // The closing sequence after Yes (or a confirmed QUIT), then the end of the process.
  void FinishSession();
  void ShowMessage(const QString& text);
  void RunModal(QDialog& dialog);
  std::unique_ptr<TextWindow> CreateTextWindow();

  // Menu commands.
  void NewDocument();
  void OpenFile();
  void SaveFile();
  void Paste();
  void ChooseFont();
  void ChooseCodePage();
  void Plot();
  void ShowPlotDialog();
  void ShowHelp();
  void ShowAbout();

  MainWindowSetup setup_;
  std::unique_ptr<UserDialogs> ownDialogs_;
  UserDialogs& dialogs_;
  QtHost host_;
  std::unique_ptr<Interpreter> interpreter_;
  TMemo_Calc* memo_ = nullptr;
  std::unique_ptr<TextControlOutput> commandOutput_;
  // The output window a program runs into, and its text area as output control.
  QPointer<TForm2> outputWindow_;
  std::unique_ptr<PlainTextControl> outputText_;
  std::unique_ptr<TextControlOutput> outputControl_;
  QStatusBar* statusBar1_ = nullptr;
  // Beside the status texts: where the last command's error stands.
  QLabel* errorPlace_ = nullptr;
  QPointer<TForm3> graph_;
  std::unique_ptr<GraphWindowLink> graphLink_;
  QPointer<BasicHighlighter> highlighter_;
  FindBar* findBar_ = nullptr;
  KeptCommands keptHistory_;
  KeptCommands sessionCommands_;
  // Entries at the start of the command window's history that came from the kept
  // history: Up recalls them, DIARY leaves them out.
  size_t recalledEntries_ = 0;
  uint8_t restoreSession_ = 0;  // the setting vwRestoreSession
  struct {
    KeptFileState state = KeptFileState::kMissing;
    bool setAside = false;  // a damaged file moved aside
    std::vector<std::string> commands;
  } previousSession_;  // the last session's commands, as read at start-up
  bool replaying_ = false;
  std::string historyMessage_;  // why the kept history was not read, or empty

  std::map<QString, QAction*> menuItems_;
  std::vector<QMenu*> topMenus_;
  std::map<MenuCommand, QPointer<TButtonPanel>> panels_;

  StartOptions options_;
  StartMode startMode_ = StartMode::Undecided;
  std::string executablePath_;
  RememberedSettings settings_;
  SettingsTable settingsTable_;
  std::string settingsPath_;
  std::string menuCaptionFile_;  // the caption file found at start-up, or empty
  QString lastOpenFile_;
  QString lastSaveFile_;
  bool closing_ = false;
  bool quitRequested_ = false;
  bool finished_ = false;
};

}  // namespace orvanta
