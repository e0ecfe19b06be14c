#pragma once
// A main window for the widget tests: its program lives in a temporary folder (so the
// settings file is written there), dialogs are answered by a script and modal
// windows return at once.

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "interpreter/interpreter.h"
#include "ui/app/command_window_widget.h"
#include "ui/app/main_window.h"
#include "ui/widgets/scripted_dialogs.h"

namespace orvanta {

struct MainWindowFixture {
  QTemporaryDir folder;
  ScriptedDialogs dialogs;
  QStringList modalCaptions;  // the windows shown modally, by caption
  QStringList modalTexts;     // and the text of each text window among them
  int processEnds = 0;
  // Answers of the new-document and code-page dialogs.
  int newDocumentChoice = 0;
  CodePage codePageChoice = CodePage::kWindows1251;
  std::unique_ptr<TForm1> window;

  QString ProgramPath() const { return folder.filePath("orvanta"); }
  QString SettingsFile() const { return folder.filePath("orvanta.ini"); }
  // The command history and the last session are kept here, not in the user's folder.
  QString StateFolder() const { return folder.filePath("state"); }
  // Another fixture's state folder: this window is the next session of that one's.
  QString sharedStateFolder;

  void WriteFile(const QString& name, const QByteArray& bytes) const {
    QFile file(folder.filePath(name));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
  }

  TForm1& Start(const QStringList& arguments = {}) {
    MainWindowSetup setup;
    for (const QString& argument : arguments) setup.arguments.push_back(argument.toStdString());
    setup.executablePath = ProgramPath().toStdString();
    setup.configFolder = folder.filePath("config").toStdString();
    setup.stateFolder = (sharedStateFolder.isEmpty() ? StateFolder() : sharedStateFolder).toStdString();
    setup.dialogs = &dialogs;
    setup.runModal = [this](QDialog& dialog) {
      modalCaptions << dialog.windowTitle();
      if (auto* text = dialog.findChild<QPlainTextEdit*>()) modalTexts << text->toPlainText();
    };
    setup.endProcess = [this] { ++processEnds; };
    setup.chooseNewDocument = [this] { return newDocumentChoice; };
    setup.chooseCodePage = [this](CodePage) { return codePageChoice; };
    window = std::make_unique<TForm1>(std::move(setup));
    window->Start();
    return *window;
  }

  TMemo_Calc& Memo() { return *window->CommandWindowWidget(); }
  QString Text() { return Memo().toPlainText(); }
  QString LastLine() { return Text().section('\n', -1); }

  // Types a command into the command window and presses Enter.
  void Type(const QString& command) {
    for (const QChar ch : command) {
      if (ch.unicode() < 128) {
        QTest::keyClick(&Memo(), ch.toLatin1());
      } else {
        // Letters beyond Latin-1 arrive as text, as a keyboard layout gives them.
        QTest::sendKeyEvent(QTest::Press, &Memo(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, &Memo(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
      }
    }
    QTest::keyClick(&Memo(), Qt::Key_Return);
  }
  // The output of the last command: the text between its line and the new prompt.
  QString LastAnswer() {
    const QStringList lines = Text().split('\n');
    return lines.size() >= 2 ? lines[lines.size() - 2] : QString();
  }

  void Trigger(const char* item) {
    QAction* action = window->MenuItem(QString::fromLatin1(item));
    QVERIFY2(action, item);
    action->trigger();
  }
};

}  // namespace orvanta
