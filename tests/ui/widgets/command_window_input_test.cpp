// The calculator's input line in the real main window: the completion list of Tab and
// Ctrl+Space, colours as a command is typed, a double click on a number, the value
// copy, an earlier command recalled by Alt+click or the menu, undo and redo.

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/app/completion_popup.h"
#include "ui/widgets/main_window_fixture.h"

namespace orvanta {

class CommandWindowInputTest : public QObject {
  Q_OBJECT

  static QStringList Names(const CompletionPopup& popup) {
    QStringList names;
    for (int i = 0; i < popup.topLevelItemCount(); ++i) names << popup.topLevelItem(i)->text(0);
    return names;
  }
  static void TypeText(MainWindowFixture& f, const QString& text) {
    QTest::keyClicks(&f.Memo(), text);
  }
  // The point of the document position in the window, for a mouse event.
  static QPoint PointOf(TMemo_Calc& memo, int blockNumber, int column) {
    QTextCursor cursor(memo.document()->findBlockByNumber(blockNumber));
    cursor.setPosition(cursor.block().position() + column);
    return memo.cursorRect(cursor).center();
  }

 private slots:
  void tabListsTheNamesOfTheWordWithTheirDescriptions() {
    MainWindowFixture f;
    f.Start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.Type("speed=3");
    TypeText(f, "2*s");
    QTest::keyClick(&f.Memo(), Qt::Key_Tab);
    CompletionPopup* popup = f.Memo().Completions();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    const QStringList names = Names(*popup);
    for (const char* name : {"sin", "sqrt", "speed", "sub", "simplify", "sinh"})
      QVERIFY2(names.contains(QString::fromLatin1(name)), qPrintable(names.join(' ')));
    QVERIFY(!names.contains(QStringLiteral("cos")));
    // Each with its description: the help file's for a built-in, the value for a variable.
    const int sqrt = static_cast<int>(names.indexOf(QStringLiteral("sqrt")));
    QCOMPARE(popup->topLevelItem(sqrt)->text(1), QStringLiteral("sqrt(x) — квадратный корень"));
    const int speed = static_cast<int>(names.indexOf(QStringLiteral("speed")));
    QCOMPARE(popup->topLevelItem(speed)->text(1), QStringLiteral("переменная, значение 3"));
    // Typing on narrows the list; Enter takes the chosen name.
    QTest::keyClick(popup, Qt::Key_Q);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(Names(*popup), QStringList{QStringLiteral("sqrt")});
    QTest::keyClick(popup, Qt::Key_Return);
    QVERIFY(!popup->isVisible());
    QCOMPARE(f.LastLine(), QStringLiteral("> 2*sqrt("));
    TypeText(f, "16)");
    QTest::keyClick(&f.Memo(), Qt::Key_Return);
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      8 "));
  }

  void ctrlSpaceAndASingleNameAndEsc() {
    MainWindowFixture f;
    f.Start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // A single name is taken at once.
    TypeText(f, "arct");
    QTest::keyClick(&f.Memo(), Qt::Key_Space, Qt::ControlModifier);
    QCOMPARE(f.LastLine(), QStringLiteral("> arctan("));
    QVERIFY(!f.Memo().Completions() || !f.Memo().Completions()->isVisible());
    // Esc closes the list and leaves the line.
    TypeText(f, "lo");
    QTest::keyClick(&f.Memo(), Qt::Key_Space, Qt::ControlModifier);
    CompletionPopup* popup = f.Memo().Completions();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    QCOMPARE(Names(*popup), (QStringList{"load", "local", "locate", "log", "log10", "log2"}));
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(f.LastLine(), QStringLiteral("> arctan(lo"));
    // No name begins with the word: Tab does what it did before.
    QTest::keyClick(&f.Memo(), Qt::Key_Backspace);
    QTest::keyClick(&f.Memo(), Qt::Key_Backspace);
    TypeText(f, "zq");
    QTest::keyClick(&f.Memo(), Qt::Key_Tab);
    QVERIFY(!popup->isVisible());
    QCOMPARE(f.LastLine(), QStringLiteral("> arctan(zq\t"));
  }

