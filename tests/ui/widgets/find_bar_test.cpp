// The find bar: Правка > Найти in the command window, the editor and the help window,
// next and previous with match case and wrap, and Заменить in the editor only.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include "ui/app/find_bar.h"
#include "ui/app/help_window.h"
#include "ui/widgets/main_window_fixture.h"

using namespace orvanta;

namespace {

QString Selected(const QPlainTextEdit& text) { return text.textCursor().selectedText(); }
int SelectionStart(const QPlainTextEdit& text) { return text.textCursor().selectionStart(); }

void TypeInto(QLineEdit* field, const QString& text) {
  field->clear();
  QTest::keyClicks(field, text);
}

}  // namespace

class FindBarTest : public QObject {
  Q_OBJECT

 private slots:
  void StepsThroughMatchesBothWays() {
    QPlainTextEdit text;
    text.setPlainText(QStringLiteral("Sin(x)\nsin(y)\nSINH(z)"));
    FindBar bar(&text, nullptr);
    bar.Open(false);
    QVERIFY(bar.isVisible());
    TypeInto(bar.FindField, QStringLiteral("sin"));
    // Typing finds the first match from the caret, ignoring case.
    QCOMPARE(SelectionStart(text), 0);
    const struct {
      bool next;
      int start;
      bool wrapped;
    } steps[] = {{true, 7, false}, {true, 14, false}, {true, 0, true}, {false, 14, true}, {false, 7, false}};
    for (const auto& step : steps) {
      QVERIFY(step.next ? bar.FindNext() : bar.FindPrevious());
      QCOMPARE(SelectionStart(text), step.start);
      QCOMPARE(bar.Message->text().isEmpty(), !step.wrapped);
    }
    // Match case: only "sin" itself; without wrap the end is the end.
    bar.MatchCase->setChecked(true);
    bar.Wrap->setChecked(false);
    text.moveCursor(QTextCursor::Start);
    QVERIFY(bar.FindNext());
    QCOMPARE(SelectionStart(text), 7);
    QVERIFY(!bar.FindNext());
    QCOMPARE(bar.Message->text(), QStringLiteral("Не найдено: «sin»"));
    QCOMPARE(SelectionStart(text), 7);  // the selection stays where it was
  }

