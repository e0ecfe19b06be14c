/*
 * Runs the main window from start-up to the end of the session, joining the command window, the
 * interpreter, its host and the graph window. A typed line goes through ExecuteCommandWindowLine
 * and ExecuteLine to the interpreter, and its output comes back through host_ to whichever output
 * control is set there. While the busy flag is on, menu commands are refused, and Esc or closing
 * the window only asks the run to stop. A confirmed QUIT just raises quitRequested_; the method
 * that started the run calls FinishSession after the interpreter has returned. Start must follow
 * construction, since it reads the command line, opens the first document and then loads the
 * settings.
 */
#include "ui/app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "foundations/file_names.h"
#include "foundations/state_files.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"
#include "ui/app/app_title.h"
#include "ui/app/basic_highlighter.h"
#include "ui/app/button_panel.h"
#include "ui/app/code_page_dialog.h"
#include "ui/app/command_window_widget.h"
#include "ui/app/find_bar.h"
#include "ui/app/help_files.h"
#include "ui/logic/error_place.h"
#include "ui/app/help_text_window.h"
#include "ui/app/help_window.h"
#include "ui/graph/plot_dialog.h"
#include "ui/app/plain_text_control.h"
#include "ui/app/window_fit.h"
#include "ui/logic/menu_access_keys.h"
#include "ui/logic/session_commands.h"
#include "ui/logic/settings_location.h"

namespace orvanta {

namespace {

constexpr int kClientWidth = 622;
constexpr int kClientHeight = 401;
constexpr int kCommandFontPoints = 12;

QString MainWindowCaption() { return QStringLiteral("Orvanta v 0.5 beta 1 - Командное окно"); }

// A folder given in the setup wins. Otherwise the application's own configuration folder is used,
// and the general one if Qt reports none.
QString ConfigFolder(const std::string& given) {
  if (!given.empty()) return QString::fromStdString(given);
  QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
  if (folder.isEmpty()) {
    folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  }
  return folder;
}

// A program path for the engine (Windows-1251) from this system's (UTF-8).
Str255 EngineFileName(const QString& path) { return Utf8ToStr255(path.toStdString()); }

}  // namespace

// The parameter is moved away first, so everything after it reads setup_. dialogs_ is bound either
// to the caller's object or to ownDialogs_, and StatePath reads setup_ too; members are
// initialised in the order of their declaration, so setup_ and ownDialogs_ must be declared before
// their users.
TForm1::TForm1(MainWindowSetup setup)
    : setup_(std::move(setup)),
      ownDialogs_(setup_.dialogs ? nullptr : std::make_unique<StandardDialogs>()),
      dialogs_(setup_.dialogs ? *setup_.dialogs : *ownDialogs_),
      host_(dialogs_),
      keptHistory_(StatePath(kDesktopHistoryFileName), kDesktopHistoryKind),
      sessionCommands_(StatePath(kSessionFileName), kSessionKind) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(MainWindowCaption());
  executablePath_ = setup_.executablePath.empty()
                        ? QCoreApplication::applicationFilePath().toStdString()
                        : setup_.executablePath;
  host_.SetDialogParent(this);
  host_.SetTerminateAction([this] {
    // A confirmed QUIT: the run stops, and the session ends once it has unwound.
    quitRequested_ = true;
    // The test covers the time before the constructor's last step, which creates the first
    // interpreter.
    if (interpreter_) interpreter_->RequestStop();
  });

  statusBar1_ = new QStatusBar(this);
  statusBar1_->setObjectName(QStringLiteral("StatusBar1"));
  setStatusBar(statusBar1_);
  errorPlace_ = new QLabel(statusBar1_);
  errorPlace_->setObjectName(QStringLiteral("ErrorPlace"));
  statusBar1_->addPermanentWidget(errorPlace_);
  // The place stays shown until ExecuteLine or RunDocumentProgram clears the label for the next
  // run; an empty label is what marks an error as the first.
  host_.SetErrorAction([this](const SourcePosition& where, int number) {
    // The first error of a run is the one to mend.
    if (errorPlace_->text().isEmpty()) errorPlace_->setText(QString::fromStdString(ErrorPlaceText(where, number)));
  });
  CreateCommandWindow();
  // Built before the resize, whose height adds the menu bar's size hint to the client area.
  BuildMenu();
  // The client area (command window and status bar) is 622 x 401.
  resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
  FitToAvailableArea(*this);
  // A first interpreter, so that interpreter_ can be used before any document is started;
  // CreateInterpreter replaces it.
  interpreter_ = std::make_unique<Interpreter>(&host_);
}