  // With no word before the caret, Ctrl+Space lists every name; Tab types a tab.
  void ctrlSpaceWithNoWordListsEveryName() {
    MainWindowFixture f;
    f.Start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.Type("speed=3");
    TypeText(f, "2+");
    QTest::keyClick(&f.Memo(), Qt::Key_Space, Qt::ControlModifier);
    CompletionPopup* popup = f.Memo().Completions();
    QVERIFY(popup);
    QTRY_VERIFY(popup->isVisible());
    const QStringList names = Names(*popup);
    for (const char* name : {"print", "sin", "pi", "speed", "len"})
      QVERIFY2(names.contains(QString::fromLatin1(name)), qPrintable(names.join(' ')));
    QVERIFY2(!names.contains(QStringLiteral("SIN")), qPrintable(names.join(' ')));
    QTest::keyClick(popup, Qt::Key_Escape);
    QCOMPARE(f.LastLine(), QStringLiteral("> 2+"));
    QTest::keyClick(&f.Memo(), Qt::Key_Tab);
    QVERIFY(!popup->isVisible());
    QCOMPARE(f.LastLine(), QStringLiteral("> 2+\t"));
  }

  void theInputLineIsColouredAsItIsTyped() {
    MainWindowFixture f;
    f.Start();
    f.Type("print 5");
    TypeText(f, "x = sqrt(2) + pi");
    // The command line typed earlier and the one being typed are coloured after the
    // prompt; the output line is not.
    auto formatsOf = [&](int blockNumber) {
      return f.Memo().document()->findBlockByNumber(blockNumber).layout()->formats();
    };
    const QList<QTextLayout::FormatRange> input = formatsOf(2);
    QStringList coloured;
    const QString text = f.Memo().document()->findBlockByNumber(2).text();
    for (const QTextLayout::FormatRange& range : input) coloured << text.mid(range.start, range.length);
    QCOMPARE(coloured, (QStringList{"sqrt", "2", "pi"}));
    QCOMPARE(formatsOf(0).size(), 2);  // "print" and "5"
    QVERIFY(formatsOf(1).isEmpty());   // " 5 "
    // The function's colour differs from the number's and the constant's.
    QVERIFY(input[0].format.foreground() != input[1].format.foreground());
    QVERIFY(input[0].format.foreground() != input[2].format.foreground());
  }

  void doubleClickSelectsTheWholeNumber() {
    MainWindowFixture f;
    f.Start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.Type("sqrt(8)");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =   2.83 "));
    struct Case {
      int column;
      const char* selected;
    };
    // Block 1 is " ans =   2.83 ": on the point, on a digit; on the name a word.
    for (const Case c : {Case{10, "2.83"}, Case{12, "2.83"}, Case{9, "2.83"}, Case{2, "ans"}}) {
      QTest::mouseDClick(f.Memo().viewport(), Qt::LeftButton, Qt::NoModifier, PointOf(f.Memo(), 1, c.column));
      QCOMPARE(f.Memo().textCursor().selectedText(), QString::fromLatin1(c.selected));
    }
  }

  void copyValueTakesTheResultUnderTheCaretOrTheLast() {
    MainWindowFixture f;
    f.Start();
    f.Type("x=2");
    f.Type("sqrt(8)");
    QApplication::clipboard()->clear();
    f.Trigger("miCopyValue");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2.83"));
    QTextCursor cursor(f.Memo().document()->findBlockByNumber(1));
    f.Memo().setTextCursor(cursor);
    f.Trigger("miCopyValue");
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("2"));
    QCOMPARE(f.window->MenuItem(QStringLiteral("miCopyValue"))->shortcut(),
             QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QCOMPARE(f.window->MenuItem(QStringLiteral("miCopyValue"))->text(), QStringLiteral("Копировать &значение"));
  }

