// The desktop between sessions and on the screen: the command history kept and
// recalled after a restart, the last session's variables and functions restored when
// the setting asks for it, damaged history files skipped, Alt with a Latin letter,
// the save dialog's one-line title, windows that fit the screen and the progress
// window beside the main window.

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include "ui/app/command_progress_form.h"
#include "ui/app/help_window.h"
#include "ui/app/window_fit.h"
#include "ui/widgets/main_window_fixture.h"

using namespace orvanta;

namespace {

// The value of the last command's echo " ans = ...".
QString AnswerValue(MainWindowFixture& f) { return f.LastAnswer().section('=', 1).trimmed(); }

QString StatusText(MainWindowFixture& f) { return f.window->StatusBar1()->currentMessage(); }

void WriteState(const MainWindowFixture& f, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(f.StateFolder());
  QFile file(f.StateFolder() + "/" + name);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

QByteArray ReadState(const MainWindowFixture& f, const QString& name) {
  QFile file(f.StateFolder() + "/" + name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class DesktopSessionTest : public QObject {
  Q_OBJECT

 private slots:
  void HistoryIsRecalledAfterARestart() {
    MainWindowFixture first;
    first.Start();
    first.Type("alpha=3");
    first.Type("2+2");
    first.Type("beta=alpha*2");
    QCOMPARE(ReadState(first, "desktop-history"),
             QByteArray("#orvanta-history 1\nalpha=3\n2+2\nbeta=alpha*2\n"));

    MainWindowFixture second;
    second.sharedStateFolder = first.StateFolder();
    second.Start();
    QCOMPARE(second.Text(), QStringLiteral("> "));
    const QStringList expected = {"> beta=alpha*2", "> 2+2", "> alpha=3", "> alpha=3"};
    for (const QString& line : expected) {
      QTest::keyClick(&second.Memo(), Qt::Key_Up);
      QCOMPARE(second.LastLine(), line);
    }
    QTest::keyClick(&second.Memo(), Qt::Key_Down);
    QCOMPARE(second.LastLine(), QStringLiteral("> 2+2"));
    // Without the setting nothing is replayed: beta is unknown here.
    QTest::keyClick(&second.Memo(), Qt::Key_Down);
    QTest::keyClick(&second.Memo(), Qt::Key_Down);
    QCOMPARE(second.LastLine(), QStringLiteral("> "));
    // DIARY saves this session's commands only.
    second.Type("7*6");
    second.Type(QStringLiteral("diary \"%1\"").arg(second.folder.filePath("w.hst")));
    QFile diary(second.folder.filePath("w.hst"));
    QVERIFY(diary.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(diary.readAll());
    QVERIFY2(saved.contains("7*6") && !saved.contains("alpha"), qPrintable(saved));
  }

  void TheSettingRestoresVariablesAndFunctions() {
    MainWindowFixture first;
    first.Start();
    first.Type("rate=2");
    first.Type("rate=3");  // tried again: takes the place of rate=2
    first.Type("f(x)=x*rate");
    first.Type("print rate");  // made nothing: not replayed
    first.Type("bad=1/*2");    // failed: not replayed
    QVERIFY(!first.window->RestoresSession());
    first.Trigger("miRestoreSession");
    QVERIFY(first.window->RestoresSession());
    QCOMPARE(first.window->SessionCommands().Commands(), (std::vector<std::string>{"rate=3", "f(x)=x*rate"}));
    // Closing writes the setting into the settings file.
    first.dialogs.confirmAnswers.push_back(true);
    first.window->close();
    QFile settings(first.SettingsFile());
    QVERIFY(settings.open(QIODevice::ReadOnly));
    QVERIFY(settings.readAll().contains("vwRestoreSession=1"));

    MainWindowFixture second;
    second.sharedStateFolder = first.StateFolder();
    second.WriteFile("orvanta.ini", "vwRestoreSession=1\n");
    second.Start();
    QVERIFY(second.window->MenuItem("miRestoreSession")->isChecked());
    QCOMPARE(StatusText(second),
             QStringLiteral(" Восстановлены переменные и функции прошлого сеанса (команд: 2)"));
    QCOMPARE(second.Text(), QStringLiteral("> "));  // the replay shows nothing
    second.Type("f(2)+rate");
    QCOMPARE(AnswerValue(second).toDouble(), 9.0);
    // The restored commands begin this session's list, so they come back again.
    QCOMPARE(second.window->SessionCommands().Commands(), (std::vector<std::string>{"rate=3", "f(x)=x*rate"}));
  }

  void RestartForgetsTheCommandsBeforeIt() {
    MainWindowFixture first;
    first.Start();
    first.Trigger("miRestoreSession");
    first.Type("rate=3");
    first.Type("sub again: restart: end sub");
    first.Type("if rate>5 then restart");  // did not run: nothing forgotten
    QCOMPARE(first.window->SessionCommands().Commands(),
             (std::vector<std::string>{"rate=3", "sub again: restart: end sub"}));
    first.Type("call again");  // RESTART inside a SUB forgets as well
    QVERIFY(first.window->SessionCommands().Commands().empty());
    first.Type("k=2");
    QCOMPARE(first.window->SessionCommands().Commands(), (std::vector<std::string>{"k=2"}));
    first.Type("restart");
    QVERIFY(first.window->SessionCommands().Commands().empty());
    first.Type("m=4");
    QCOMPARE(first.window->SessionCommands().Commands(), (std::vector<std::string>{"m=4"}));

    MainWindowFixture second;
    second.sharedStateFolder = first.StateFolder();
    second.WriteFile("orvanta.ini", "vwRestoreSession=1\n");
    second.Start();
    QCOMPARE(StatusText(second),
             QStringLiteral(" Восстановлены переменные и функции прошлого сеанса (команд: 1)"));
    second.Type("m");
    QCOMPARE(AnswerValue(second).toDouble(), 4.0);
    second.Type("rate+k");  // both gone with the RESTART
    QVERIFY2(second.Text().contains(QStringLiteral("Код ошибки")), qPrintable(second.Text()));
  }

  void DamagedFilesAreSkippedWithAMessage() {
    const QByteArray damaged[] = {QByteArray("\x00\x01garbage\xFF", 11), QByteArray("x=1\n"),
                                  QByteArray("#orvanta-history 1\n\xC3\x28\n")};
    for (const QByteArray& bytes : damaged) {
      MainWindowFixture f;
      WriteState(f, "desktop-history", bytes);
      WriteState(f, "desktop-session", bytes);
      f.WriteFile("orvanta.ini", "vwRestoreSession=1\n");
      f.Start();
      QCOMPARE(f.Text(), QStringLiteral("> "));
      QVERIFY2(StatusText(f).contains(QStringLiteral("поврежден")), qPrintable(StatusText(f)));
      // Both kept aside, as they were, and named in the message.
      QCOMPARE(StatusText(f), QStringLiteral(" Файл истории поврежден и пропущен (оставлен как "
                                             "desktop-history.damaged); Файл прошлого сеанса поврежден "
                                             "и пропущен (оставлен как desktop-session.damaged)"));
      QCOMPARE(ReadState(f, "desktop-history.damaged"), bytes);
      QCOMPARE(ReadState(f, "desktop-session.damaged"), bytes);
      QTest::keyClick(&f.Memo(), Qt::Key_Up);
      QCOMPARE(f.LastLine(), QStringLiteral("> "));
      // The session goes on and its history is kept in a sound file.
      f.Type("1+1");
      QCOMPARE(AnswerValue(f).toDouble(), 2.0);
      QCOMPARE(ReadState(f, "desktop-history"), QByteArray("#orvanta-history 1\n1+1\n"));
    }
    // A history file that is a folder cannot be read: skipped as well.
    MainWindowFixture folder;
    QDir().mkpath(folder.StateFolder() + "/desktop-history");
    folder.Start();
    QVERIFY2(StatusText(folder).contains(QStringLiteral("не читается")), qPrintable(StatusText(folder)));
    folder.Type("3+3");
    QCOMPARE(AnswerValue(folder).toDouble(), 6.0);
  }

  void AltWithALatinLetterOpensTheMenu() {
    MainWindowFixture f;
    f.Start();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QTest::keyClick(&f.Memo(), Qt::Key_F, Qt::AltModifier);
    QCOMPARE(f.Text(), QStringLiteral("> "));  // no "f" typed
    QMenuBar* bar = f.window->menuBar();
    QVERIFY(bar->activeAction());
    QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("miFileMenu"));
    bar->activeAction()->menu()->close();
    // A letter of no menu is not typed either; without Alt it is.
    QTest::keyClick(&f.Memo(), Qt::Key_Q, Qt::AltModifier);
    QCOMPARE(f.Text(), QStringLiteral("> "));
    QTest::keyClick(&f.Memo(), Qt::Key_F);
    QCOMPARE(f.Text(), QStringLiteral("> f"));
  }

  void TheEditorsSaveDialogHasAOneLineTitle() {
    MainWindowFixture f;
    f.Start({"ED"});
    f.Trigger("miSave");
    QCOMPARE(f.dialogs.fileRequests.size(), 1);
    QCOMPARE(f.dialogs.fileRequests.last().title,
             QStringLiteral(" Сохранение введенной программы или результатов ее работы"));
  }

  void NoWindowIsLargerThanTheScreen() {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindowFixture f;
    f.Start();
    QVERIFY(f.window->frameGeometry().width() <= area.width());
    QVERIFY(f.window->frameGeometry().height() <= area.height());
    TForm2 help;
    help.resize(area.width() * 3, area.height() * 2);
    FitToAvailableArea(help);
    QVERIFY(help.width() <= area.width());
    QVERIFY(help.height() < area.height());
    QVERIFY(help.width() > area.width() / 2);  // cut to the area, not shrunk beyond it
  }

  void TheProgressWindowOpensBesideTheMainWindow() {
    MainWindowFixture f;
    f.Start();
    f.window->move(40, 40);
    bool stop = false;
    CommandProgressForm progress(f.window.get(), &stop);
    progress.SetVisible(true);
    QWidget* shown = progress.Window();
    QVERIFY(shown && shown->isVisible());
    const QRect owner = f.window->frameGeometry();
    const QRect placed = shown->frameGeometry();
    const QRect area = f.window->screen()->availableGeometry();
    QVERIFY2(area.contains(placed), "within the screen");
    // Level with the main window's top, on its right-hand side, not in the corner.
    QVERIFY(placed.top() >= owner.top() && placed.top() <= owner.top() + 16);
    QVERIFY(placed.left() > owner.left() + owner.width() / 2);
  }
};

QTEST_MAIN(DesktopSessionTest)
#include "desktop_session_test.moc"
