/*
 * Drives TForm2, a text window with a menu and a status bar, through real key presses, menu
 * triggers and files in temporary folders. The slots share no state: those that need a window or a
 * folder build their own. Text goes in by setting, appending, writing or loading and is read back
 * through Text(), while saved text is compared byte by byte on disk. Qt Test runs saveFileNames
 * once for each row of saveFileNames_data.
 */
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "ui/app/help_window.h"
#include "ui/widgets/dialog_driver.h"

using orvanta::TForm2;

namespace {

// A file that can't be opened gives an empty array, so a comparison with non-empty expected bytes
// fails in the calling test.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY returns from this helper only: a failed open is recorded as a failure while the caller
// goes on. The QFile destructor closes the file, so the bytes are on disk before the window loads
// them.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void escapeSetsTheStopLink() {
    TForm2 window;
    bool stop = false;
    // The window sets the caller's own variable through this pointer, so the flag can be checked
    // right after the key press.
    window.setStopLink(&stop);
    window.show();
    QTest::keyClick(window.HelpText, Qt::Key_Escape);
    QVERIFY(stop);
    stop = false;
    // This press goes to the window itself instead of its text widget. The flag was reset first,
    // or the earlier press would satisfy the check.
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(stop);
    // Esc never closes the window.
    QVERIFY(window.isVisible());
  }

  void escapeWithoutAStopLinkDoesNothing() {
    TForm2 window;
    window.SetText("text");
    window.show();
    QTest::keyClick(window.HelpText, Qt::Key_Escape);
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());
    QCOMPARE(window.Text(), QString("text"));
    QCOMPARE(window.stopLink(), nullptr);
  }

  void designedWindow() {
    TForm2 window;
    QCOMPARE(window.windowTitle(), QString("Orvanta - Справка"));
    QCOMPARE(window.size(), QSize(698, 477));
    QVERIFY(window.HelpText->isReadOnly());
    QCOMPARE(window.HelpText->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(window.HelpText->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(window.HelpText->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    window.show();
    // A child of a hidden window is never visible, so this says something only after show().
    QVERIFY(!window.StatusBar1->isVisible());
    // The text fills the window below the menu and follows its size.
    window.resize(500, 300);
    // Pending events are handled first, so that the layout has followed the resize before the
    // geometry is read.
    QCoreApplication::processEvents();
    QCOMPARE(window.HelpText->width(), window.width());
    // QRect::bottom() is top + height - 1, so in a window 300 high the last row is 299.
    QCOMPARE(window.HelpText->geometry().bottom(), window.height() - 1);
    window.ShowStatusBar();
    window.ShowStatus(" строка 3");
    QVERIFY(window.StatusBar1->isVisible());
    QCOMPARE(window.StatusBar1->currentMessage(), QString(" строка 3"));
    QVERIFY(window.HelpText->geometry().bottom() < window.StatusBar1->geometry().top());
  }

  void menuItemsByName() {
    TForm2 window;
    // Empty keys stand for an action without a shortcut, as for the menu titles.
    const struct {
      const char* name;
      const char* caption;
      QKeySequence keys;
      bool visible;
    } items[] = {
        {"miFileMenu", "Файл", {}, true},
        {"miSave", "Сохранить", QKeySequence(Qt::CTRL | Qt::Key_S), true},
        {"miQuit", "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
        {"miEditMenu", "&Правка", {}, true},
        {"miCopy", "&Копировать", QKeySequence(Qt::CTRL | Qt::Key_C), true},
        {"miFind", "&Найти", QKeySequence(Qt::CTRL | Qt::Key_F), true},
        {"miViewMenu", "&Вид", {}, true},
        {"miFont", "&Шрифт", QKeySequence(Qt::Key_F8), true},
    };
    for (const auto& item : items) {
      // The lookup goes by object name. QVERIFY2 leaves the test before a null action is used and
      // prints the name that was missing.
      QAction* action = window.MainMenu1->findChild<QAction*>(item.name);
      QVERIFY2(action, item.name);
      QCOMPARE(action->text(), QString(item.caption));
      QCOMPARE(action->shortcut(), item.keys);
      QCOMPARE(action->isVisible(), item.visible);
    }
    QVERIFY(window.miDelimiter1->isSeparator());
    QCOMPARE(window.miDelimiter1->objectName(), QString("miDelimiter1"));
    // The order of the file menu: Save, the separator, Quit.
    QCOMPARE(window.miFileMenu->actions(),
             (QList<QAction*>{window.miSave, window.miDelimiter1, window.miQuit}));
  }

  // ".txt" is added only when the last path part has no extension: "notes.log" stays as it is, and
  // the dot in the folder "a.b" doesn't count.
  void saveFileNames_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("no extension") << "/tmp/notes" << "/tmp/notes.txt";
    QTest::newRow("txt") << "/tmp/notes.txt" << "/tmp/notes.txt";
    QTest::newRow("other extension") << "/tmp/notes.log" << "/tmp/notes.log";
    QTest::newRow("dotted folder") << "/tmp/a.b/notes" << "/tmp/a.b/notes.txt";
    QTest::newRow("relative") << "help" << "help.txt";
  }

  void saveFileNames() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QCOMPARE(TForm2::SaveFileName(chosen), written);
  }

  void saveFilterKeepsTheDescriptions() {
    // QFileDialog splits this string at ";;", which gives the two name filters checked in
    // saveThroughItsDialog.
    QCOMPARE(TForm2::SaveFilter(), QString("Text-files(*.txt);;All files(*.*)"));
  }

  void saveWritesTheLinesAsUtf8() {
    QTemporaryDir dir;
    TForm2 window;
    window.SetText("Справка\nline 2\n\nend");
    const QString path = dir.filePath("out.txt");
    QVERIFY(window.SaveTo(path));
    // Each line gets a newline, the empty one included, so the file ends with one that the text
    // itself lacks.
    QCOMPARE(ReadAll(path), QString("Справка\nline 2\n\nend\n").toUtf8());
    // A file in a folder that does not exist is not written.
    QVERIFY(!window.SaveTo(dir.filePath("missing/out.txt")));
  }

  void saveThroughItsDialog() {
    QTemporaryDir dir;
    TForm2 window;
    window.SetText("первая\nвторая");
    window.show();
    // Set up before the trigger, because the saved file is read as soon as trigger() returns. The
    // chosen name "history" has no extension and ends up as "history.txt".
    ChooseInFileDialog(dir.filePath("history"), [](QFileDialog* d) {
      QCOMPARE(d->windowTitle(), QString(" Сохранение текста справки "));
      QCOMPARE(d->defaultSuffix(), QString("txt"));
      QCOMPARE(d->nameFilters(), (QStringList{"Text-files(*.txt)", "All files(*.*)"}));
    });
    window.miSave->trigger();
    QCOMPARE(ReadAll(dir.filePath("history.txt")), QString("первая\nвторая\n").toUtf8());
  }

  void loadFileTakesUtf8OrWindows1251() {
    QTemporaryDir dir;
    const QString utf8 = dir.filePath("utf8.txt");
    Write(utf8, QString("Справка\r\nsin(x)\r\n").toUtf8());
    const QString cp1251 = dir.filePath("cp1251.txt");
    // Not valid UTF-8: 0xD1 opens a two-byte sequence that 0xEF can't continue. That lets the
    // loader tell the two encodings apart.
    Write(cp1251, QByteArray("\xD1\xEF\xF0\xE0\xE2\xEA\xE0\r\nsin(x)\r\n"));
    for (const QString& path : {utf8, cp1251}) {
      TForm2 window;
      QVERIFY(window.LoadFile(path));
      // Both files must give the same text, with each CR LF turned into a single newline.
      QCOMPARE(window.Text(), QString("Справка\nsin(x)\n"));
    }
    TForm2 window;
    window.SetText("old");
    // A failed load also clears the window: "old" must be gone afterwards.
    QVERIFY(!window.LoadFile(dir.filePath("none.txt")));
    QCOMPARE(window.Text(), QString());
  }

  void appendAndBusy() {
    TForm2 window;
    window.AppendText("1");
    window.AppendText("2");
    // AppendText starts a new line unless the window is empty, while WriteText continues the last
    // one: "2", " a" and "b\nc" become "2 ab" and "c".
    QCOMPARE(window.Text(), QString("1\n2"));
    window.WriteText(" a");
    window.WriteText("b\nc");
    QCOMPARE(window.Text(), QString("1\n2 ab\nc"));
    // Long output scrolls so that its end is visible.
    window.show();
    for (int i = 0; i < 200; ++i) window.WriteText(QString("line %1\n").arg(i));
    QCoreApplication::processEvents();
    QScrollBar* bar = window.HelpText->verticalScrollBar();
    // Without a scroll range the next check would compare 0 with 0 and prove nothing.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    window.show();
    // Shortcuts need an active window. Without this wait Ctrl+Q could be ignored for that reason,
    // and the busy check would pass by accident.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.SetOutputBusy(true);
    for (QAction* a : window.MainMenu1->actions()) QVERIFY(!a->isEnabled());
    // While a program writes into the window its shortcuts do nothing either.
    QTest::keyClick(window.HelpText, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(window.isVisible());
    window.SetOutputBusy(false);
    for (QAction* a : window.MainMenu1->actions()) QVERIFY(a->isEnabled());
    // The same key now closes the window, which shows that the busy state was what held it back
    // before.
    QTest::keyClick(window.HelpText, Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!window.isVisible());
  }
};

QTEST_MAIN(HelpWindowTest)
#include "help_window_test.moc"