  void altClickOrTheMenuRecallsACommand() {
    MainWindowFixture f;
    f.Start();
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.Type("x=2");
    f.Type("y=x*10");
    TypeText(f, "half-typed");
    const QString before = f.Text();
    // Block 0 is "> x=2".
    QTest::mouseClick(f.Memo().viewport(), Qt::LeftButton, Qt::AltModifier, PointOf(f.Memo(), 0, 3));
    QCOMPARE(f.LastLine(), QStringLiteral("> x=2"));
    QVERIFY(f.Memo().textCursor().atEnd());
    QCOMPARE(f.Text().section('\n', 0, -2), before.section('\n', 0, -2));
    // Undo gives back what was typed.
    QTest::keyClick(&f.Memo(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.LastLine(), QStringLiteral("> half-typed"));
    // The menu item recalls the command of the caret's line; a result line holds none.
    QTextCursor cursor(f.Memo().document()->findBlockByNumber(2));
    f.Memo().setTextCursor(cursor);
    f.Trigger("miRecallCommand");
    QCOMPARE(f.LastLine(), QStringLiteral("> y=x*10"));
    QTest::keyClick(&f.Memo(), Qt::Key_Return);
    QCOMPARE(f.LastAnswer(), QStringLiteral(" y =     20 "));
    f.Memo().setTextCursor(QTextCursor(f.Memo().document()->findBlockByNumber(1)));
    f.Trigger("miRecallCommand");
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
  }

  void theStatusBarNamesWhereAnErrorStands() {
    MainWindowFixture f;
    f.Start();
    f.Type("1+*2");
    QCOMPARE(f.window->ErrorPlace()->text(), QStringLiteral("Ошибка 87: столбец 3"));
    // Today's status text stays beside it.
    QCOMPARE(f.window->StatusBar1()->currentMessage(), QStringLiteral(" Ввод следующей команды "));
    // The report in the window is as it always was.
    QVERIFY2(f.Text().contains(QStringLiteral("Код ошибки :       87;Ошибка в арифметическо-логическом выражении\n string : 1+*2")),
             qPrintable(f.Text()));
    f.Type("z+1");
    QCOMPARE(f.window->ErrorPlace()->text(), QStringLiteral("Ошибка 87: столбец 1, неизвестное имя z"));
    // The next command that goes well clears the note.
    f.Type("2+2");
    QCOMPARE(f.window->ErrorPlace()->text(), QString());
  }

  void undoAndRedoInTheInputLine() {
    MainWindowFixture f;
    f.Start();
    f.Type("1+1");
    const QString transcript = f.Text();
    TypeText(f, "abc");
    QTest::keyClick(&f.Memo(), Qt::Key_Backspace);
    QCOMPARE(f.LastLine(), QStringLiteral("> ab"));
    QTest::keyClick(&f.Memo(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.LastLine(), QStringLiteral("> abc"));
    // The characters typed one after the other go at once, as in the editor.
    QTest::keyClick(&f.Memo(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
    QTest::keyClick(&f.Memo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.LastLine(), QStringLiteral("> abc"));
    // A caret moved ends the run: what is typed there is a step of its own.
    QTest::keyClick(&f.Memo(), Qt::Key_Left);
    TypeText(f, "xy");
    QCOMPARE(f.LastLine(), QStringLiteral("> abxyc"));
    QTest::keyClick(&f.Memo(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.LastLine(), QStringLiteral("> abc"));
    for (int i = 0; i < 10; ++i) QTest::keyClick(&f.Memo(), Qt::Key_Z, Qt::ControlModifier);
    // Back to the empty input line, never into the transcript.
    QCOMPARE(f.Text(), transcript);
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
    // Up's history entry is undone too.
    QTest::keyClick(&f.Memo(), Qt::Key_Up);
    QCOMPARE(f.LastLine(), QStringLiteral("> 1+1"));
    QTest::keyClick(&f.Memo(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
  }
};

}  // namespace orvanta

QTEST_MAIN(orvanta::CommandWindowInputTest)
#include "command_window_input_test.moc"
