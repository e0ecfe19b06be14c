/*
 * Implements a read-only text window used both for help files and for running output, with a menu,
 * a find bar and a status bar. The menu comes from a table: BuildMenu creates the actions and
 * ConnectCommand ties each to its handler. Text arrives whole through SetText or LoadFile, or
 * piece by piece through AppendText and WriteText, and SaveTo writes it out as UTF-8. Esc does not
 * close the window but raises the flag behind stopLink_, from whichever widget the key comes.
 */
#include "ui/app/help_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "foundations/utf8.h"
#include "ui/app/find_bar.h"
#include "ui/app/window_fit.h"
#include "ui/logic/file_commands.h"

namespace orvanta {

namespace {

constexpr int kDesignedWidth = 698;
constexpr int kDesignedHeight = 477;
const char* const kDesignedCaption = "Orvanta - Справка";
const char* const kSaveTitle = " Сохранение текста справки ";
const char* const kSaveDefaultExtension = "txt";
// The filter as description|pattern pairs; SaveFilter gives it in Qt's form.
constexpr std::string_view kSaveFilter = "Text-files(*.txt)|*.txt|All files(*.*)|*.*";

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm2::TForm2(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(QString::fromUtf8(kDesignedCaption));
  // A text window rather than a dialog: it can be minimised and maximised.
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(false);

  HelpText = new QPlainTextEdit(this);
  HelpText->setObjectName(QStringLiteral("HelpText"));
  HelpText->setReadOnly(true);
  HelpText->setLineWrapMode(QPlainTextEdit::NoWrap);
  HelpText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  HelpText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Help tables and program output line up in columns.
  HelpText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Key preview: the window sees Esc before the text area does.
  HelpText->installEventFilter(this);

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->hide();

  // Read-only text: the bar finds, it never replaces.
  FindBar1 = new FindBar(HelpText, this);
  FindBar1->SetReplaceAllowed(false);

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // MainMenu1 has to exist by now, since the menus are added to it.
  BuildMenu();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(HelpText, 1);
  layout->addWidget(FindBar1);
  layout->addWidget(StatusBar1);

  resize(kDesignedWidth, kDesignedHeight);
  FitToAvailableArea(*this);
}

TForm2::~TForm2() = default;

// Walks two levels of the table: entries under the empty name become menus, and their children
// become actions. The member pointers are matched by name, so renaming an entry in the table
// leaves its pointer unassigned here.
void TForm2::BuildMenu() {
  const std::span<const MenuItemSpec> items = HelpWindowMenuItems();
  for (const MenuItemSpec* top : MenuChildren(items, "")) {
    QMenu* menu = MainMenu1->addMenu(FromUtf8(top->caption));
    menu->setObjectName(FromUtf8(top->name));
    menu->menuAction()->setObjectName(FromUtf8(top->name));
    menu->menuAction()->setVisible(top->visible);
    if (top->name == "miFileMenu") miFileMenu = menu;
    if (top->name == "miEditMenu") miEditMenu = menu;
    if (top->name == "miViewMenu") miViewMenu = menu;
    for (const MenuItemSpec* item : MenuChildren(items, top->name)) {
      QAction* action = item->command == MenuCommand::Separator
                            ? menu->addSeparator()
                            : menu->addAction(FromUtf8(item->caption));
      action->setObjectName(FromUtf8(item->name));
      if (!item->shortcut.empty())
        action->setShortcut(QKeySequence(FromUtf8(item->shortcut), QKeySequence::PortableText));
      action->setVisible(item->visible);
      ConnectCommand(action, item->command);
      if (item->name == "miSave") miSave = action;
      if (item->name == "miDelimiter1") miDelimiter1 = action;
      if (item->name == "miQuit") miQuit = action;
      if (item->name == "miCopy") miCopy = action;
      if (item->name == "miFind") miFind = action;
      if (item->name == "miFont") miFont = action;
    }
  }
}

// A command without a case of its own, separators included, gets an action that does nothing.
void TForm2::ConnectCommand(QAction* action, MenuCommand command) {
  switch (command) {
    case MenuCommand::Save:
      connect(action, &QAction::triggered, this, &TForm2::Save);
      break;
    case MenuCommand::Quit:
      connect(action, &QAction::triggered, this, &QWidget::close);
      break;
    case MenuCommand::Copy:
      connect(action, &QAction::triggered, this, &TForm2::Copy);
      break;
    case MenuCommand::Font:
      connect(action, &QAction::triggered, this, &TForm2::Font);
      break;
    case MenuCommand::Find:
      connect(action, &QAction::triggered, this, [this] { FindBar1->Open(false); });
      break;
    case MenuCommand::NotImplemented:
      connect(action, &QAction::triggered, this, [this] {
        QMessageBox::information(this, windowTitle(), FromUtf8(kNotImplementedMessage));
      });
      break;
    default:
      break;
  }
}

void TForm2::SetText(const QString& text) { HelpText->setPlainText(text); }

void TForm2::AppendText(const QString& text) { HelpText->appendPlainText(text); }

// Continues the last line, whereas AppendText starts a new paragraph. Inserting through a cursor
// of its own leaves the user's selection alone and works although the widget is read-only, which
// blocks only the user's editing.
void TForm2::WriteText(const QString& text) {
  QTextCursor cursor(HelpText->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  // The end is brought into view once the toolkit next processes its events (a run
  // lets it after every statement), not for every piece of output.
  if (scrollPending_) return;
  // The flag joins many writes into one scroll: 500 pieces written between two rounds of events
  // queue a single call.
  scrollPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared when the scroll runs, so that the next write can queue another. The call is
        // bound to this window and is dropped if the window is destroyed first.
        scrollPending_ = false;
        QScrollBar* bar = HelpText->verticalScrollBar();
        bar->setValue(bar->maximum());
      },
      Qt::QueuedConnection);
}

QString TForm2::Text() const { return HelpText->toPlainText(); }

bool TForm2::LoadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    // The old text goes too, so the window does not show one file's text after failing to open
    // another.
    SetText(QString());
    return false;
  }
  QByteArray bytes = file.readAll();
  const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  QString text;
  // Text counts as UTF-8 only if it has non-ASCII bytes and all of it is valid; otherwise it is
  // read as Windows-1251. The bytes CF F0, "Пр" in Windows-1251, fail as UTF-8 because F0 cannot
  // follow CF. Pure ASCII takes the second branch with the same result, as both encodings agree
  // there.
  if (HasNonAscii(view) && IsValidUtf8(view)) {
    text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  } else {
    const std::string utf8 = Win1251ToUtf8(view);
    text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
  }
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  SetText(text);
  return true;
}