// The host loses its links to the widgets before the interpreter goes, so nothing done during its
// destruction can reach them through the host. The graph window drops its interpreter pointer
// first and is deleted here, while closing_, to which it holds a pointer, still exists.
TForm1::~TForm1() {
  host_.SetRunPositionAction(nullptr);
  host_.SetOutputControl(nullptr);
  host_.SetGraphLink(nullptr);
  if (graph_) graph_->SetInterpreter(nullptr);
  interpreter_.reset();
  delete graph_.data();
}

// ---- Start-up ---------------------------------------------------------------------------

void TForm1::CreateCommandWindow() {
  // The command window fills the client area; the find bar lies under it while open.
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  auto* clientLayout = new QVBoxLayout(client);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->setSpacing(0);
  memo_ = new TMemo_Calc(client);
  memo_->setObjectName(QStringLiteral("Memo_Calc"));
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPointSize(kCommandFontPoints);
  memo_->setFont(font);
  // The stretch of 1 gives the text all the spare height, so an open find bar takes only what it
  // needs.
  clientLayout->addWidget(memo_, 1);
  findBar_ = new FindBar(memo_, client);
  clientLayout->addWidget(findBar_);
  setCentralWidget(client);
  memo_->installEventFilter(this);

  CommandWindow& logic = memo_->Logic();
  logic.prompt = "> ";
  logic.continuationMark = "_";
  logic.continuationPrefix = "_ ";
  // Must follow any change of the prompt; "> " gives 2.
  logic.promptLength = logic.prompt.Length();
  // This and the callbacks below capture the window and not the interpreter, because
  // CreateInterpreter replaces that object with each new document.
  logic.OnCommand = [this](const std::string& text) { ExecuteCommandWindowLine(text); };
  logic.OnStatus = [this](const Str255& text) {
    statusBar1_->showMessage(EngineTextToQString(text));
  };
  logic.OnRun = [this](TextWindow& output) { RunDocumentProgram(output); };
  logic.OnFormat = [this] {
    SetBusy(true);
    interpreter_->FormatProgram();
    host_.Flush();
    SetBusy(false);
  };
  logic.OnMessage = [this](const Str255& text) { ShowMessage(EngineTextToQString(text)); };
  logic.CreateTextWindow = [this] { return CreateTextWindow(); };
  logic.CompletionSource = [this](std::string_view prefix) {
    return prefix.empty() ? EveryCompletionCandidate(*interpreter_, HelpFileDescriptions())
                          : CompletionCandidates(*interpreter_, prefix, HelpFileDescriptions());
  };
  logic.ChooseCodePage = [this](CodePage current) {
    if (setup_.chooseCodePage) return setup_.chooseCodePage(current);
    // The qualified name is needed: inside the class the member ChooseCodePage would hide the free
    // function.
    return orvanta::ChooseCodePage(this, current);
  };

  // The host gets plain pointers to this object, which the window owns. It serves both as output
  // and as program source; RunDocumentProgram moves only the output elsewhere for a run.
  commandOutput_ = std::make_unique<TextControlOutput>(memo_->Control(), &logic);
  host_.SetOutputControl(commandOutput_.get());
  host_.SetSourceControl(commandOutput_.get());
  host_.SetHistorySupplier([this] {
    // This session's commands: those recalled from earlier sessions are not its own.
    std::vector<std::string> commands;
    const std::vector<std::string>& history = memo_->Logic().history;
    // With 3 recalled entries the loop starts at index 3, the first command of this session. Empty
    // entries, such as the line still being typed, are left out.
    for (size_t i = recalledEntries_; i < history.size(); ++i) {
      if (!history[i].empty()) commands.push_back(history[i]);
    }
    return commands;
  });
}

void TForm1::Start() {
  // Read before anything else, because starting the calculator document replaces the stored list
  // with an empty one.
  previousSession_.state = sessionCommands_.Load();
  previousSession_.commands = sessionCommands_.Commands();
  if (previousSession_.state == KeptFileState::kDamaged || previousSession_.state == KeptFileState::kUnreadable)
    previousSession_.setAside = sessionCommands_.SetAside();
  show();
  const Str255 programFolder = DirectoryOf(Str255(Utf8ToWin1251(executablePath_)));
  // The defaults have to be in place before ParseCommandLine, which creates the graph window with
  // options taken from settings_. LoadSettings later passes it the remembered ones.
  settings_ = DefaultSettings(programFolder.ToString());
  ParseCommandLine();
  // The list file could not be read, or a program ended the session with QUIT.
  if (startMode_ == StartMode::Undecided || finished_) return;
  // The order matters: the settings name the caption file, and the panels take their captions from
  // the menu items it has changed.
  LoadSettings();
  ApplyMenuCaptionFile();
  CheckPanels();
  if (QAction* item = MenuItem(QStringLiteral("miRestoreSession"))) item->setChecked(restoreSession_ != 0);
  if (startMode_ == StartMode::Calculator) RestoreLastSession();
}

