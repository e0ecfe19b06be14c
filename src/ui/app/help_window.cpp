#include "ui/app/help_window.h"

#include <QAction>
#include <QApplication>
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
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "foundations/utf8.h"

namespace orvanta {

namespace {

constexpr int kDesignedWidth = 698;
constexpr int kDesignedHeight = 477;
const char* const kDesignedCaption = "Orvanta - Справка";
const char* const kSaveTitle = " Сохранение текста справки ";
const char* const kSaveDefaultExtension = "txt";
// The filter as description|pattern pairs; SaveFilter gives it in Qt's form.
const char* const kSaveFilterPairs = "Text-files(*.txt)|*.txt|All files(*.*)|*.*";
const char* const kNotImplemented = " Пока не реализовано";

QAction* AddItem(QMenu* menu, const char* name, const char* caption, const QKeySequence& keys) {
  QAction* action = menu->addAction(QString::fromUtf8(caption));
  action->setObjectName(QString::fromLatin1(name));
  if (!keys.isEmpty()) action->setShortcut(keys);
  return action;
}

QMenu* AddSubmenu(QMenuBar* bar, const char* name, const char* caption) {
  QMenu* menu = bar->addMenu(QString::fromUtf8(caption));
  menu->setObjectName(QString::fromLatin1(name));
  menu->menuAction()->setObjectName(QString::fromLatin1(name));
  return menu;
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

  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  BuildMenu();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MainMenu1);
  layout->addWidget(HelpText, 1);
  layout->addWidget(StatusBar1);

  resize(kDesignedWidth, kDesignedHeight);
}

TForm2::~TForm2() = default;

void TForm2::BuildMenu() {
  miFileMenu = AddSubmenu(MainMenu1, "miFileMenu", "Файл");
  miSave = AddItem(miFileMenu, "miSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S));
  miDelimiter1 = miFileMenu->addSeparator();
  miDelimiter1->setObjectName(QStringLiteral("miDelimiter1"));
  miQuit = AddItem(miFileMenu, "miQuit", "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q));

  miEditMenu = AddSubmenu(MainMenu1, "miEditMenu", "&Правка");
  miCopy = AddItem(miEditMenu, "miCopy", "&Копировать", QKeySequence(Qt::CTRL | Qt::Key_C));
  miFind = AddItem(miEditMenu, "miFind", "&Найти", QKeySequence());
  miFind->setVisible(false);

  miViewMenu = AddSubmenu(MainMenu1, "miViewMenu", "&Вид");
  miFont = AddItem(miViewMenu, "miFont", "&Шрифт", QKeySequence(Qt::Key_F8));

  connect(miSave, &QAction::triggered, this, &TForm2::Save);
  connect(miQuit, &QAction::triggered, this, &QWidget::close);
  connect(miCopy, &QAction::triggered, this, &TForm2::Copy);
  connect(miFind, &QAction::triggered, this, [this] {
    QMessageBox::information(this, windowTitle(), QString::fromUtf8(kNotImplemented));
  });
  connect(miFont, &QAction::triggered, this, &TForm2::Font);
}

void TForm2::SetText(const QString& text) { HelpText->setPlainText(text); }

void TForm2::AppendText(const QString& text) { HelpText->appendPlainText(text); }

void TForm2::WriteText(const QString& text) {
  QTextCursor cursor(HelpText->document());
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(text);
  HelpText->moveCursor(QTextCursor::End);
  HelpText->ensureCursorVisible();
}

QString TForm2::Text() const { return HelpText->toPlainText(); }

bool TForm2::LoadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    SetText(QString());
    return false;
  }
  QByteArray bytes = file.readAll();
  const std::string_view view(bytes.constData(), static_cast<size_t>(bytes.size()));
  QString text;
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

void TForm2::SetOutputBusy(bool on) {
  if (on)
    HelpText->viewport()->setCursor(Qt::WaitCursor);
  else
    HelpText->viewport()->unsetCursor();
  for (QAction* item : MainMenu1->actions()) item->setEnabled(!on);
}

QString TForm2::SaveFilter() {
  const QStringList parts = QString::fromLatin1(kSaveFilterPairs).split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the parentheses; a description that already shows
    // them is kept as it is.
    if (description.contains(QLatin1Char('(')))
      filters << description;
    else
      filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

QString TForm2::SaveFileName(const QString& chosen) {
  if (chosen.isEmpty()) return chosen;
  const QFileInfo info(chosen);
  if (!info.fileName().isEmpty() && !info.fileName().contains(QLatin1Char('.')))
    return chosen + QLatin1Char('.') + QString::fromLatin1(kSaveDefaultExtension);
  return chosen;
}

bool TForm2::SaveTo(const QString& fileName) const {
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  QByteArray bytes;
  for (QTextBlock block = HelpText->document()->begin(); block.isValid(); block = block.next()) {
    bytes += block.text().toUtf8();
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

void TForm2::HandleEscape() {
  if (stopLink_) *stopLink_ = true;
}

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