void TForm2::ShowStatusBar() { StatusBar1->show(); }

void TForm2::ShowStatus(const QString& text) { StatusBar1->showMessage(text); }

// Only the menus are disabled. Esc is handled outside them, so a stop can still be asked for while
// output is busy.
void TForm2::SetOutputBusy(bool on) {
  if (on)
    HelpText->viewport()->setCursor(Qt::WaitCursor);
  else
    HelpText->viewport()->unsetCursor();
  for (QAction* item : MainMenu1->actions()) item->setEnabled(!on);
}

QString TForm2::SaveFilter() { return FromUtf8(QtFileFilter(kSaveFilter)); }

// Adds the extension only when the file name itself has no dot: "notes" becomes "notes.txt", while
// "notes.md" stays. Dots in folder names do not count, so "a.b/notes" becomes "a.b/notes.txt".
QString TForm2::SaveFileName(const QString& chosen) {
  if (chosen.isEmpty()) return chosen;
  const QFileInfo info(chosen);
  if (!info.fileName().isEmpty() && !info.fileName().contains(QLatin1Char('.')))
    return chosen + QLatin1Char('.') + QString::fromLatin1(kSaveDefaultExtension);
  return chosen;
}

bool TForm2::SaveTo(const QString& fileName) const {
  // QSaveFile writes to a temporary file and puts it in place on commit, so a return before that
  // leaves an existing file as it was.
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (QTextBlock block = HelpText->document()->begin(); block.isValid(); block = block.next()) {
    bytes += block.text().toUtf8();
    // Each line gets a line end, the last one too: "a" and "b" are written as "a\nb\n", and an
    // empty text as a single line end.
    bytes += '\n';
  }
  if (file.write(bytes) != bytes.size()) return false;
  return file.commit();
}

void TForm2::Save() {
  QFileDialog dialog(this, QString::fromUtf8(kSaveTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QString::fromLatin1(kSaveDefaultExtension));
  dialog.setNameFilter(SaveFilter());
  // The dialog's own confirmation before overwriting stays on; the folder must exist
  // for the non-native dialog to accept a name.
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  // Cancelling ends here, before any file is touched.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const QString fileName = SaveFileName(dialog.selectedFiles().first());
  if (!QFileInfo(fileName).absoluteDir().exists()) return;
  if (!SaveTo(fileName))
    QMessageBox::warning(this, windowTitle(),
                         QStringLiteral("Не удалось записать файл ") + fileName);
}

void TForm2::Copy() { HelpText->copy(); }

void TForm2::Font() {
  bool ok = false;
  const QFont font = QFontDialog::getFont(&ok, QFont(), this);
  if (ok) HelpText->setFont(font);
}

// The flag belongs to someone else and must outlive the link. Setting it is only a request, which
// takes effect when the running code looks at it; without a link Esc does nothing.
void TForm2::HandleEscape() {
  if (stopLink_) *stopLink_ = true;
}

// Catches Esc while the text has the focus. Returning true keeps the key from also reaching
// keyPressEvent, which handles Esc from elsewhere in the window.
bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == HelpText && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    HandleEscape();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // A dialog would close on Esc; this window only passes the stop request on.
  if (event->key() == Qt::Key_Escape) {
    HandleEscape();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace orvanta