void TForm1::ParseCommandLine() {
  options_ = orvanta::ParseCommandLine(setup_.arguments);
  for (const std::string& message : options_.messages) {
    ShowMessage(QString::fromStdString(message));
  }
  // Set before a document is started, since CreateInterpreter hands this page to the interpreter.
  if (options_.documentCodePage) memo_->Logic().documentCodePage = *options_.documentCodePage;
  startMode_ = options_.startMode;
  // The start methods set startMode_ again themselves. An undecided start becomes the calculator,
  // while RunList sets Undecided if its list cannot be opened, which makes Start stop early.
  switch (options_.startMode) {
    case StartMode::ProgramFile:
      StartEditorOrRun();
      break;
    case StartMode::ProgramList:
      RunList();
      break;
    case StartMode::Calculator:
    case StartMode::Undecided:
      StartCalculatorDocument();
      break;
  }
}

// Replaces the interpreter and the graph window together, so a new document shares neither with
// the last. The calculator's run state is released first, and the old graph window lets go of the
// old interpreter before that is destroyed.
void TForm1::CreateInterpreter() {
  if (startMode_ == StartMode::Calculator && interpreter_->LowerCaseDialect()) {
    interpreter_->ReleaseRunState();
  }
  if (graph_) graph_->SetInterpreter(nullptr);
  // The new interpreter is built before the assignment destroys the old one, so for a moment both
  // exist with the same host.
  interpreter_ = std::make_unique<Interpreter>(&host_);
  interpreter_->SetTargetCodePage(CodePage::kWindows1251);
  host_.SetOutputControl(commandOutput_.get());

  // A new graph window for the new document.
  host_.SetGraphLink(nullptr);
  // Taken apart from the outside in: the host has dropped the link, now the link goes, and then
  // the window it refers to.
  graphLink_.reset();
  delete graph_.data();
  graph_ = new TForm3(this);
  graph_->SetHelpMenuCallback([this](TForm2& help) { ApplyMenuCaptions(help.MainMenu1); });
  graph_->SetExecuteLine([this](const std::string& text) { ExecuteLine(text); });
  graph_->SetBusyCallback([this](bool on) { SetBusy(on); });
  // A pointer to the command window's own flag, so both windows see the same busy state without
  // copying it.
  graph_->SetBusyFlag(&memo_->Logic().busy);
  graph_->SetInterpreter(interpreter_.get());
  graph_->SetMessageSink([this](const QString& text) { ShowMessage(text); });
  graph_->SetOptions(GraphOptionsOf(settings_));
  // Options changed in the graph window are written into settings_, which the next graph window
  // starts from.
  graph_->SetOptionsHook(
      [this](const GraphOptions& options) { RememberGraphOptions(settings_, options); });
  // FinishSession raises this flag; a new graph window has to start with it lowered, as it is
  // given its address.
  closing_ = false;
  graph_->SetClosingFlag(&closing_);
  // The caption file applies to every graph window (at start-up it is read later).
  ApplyMenuCaptions(graph_->MainMenu1);
  graphLink_ = std::make_unique<GraphWindowLink>(*graph_);
  host_.SetGraphLink(graphLink_.get());

  host_.SetSourceControl(commandOutput_.get());
  interpreter_->SetSourceCodePage(memo_->Logic().documentCodePage);
  memo_->Logic().OnCommand = [this](const std::string& text) { ExecuteCommandWindowLine(text); };
}

void TForm1::StatusToMainWindow() {
  QStatusBar* bar = statusBar1_;
  // Captures the status bar alone. The destructor and FinishSession remove the action, so the host
  // does not keep a pointer to a bar that is going away.
  host_.SetRunPositionAction([bar](const Str255& text) { bar->showMessage(EngineTextToQString(text)); });
}