  void KeysOfTheBar() {
    QWidget window;
    auto* text = new QPlainTextEdit(&window);
    text->setPlainText(QStringLiteral("a1 a2 a3"));
    FindBar bar(text, &window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    bar.Open(false);
    TypeInto(bar.FindField, QStringLiteral("a"));
    QCOMPARE(SelectionStart(*text), 0);
    QTest::keyClick(bar.FindField, Qt::Key_Return);
    QCOMPARE(SelectionStart(*text), 3);
    QTest::keyClick(bar.FindField, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(SelectionStart(*text), 0);
    QTest::keyClick(bar.FindField, Qt::Key_Escape);
    QVERIFY(!bar.isVisible());
    // F3 goes on finding after the bar is closed.
    QTest::keyClick(text, Qt::Key_F3);
    QCOMPARE(SelectionStart(*text), 3);
    QTest::keyClick(text, Qt::Key_F3, Qt::ShiftModifier);
    QCOMPARE(SelectionStart(*text), 0);
  }

  void ASelectedWordIsWhatIsSought() {
    QPlainTextEdit text;
    text.setPlainText(QStringLiteral("x=cos(1)\ny=cos(2)"));
    QTextCursor cursor = text.textCursor();
    cursor.setPosition(2);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    text.setTextCursor(cursor);
    FindBar bar(&text, nullptr);
    bar.Open(false);
    QCOMPARE(bar.FindField->text(), QStringLiteral("cos"));
    QVERIFY(bar.FindNext());
    QCOMPARE(SelectionStart(text), 11);
  }

  void ReplacesOneAndAllInOneUndoStep() {
    QPlainTextEdit text;
    text.setPlainText(QStringLiteral("x=1\nprint X\ny=x*x"));
    FindBar bar(&text, nullptr);
    bar.Open(true);
    QVERIFY(bar.ReplaceField->isVisibleTo(&bar));
    TypeInto(bar.FindField, QStringLiteral("x"));
    bar.ReplaceField->setText(QStringLiteral("rate"));
    // The first match is selected; Заменить replaces it and selects the next.
    QVERIFY(bar.ReplaceCurrent());
    QCOMPARE(text.toPlainText(), QStringLiteral("rate=1\nprint X\ny=x*x"));
    QCOMPARE(Selected(text), QStringLiteral("X"));
    bar.MatchCase->setChecked(true);
    // "X" is no match with case: it is only searched past.
    QVERIFY(!bar.ReplaceCurrent());
    QCOMPARE(text.toPlainText(), QStringLiteral("rate=1\nprint X\ny=x*x"));
    QCOMPARE(bar.ReplaceEvery(), 2);
    QCOMPARE(text.toPlainText(), QStringLiteral("rate=1\nprint X\ny=rate*rate"));
    QCOMPARE(bar.Message->text(), QStringLiteral("Заменено: 2"));
    text.undo();
    QCOMPARE(text.toPlainText(), QStringLiteral("rate=1\nprint X\ny=x*x"));
  }

  void TheMainWindowFindsInTheTranscriptAndReplacesInTheEditor() {
    MainWindowFixture f;
    f.Start();
    f.Type("alpha=3");
    f.Type("beta=alpha*2");
    const int width = f.window->width();
    f.Trigger("miFind");
    // The bar fits the window as it is, rather than widening it, its longest message too.
    f.window->CommandFindBar()->Message->setText(QString::fromUtf8(kWrappedMessage.data(), kWrappedMessage.size()));
    QVERIFY(f.window->CommandFindBar()->minimumSizeHint().width() <= f.window->centralWidget()->width());
    QCoreApplication::processEvents();
    QCOMPARE(f.window->width(), width);
    FindBar* bar = f.window->CommandFindBar();
    QVERIFY(bar->isVisible());
    QVERIFY(!bar->ReplaceField->isVisibleTo(bar));
    // Replacing is not offered for the transcript, even when asked for.
    QVERIFY(!f.window->MenuItem("miReplace")->isEnabled());
    TypeInto(bar->FindField, QStringLiteral("ALPHA"));
    QCOMPARE(Selected(f.Memo()), QStringLiteral("alpha"));
    QVERIFY(SelectionStart(f.Memo()) < f.Memo().Logic().inputStart);
    const QString transcript = f.Text();
    QVERIFY(!bar->ReplaceEvery());
    QCOMPARE(f.Text(), transcript);

    MainWindowFixture editor;
    editor.Start({"ED"});
    editor.Memo().setPlainText(QStringLiteral("a = 1\nprint a\n"));
    QVERIFY(editor.window->MenuItem("miReplace")->isEnabled());
    const int editorWidth = editor.window->width();
    editor.Trigger("miReplace");
    FindBar* editorBar = editor.window->CommandFindBar();
    QVERIFY(editorBar->minimumSizeHint().width() <= editor.window->centralWidget()->width());
    QCoreApplication::processEvents();
    QCOMPARE(editor.window->width(), editorWidth);
    QVERIFY(editorBar->ReplaceField->isVisibleTo(editorBar));
    editorBar->FindField->setText(QStringLiteral("a"));
    editorBar->ReplaceField->setText(QStringLiteral("count"));
    QCOMPARE(editorBar->ReplaceEvery(), 2);
    QCOMPARE(editor.Text(), QStringLiteral("count = 1\nprint count\n"));
  }

  void TheHelpWindowFinds() {
    TForm2 help;
    help.SetText(QStringLiteral("PLOT draws\nplot(sin(x))"));
    help.show();
    QVERIFY(!help.FindBar1->isVisible());
    help.miFind->trigger();
    QVERIFY(help.FindBar1->isVisible());
    QVERIFY(!help.FindBar1->ReplaceField->isVisibleTo(help.FindBar1));
    TypeInto(help.FindBar1->FindField, QStringLiteral("plot"));
    QVERIFY(help.FindBar1->FindNext());
    QCOMPARE(SelectionStart(*help.HelpText), 11);
    QCOMPARE(help.FindBar1->ReplaceEvery(), 0);  // the text is read-only
    QCOMPARE(help.Text(), QStringLiteral("PLOT draws\nplot(sin(x))"));
    // Esc in the bar closes the bar, not the window.
    QTest::keyClick(help.FindBar1->FindField, Qt::Key_Escape);
    QVERIFY(!help.FindBar1->isVisible());
    QVERIFY(help.isVisible());
  }
};

QTEST_MAIN(FindBarTest)
#include "find_bar_test.moc"