// Two flags select the path: run and editor runs the file and then opens it, editor alone just
// opens it, and with the editor off the file is run and its output stays in the window.
void TForm1::StartEditorOrRun() {
  CreateInterpreter();
  ApplyDocumentKind(DocumentKind::Program);
  CommandWindow& logic = memo_->Logic();
  Interpreter& interpreter = *interpreter_;
  const Str255& file = options_.fileParameter;
  // Status texts go to the main window's status bar: at start-up no output window is
  // open yet.
  StatusToMainWindow();
  if (options_.runFlag && options_.editorFlag) {
    logic.Clear();
    interpreter.SetShowPosition(options_.positionFlag);
    // Without a file name there is nothing to run, and the editor is opened directly.
    if (!file.Empty()) {
      SetBusy(true);
      interpreter.RunProgramFile(file);
      host_.Flush();
      SetBusy(false);
    }
    OpenInEditor(file);
  } else if (options_.editorFlag) {
    logic.Clear();
    interpreter.SetShowPosition(options_.positionFlag);
    OpenInEditor(file);
  } else {
    interpreter.SetShowPosition(options_.positionFlag);
    logic.Clear();
    memo_->show();
    memo_->setFocus();
    SetBusy(true);
    interpreter.RunProgramFile(file);
    host_.Flush();
    SetBusy(false);
    // The output of a finished run is only for reading. OpenFindBar looks at this state too and
    // offers no replacing here.
    memo_->Control().SetReadOnly(true);
    logic.editorMode = true;
  }
  // The editor shows the program in colour; the output of a run stays plain.
  UseHighlighter(options_.editorFlag);
  startMode_ = StartMode::ProgramFile;
  // Left to the end, after the interpreter has returned and the window's mode is set, because
  // FinishSession releases things the run was using.
  if (quitRequested_) FinishSession();  // the program ended with a confirmed QUIT
}

void TForm1::OpenInEditor(const Str255& file) {
  // A file that cannot be read is reported by the command window itself.
  CommandWindow& logic = memo_->Logic();
  logic.OpenDocument(file, logic.documentCodePage);
}

// Runs the programs named in a text file, one name per line, one after the other in the same
// interpreter. Each run clears the window first, so what remains at the end is the output of the
// last program run.
void TForm1::RunList() {
  CreateInterpreter();
  CommandWindow& logic = memo_->Logic();
  logic.Clear();
  const std::string listName = ResolveFileName(options_.fileParameter);
  std::ifstream list(listName, std::ios::binary);
  if (!list) {
    // Copied at once, since the calls that build and show the message may change errno.
    const int error = errno;
    ShowMessage(QStringLiteral("%1\n%2").arg(QString::fromLocal8Bit(std::strerror(error)),
                                             EngineTextToQString(options_.fileParameter)));
    // Tells Start that no document came up, so it returns without loading the settings;
    // FinishSession loads them later if needed.
    startMode_ = StartMode::Undecided;
    return;
  }
  interpreter_->SetShowPosition(options_.positionFlag);
  memo_->show();
  memo_->setFocus();
  std::string line;
  while (std::getline(list, line)) {
    // getline removes only "\n", so a list with Windows line ends would leave "\r" at the end of
    // each file name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // A name that is valid UTF-8 is converted; other bytes are taken as already being in the
    // engine's code page. Plain ASCII names come out the same either way.
    const Str255 name = IsValidUtf8(line) ? Utf8ToStr255(line) : Str255(line);
    logic.Clear();
    StatusToMainWindow();
    SetBusy(true);
    interpreter_->RunProgramFile(name);
    host_.Flush();
    SetBusy(false);
    // A confirmed QUIT ends the whole list, not just the program that asked for it.
    if (quitRequested_) break;
  }
  memo_->Control().SetReadOnly(true);
  logic.editorMode = true;
  startMode_ = StartMode::ProgramList;
  if (quitRequested_) FinishSession();
}

void TForm1::StartCalculatorDocument() {
  CreateInterpreter();
  Interpreter& interpreter = *interpreter_;
  CommandWindow& logic = memo_->Logic();
  interpreter.SetShowPosition(false);
  host_.SetSourceControl(commandOutput_.get());
  logic.Clear();
  logic.ClearHistory();
  // Puts the commands of earlier sessions into the history just cleared, and sets historyMessage_
  // if their file could not be read.
  RecallKeptHistory();
  // A new session: what the last one made is read before it is replaced.
  StartSessionCommands({});
  startMode_ = StartMode::Calculator;
  StatusToMainWindow();
  ApplyDocumentKind(DocumentKind::Calculator);
  UseHighlighter(false);
  interpreter.StartCalculator();
  // The opening text must be in the window before StartInput begins the input line after it.
  host_.Flush();
  logic.editorMode = false;
  logic.StartInput();
  // After the prompt's status text, which would hide it.
  if (!historyMessage_.empty()) ShowStatus(historyMessage_);
  if (!options_.fileParameter.Empty()) {
    // The file is opened by running the calculator's own open command, which needs the input line
    // to be ready.
    logic.ExecuteCommand(CalculatorOpenCommand(options_.fileParameter));
  }
}

void TForm1::UseHighlighter(bool on) {
  // The calculator colours its input lines; the editor has the program's highlighter.
  memo_->SetInputColouring(!on);
  // Turning the colours on again keeps the highlighter there is, instead of putting a second one
  // on the same document.
  if (on && !highlighter_) highlighter_ = new BasicHighlighter(memo_->document());
  if (!on) delete highlighter_.data();
}

// Names are registered first, then sorted, then filled from the file. Start calls this once, and
// FinishSession calls it when start-up stopped before reaching it.
void TForm1::LoadSettings() {
  settingsTable_.caseMode = SettingsCaseMode::IgnoreCase;
  InitParserIni(settingsTable_, settings_);
  // Beside the remembered settings: whether a new session restores the last one.
  settingsTable_.Register("vwRestoreSession", restoreSession_);
  // Covers the entries from 1 to Count(), so a new name has to be registered above this line.
  settingsTable_.Sort(1, settingsTable_.Count());
  settingsPath_ = SettingsFilePath(executablePath_, ConfigFolder(setup_.configFolder).toStdString());
  settingsTable_.Load(settingsPath_);
  // The graph window was created during ParseCommandLine with the default options and now gets the
  // loaded ones.
  if (graph_) graph_->SetOptions(GraphOptionsOf(settings_));
}

// An empty path means there is no caption file, and the menus keep their built-in captions. The
// graph window is included because it was created before this path was known.
void TForm1::ApplyMenuCaptionFile() {
  menuCaptionFile_ = MenuCaptionFilePath(Str255(settings_.menuFile), executablePath_);
  if (menuCaptionFile_.empty()) return;
  ApplyMenuCaptions(menuBar());
  if (graph_) ApplyMenuCaptions(graph_->MainMenu1);
}

// Lets the caption parser walk a Qt menu without knowing Qt: each item is an opaque pointer to a
// QAction, and null stands for the bar itself. Windows created later are passed through here one
// by one.
void TForm1::ApplyMenuCaptions(QMenuBar* menuBar) const {
  if (menuCaptionFile_.empty() || !menuBar) return;
  MenuTreeAccess tree;
  // Null gives the entries on the bar, an action with a submenu gives that submenu's actions, and
  // a plain item gives an empty list, which ends the descent.
  tree.children = [menuBar](void* item) {
    const QList<QAction*> actions =
        item ? (static_cast<QAction*>(item)->menu() ? static_cast<QAction*>(item)->menu()->actions()
                                                    : QList<QAction*>())
             : menuBar->actions();
    std::vector<void*> children;
    for (QAction* action : actions) children.push_back(action);
    return children;
  };
  tree.componentName = [](void* item) {
    return static_cast<QAction*>(item)->objectName().toStdString();
  };
  tree.setCaption = [](void* item, const std::string& caption) {
    static_cast<QAction*>(item)->setText(QString::fromStdString(caption));
  };
  INitParserMnu(tree, menuCaptionFile_);
}

// ---- Commands ------------------------------------------------------------------------------

bool TForm1::IsBusy() const { return memo_->Logic().busy; }

// The shared way to run a line: typed commands come here through ExecuteCommandWindowLine, while
// the plot dialog and the graph window call it directly, so their lines are not kept in the
// history.
void TForm1::ExecuteLine(const std::string& text) {
  // After a confirmed QUIT nothing more runs (pasted lines after it, say).
  if (finished_) return;
  errorPlace_->clear();
  SetBusy(true);
  interpreter_->ExecuteCommandText(text);
  host_.Flush();
  SetBusy(false);
  // The interpreter has returned by now, so FinishSession may release its run state.
  if (quitRequested_) FinishSession();
}

void TForm1::ExecuteCommandWindowLine(const std::string& text) {
  // Taken before the run, so that SessionStepOf can be told whether the number changed while this
  // line ran.
  const uint32_t generation = interpreter_->RunGeneration();
  ExecuteLine(text);
  // Tested after the run, by the state the line left behind. A line that ended the session is not
  // kept.
  if (!finished_ && startMode_ == StartMode::Calculator && interpreter_->LowerCaseDialect()) {
    KeepCommand(text, SessionStepOf(text, interpreter_->HasError() || interpreter_->ErrorCount() > 0,
                                    interpreter_->RunGeneration() != generation));
  }
}

// ---- The session kept between uses -----------------------------------------------------

std::string TForm1::StatePath(std::string_view name) const {
  // Without a folder in the setup, StateFilePath decides the place; a given folder is created if
  // missing. The constructor calls this from its initialiser list, so it may rely on setup_ only.
  if (setup_.stateFolder.empty()) return StateFilePath(name);
  QDir().mkpath(QString::fromStdString(setup_.stateFolder));
  return setup_.stateFolder + "/" + std::string(name);
}

void TForm1::ShowStatus(const std::string& utf8) { statusBar1_->showMessage(QString::fromStdString(utf8)); }

void TForm1::ShowSessionStatus(const std::string& utf8) {
  // A history that could not be read is still told of.
  ShowStatus(historyMessage_.empty() ? utf8 : historyMessage_ + ";" + utf8);
}

void TForm1::RecallKeptHistory() {
  CommandWindow& logic = memo_->Logic();
  const KeptFileState state = keptHistory_.Load();
  std::vector<std::string> entries = keptHistory_.Commands();
  // Counted before the empty entry is added, because the history supplier uses this number as the
  // index of the session's first own command.
  recalledEntries_ = entries.size();
  entries.emplace_back();  // the line being typed
  logic.history = std::move(entries);
  // Points at the empty last entry: 3 recalled commands make 4 entries, and the index is 3.
  logic.historyIndex = static_cast<int>(logic.history.size()) - 1;
  if (state != KeptFileState::kDamaged && state != KeptFileState::kUnreadable) {
    historyMessage_.clear();
    return;
  }
  // The damaged file gives way to this session's history, kept aside.
  const bool setAside = keptHistory_.SetAside();
  // If the file cannot be moved aside, its list is replaced with an empty one, so this session
  // still starts its own.
  if (!setAside) keptHistory_.Replace({});
  historyMessage_ = KeptFileMessage(kDesktopHistoryKind, state, keptHistory_.Path(), setAside);
}

void TForm1::StartSessionCommands(std::vector<std::string> commands) {
  // During a replay the list is left alone; RestoreLastSession writes the result itself when it
  // has finished.
  if (!replaying_) sessionCommands_.Replace(std::move(commands));
}

// The history takes each command outside a replay, failed ones included, while the session list
// takes only what the step allows. The two differ because the history is for recalling and the
// session list is run again at the next start.
void TForm1::KeepCommand(const std::string& text, SessionStep step) {
  if (replaying_) return;
  keptHistory_.Add(text);
  switch (step) {
    case SessionStep::kAppend:
      // A command that supersedes the one just before it takes its place, so the list does not
      // grow and a replay runs only the later one.
      if (!sessionCommands_.Commands().empty() && Supersedes(text, sessionCommands_.Commands().back())) {
        std::vector<std::string> commands = sessionCommands_.Commands();
        commands.back() = text;
        sessionCommands_.Replace(std::move(commands));
      } else {
        sessionCommands_.Add(text);
      }
      break;
    // Empties the session list only; the command is already in the history, which keeps its older
    // entries too.
    case SessionStep::kForgetAll:
      sessionCommands_.Replace({});
      break;
    case SessionStep::kNothing:
      break;
  }
}

void TForm1::RestoreLastSession() {
  // The last session's commands were read at start-up, before this session's
  // calculator document began a list of its own.
  if (restoreSession_ == 0) return;
  const KeptFileState state = previousSession_.state;
  // There is nothing to replay from such a file. Start has already tried to set it aside, and the
  // message reports whether that worked.
  if (state == KeptFileState::kUnreadable || state == KeptFileState::kDamaged) {
    ShowSessionStatus(KeptFileMessage(kSessionKind, state, sessionCommands_.Path(), previousSession_.setAside));
    return;
  }
  if (previousSession_.commands.empty()) return;
  int replayed = 0;
  int failed = 0;
  // Collects only the commands that succeeded. Of 5 commands with 1 failure, 4 are written back
  // and the message gets 4 and 1, so the failed one is not tried again next time.
  std::vector<std::string> made;
  // The commands run as typed, but their output and echo go nowhere.
  host_.SetOutputControl(nullptr);
  // Keeps StartSessionCommands and KeepCommand from changing the stored lists while the old
  // commands run.
  replaying_ = true;
  SetBusy(true);
  for (const std::string& command : previousSession_.commands) {
    interpreter_->ExecuteCommandText(command);
    if (interpreter_->HasError() || interpreter_->ErrorCount() > 0) {
      ++failed;
    } else {
      ++replayed;
      made.push_back(command);
    }
    if (quitRequested_) break;
  }
  // Done while there is still no output control, so that text the host has held back does not
  // appear in the window afterwards.
  host_.Flush();
  SetBusy(false);
  replaying_ = false;
  host_.SetOutputControl(commandOutput_.get());
  sessionCommands_.Replace(std::move(made));
  ShowSessionStatus(SessionRestoredMessage(replayed, failed));
  if (quitRequested_) FinishSession();
}

void TForm1::RunDocumentProgram(TextWindow& output) {
  errorPlace_->clear();
  // Another kind of text window gives null here. The run then goes on without the output form, and
  // the host keeps the output control it already has.
  auto* window = dynamic_cast<HelpTextWindow*>(&output);
  TForm2* form = window ? window->Form() : nullptr;
  host_.SetSourceControl(commandOutput_.get());
  if (form) {
    // Tells SetOutputBusy which window should show the run as busy.
    outputWindow_ = form;
    outputText_ = std::make_unique<PlainTextControl>(*form->HelpText);
    outputControl_ = std::make_unique<TextControlOutput>(*outputText_);
    host_.SetOutputControl(outputControl_.get());
    // Esc in the output window now sets the interpreter's own stop flag. The link is removed after
    // the run, since the window can stay open longer than the interpreter exists.
    form->setStopLink(interpreter_->StopFlag());
  }
  if (interpreter_->ShowPosition()) {
    if (form) form->ShowStatusBar();
    StatusToMainWindow();
  }
  SetBusy(true);
  SetOutputBusy(true);
  interpreter_->RunEditorProgram();
  host_.Flush();
  SetOutputBusy(false);
  SetBusy(false);
  if (form) form->setStopLink(nullptr);
  host_.SetOutputControl(commandOutput_.get());
  // The host is back on the command window's output before these go, and the control is freed
  // before the text object it refers to.
  outputControl_.reset();
  outputText_.reset();
  if (quitRequested_) FinishSession();
}

// A plain switch that does not count nested calls: the first off ends the busy state. Every on
// therefore needs its off after the run and the flush.
void TForm1::SetBusy(bool on) {
  memo_->SetBusy(on);
  // The hourglass over the command window, the main window and the graph window;
  // afterwards each gets its own cursor back (the text beam over the text).
  const Qt::CursorShape busyCursor = Qt::WaitCursor;
  // The text area has a cursor of its own, which would otherwise cover the one set on the main
  // window.
  memo_->viewport()->setCursor(on ? busyCursor : Qt::IBeamCursor);
  if (on) {
    setCursor(busyCursor);
  } else {
    unsetCursor();
  }
  // This stops clicks on the menus; shortcuts can still arrive, so RunMenuCommand tests the busy
  // state as well.
  for (QMenu* menu : topMenus_) menu->menuAction()->setEnabled(!on);
  // The graph window: its hourglass, its menus and its size.
  if (graph_) graph_->ShowBusy(on);
}

void TForm1::SetOutputBusy(bool on) {
  if (outputWindow_) outputWindow_->SetOutputBusy(on);
}

// ---- Keys and closing ----------------------------------------------------------------------

bool TForm1::event(QEvent* event) {
  // Menu items have no status tips: hovering them must not wipe the status text.
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The main window sees the command window's keys first: Esc stops a running command.
  if (watched == memo_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && IsBusy()) {
    // Returning true afterwards keeps the key from reaching the command window.
    interpreter_->RequestStop();
    return true;
  }
  if (watched == memo_ && event->type() == QEvent::KeyPress &&
      OpenMenuForAltKey(*static_cast<QKeyEvent*>(event))) {
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TForm1::OpenMenuForAltKey(const QKeyEvent& event) {
  // Shift and the keypad mark are ignored, so Alt+Shift+F counts as Alt+F, while Ctrl+Alt+F is
  // passed on.
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
  if (modifiers != Qt::AltModifier || event.key() < Qt::Key_A || event.key() > Qt::Key_Z) return false;
  std::vector<TopMenuEntry> menus;
  std::vector<std::string> names;
  names.reserve(topMenus_.size());
  for (QMenu* menu : topMenus_) names.push_back(menu->objectName().toStdString());
  for (size_t i = 0; i < topMenus_.size(); ++i) {
    menus.push_back({names[i], topMenus_[i]->title().toStdString(), topMenus_[i]->menuAction()->isVisible()});
  }
  // Qt's letter codes are consecutive: for F the difference from A is 5, which gives 'f'. A
  // negative index means no menu answers to the letter.
  const int index = MenuForAltLetter(static_cast<char>('a' + (event.key() - Qt::Key_A)), menus);
  // Alt with a letter never types the letter, whether or not it opens a menu.
  if (index >= 0 && !IsBusy()) menuBar()->setActiveAction(topMenus_[static_cast<size_t>(index)]->menuAction());
  return true;
}

void TForm1::OpenFindBar(bool replace) {
  // Replacing is offered only in a document that can be edited, not in the calculator or over the
  // output of a finished run. It is decided on each opening, as the mode may have changed.
  findBar_->SetReplaceAllowed(memo_->Logic().editorMode && !memo_->isReadOnly());
  findBar_->Open(replace);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Covers Esc when the key reaches the main window itself; the event filter sees only the keys of
  // the command window.
  if (event->key() == Qt::Key_Escape && IsBusy()) {
    interpreter_->RequestStop();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
  // FinishSession raises this flag before it closes the window, so that close goes through without
  // asking the question again.
  if (finished_) {
    event->accept();
    return;
  }
  // A running command is only asked to stop and the window stays open. Closing has to be requested
  // again after the run has returned.
  if (IsBusy()) {
    interpreter_->RequestStop();
    event->ignore();
    return;
  }
  if (!dialogs_.Confirm(this, ApplicationTitle(),
                        QStringLiteral(" Прекратить работу с этим листом?"))) {
    event->ignore();
    return;
  }
  event->accept();
  FinishSession();
}

// Ends the session exactly once, whether it comes from closing the window or from QUIT. The graph
// window is detached and closed first, then the run state is released, the settings are saved, and
// last of all the panels and the window go.
void TForm1::FinishSession() {
  if (finished_) return;
  finished_ = true;
  // Raised before graph_->close(), because the graph window reads this flag through the pointer it
  // was given.
  closing_ = true;
  host_.SetGraphLink(nullptr);
  if (graph_) {
    graph_->SetInterpreter(nullptr);
    graph_->close();
  }
  if (startMode_ == StartMode::Calculator && interpreter_->LowerCaseDialect()) {
    interpreter_->ReleaseRunState();
  }
  host_.SetRunPositionAction(nullptr);

  if (settingsPath_.empty()) {
    // The start-up stopped before it read the settings: read them now, so that what
    // the file remembers (folders, the caption file) is written back, not lost.
    LoadSettings();
  }
  // Without a saved file in this session the remembered folder stays as it was. The folder is
  // stored in Windows-1251, which RequestOf expects when it builds the next dialog.
  if (!lastSaveFile_.isEmpty()) {
    settings_.info.saveFolder = DirectoryOf(EngineFileName(lastSaveFile_)).ToString();
  }
  if (!lastOpenFile_.isEmpty()) {
    settings_.info.openFolder = DirectoryOf(EngineFileName(lastOpenFile_)).ToString();
  }
  // An item that does not exist counts as unchecked, so its panel is not reopened next time.
  const auto checked = [this](const char* name) -> uint8_t {
    QAction* item = MenuItem(QString::fromLatin1(name));
    return item && item->isChecked() ? 1 : 0;
  };
  settings_.info.calculatorPanelFlag = checked("miCalculator");
  settings_.info.symbolicsPanelFlag = checked("miSymbolics");
  settings_.info.trigonometryPanelFlag = checked("miTrigonometric");
  settings_.info.graphicsPanelFlag = checked("miGraphics");
  // The check marks are read and saved before the panels are deleted below, so they still describe
  // what the user had open.
  settingsTable_.Save(settingsPath_);

  for (auto& [toggle, panel] : panels_) delete panel.data();
  if (isVisible()) close();
  if (setup_.endProcess) {
    setup_.endProcess();
  } else {
    // Has no effect before the event loop runs, which is why main asks Finished() after Start and
    // returns without entering the loop.
    QCoreApplication::quit();
  }
}

// ---- Helpers -----------------------------------------------------------------------------------

void TForm1::ShowMessage(const QString& text) { dialogs_.ShowMessage(this, ApplicationTitle(), text); }

// Callers keep the dialog on the stack or run code after it, so a replacement given in the setup
// must also be done with the dialog when it returns.
void TForm1::RunModal(QDialog& dialog) {
  if (setup_.runModal) {
    setup_.runModal(dialog);
  } else {
    dialog.exec();
  }
}

void TForm1::ShowPlotDialog() {
  // Lines made by the dialog run through ExecuteLine, so they obey the same finished and busy
  // handling as typed ones.
  TForm4 dialog([this](const std::string& text) { ExecuteLine(text); }, this);
  RunModal(dialog);
}

std::unique_ptr<TextWindow> TForm1::CreateTextWindow() {
  // The window gets RunModal as its way to be shown, so a replacement in the setup applies to it
  // as well. The caller owns the result.
  auto window = std::make_unique<HelpTextWindow>(
      this, [this](QDialog& dialog) { RunModal(dialog); });
  ApplyMenuCaptions(window->Form()->MainMenu1);
  return window;
}

}  // namespace orvanta
