// The command window widget driven by keys as a user types them.

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <string>
#include <vector>

#include "foundations/utf8.h"
#include "ui/app/command_window_widget.h"

namespace orvanta {

namespace {

QString Q(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

}  // namespace

// Qt Test calls init() before and cleanup() after each test, so every one starts with a fresh
// widget showing just "> " and an empty command list.
class CommandWindowWidgetTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    widget = std::make_unique<TMemo_Calc>();
    commands.clear();
    CommandWindow& window = widget->Logic();
    window.prompt = "> ";
    window.continuationPrefix = "_ ";
    // Plays the interpreter. Commands arrive in Windows-1251 and are recorded as UTF-8 so that
    // they compare with the literals here. Only "2+3" and "ru" write a result line; after another
    // command the transcript gains no output.
    window.OnCommand = [this](const std::string& command) {
      commands.push_back(Win1251ToUtf8(command));
      widget->SetBusy(true);
      if (command == "2+3") widget->Logic().WriteLine("5");
      if (command == "ru") widget->Logic().WriteLine(Utf8ToStr255("Привет, мир"));
      widget->SetBusy(false);
    };
    // The prompt and callback are set first, because the tests count on "> " being there from the
    // start.
    window.StartInput();
    widget->resize(400, 300);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
  }
  void cleanup() { widget.reset(); }

  void enterHandsTheCommandAndANewPromptAppears() {
    QTest::keyClicks(widget.get(), "2+3");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QCOMPARE(commands, std::vector<std::string>{"2+3"});
    QCOMPARE(widget->toPlainText(), QString("> 2+3\n5\n> "));
    // The document counts a line break as one character: 5 for "> 2+3", 1 for "5", 2 for "> " and
    // 2 breaks make 10. The control counts two per break, so the same caret is 12 below.
    QCOMPARE(widget->textCursor().position(), widget->toPlainText().size());
    QVERIFY(!widget->isReadOnly());
    // Positions count each line break as two characters.
    QCOMPARE(widget->Logic().inputStart, 12);
    QCOMPARE(widget->Control().Caret(), 12);
    QCOMPARE(widget->Control().Length(), static_cast<int>(widget->Control().Text().size()));
  }

  void continuationLinesAreJoined() {
    QTest::keyClicks(widget.get(), "x = 1 _");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    // The trailing "_" holds the command back and opens a line with the continuation prefix
    // instead of the prompt.
    QCOMPARE(widget->document()->lastBlock().text(), QString("_ "));
    QTest::keyClicks(widget.get(), "+ 2");
    QTest::keyClick(widget.get(), Qt::Key_Enter, Qt::KeypadModifier);
    // The "_" and the prefix are gone, and the joined command carries a leading space. "x = 1 "
    // keeps the blank that stood before the "_", which separates it from "+ 2".
    QCOMPARE(commands, std::vector<std::string>{" x = 1 + 2"});
  }

  void upRecallsAndDownReturns() {
    QTest::keyClicks(widget.get(), "2+3");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QTest::keyClicks(widget.get(), "7");
    QTest::keyClick(widget.get(), Qt::Key_Up);
    QCOMPARE(widget->document()->lastBlock().text(), QString("> 2+3"));
    // There is one history entry, so a second Up stays on it.
    QTest::keyClick(widget.get(), Qt::Key_Up);
    QCOMPARE(widget->document()->lastBlock().text(), QString("> 2+3"));
    QTest::keyClick(widget.get(), Qt::Key_Down);
    // Down past the newest entry brings back the unfinished "7" that the first Up replaced.
    QCOMPARE(widget->document()->lastBlock().text(), QString("> 7"));
    QVERIFY(widget->textCursor().atEnd());
  }

  void backspaceAtThePromptDeletesNothing() {
    QTest::keyClick(widget.get(), Qt::Key_Backspace);
    QCOMPARE(widget->toPlainText(), QString("> "));
    QTest::keyClicks(widget.get(), "ab");
    // Two presses more than there are characters, so the last two meet the prompt and must leave
    // it alone.
    for (int i = 0; i < 4; ++i) QTest::keyClick(widget.get(), Qt::Key_Backspace);
    QCOMPARE(widget->toPlainText(), QString("> "));
    // Home stops after the two characters of the prompt, not at the start of the block.
    QTest::keyClick(widget.get(), Qt::Key_Home);
    QCOMPARE(widget->textCursor().position(), 2);
  }

  void leftIntoTheTranscriptMakesItReadOnly() {
    QTest::keyClick(widget.get(), Qt::Key_Left);  // one line: stays
    QVERIFY(!widget->isReadOnly());
    QTest::keyClicks(widget.get(), "2+3");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    // The caret stands right after the prompt, so Left skips the prompt and lands at the end of
    // the result line "5", where the widget turns read-only.
    QTest::keyClick(widget.get(), Qt::Key_Left);
    QVERIFY(widget->isReadOnly());
    QCOMPARE(widget->textCursor().blockNumber(), 1);
    QVERIFY(widget->textCursor().atBlockEnd());
    // The caret still moves through the read-only transcript.
    QTest::keyClick(widget.get(), Qt::Key_Up);
    QCOMPARE(widget->textCursor().blockNumber(), 0);
    QTest::keyClick(widget.get(), Qt::Key_Down);
    QTest::keyClick(widget.get(), Qt::Key_End);
    QTest::keyClick(widget.get(), Qt::Key_Right);
    QVERIFY(!widget->isReadOnly());
    QVERIFY(widget->textCursor().atEnd());
    QTest::keyClicks(widget.get(), "1");
    QCOMPARE(widget->document()->lastBlock().text(), QString("> 1"));
    // Typing in the transcript is never lost: it goes on at the end of the input line,
    // and the transcript stays as it was.
    QTest::keyClick(widget.get(), Qt::Key_Home);
    // Home first puts the caret before the "1", and Left then leaves the input line. The typed
    // "+zz" still lands after the "1", at the end of the line and not at its start.
    QTest::keyClick(widget.get(), Qt::Key_Left);
    QVERIFY(widget->isReadOnly());
    QTest::keyClicks(widget.get(), "+zz");
    QCOMPARE(widget->toPlainText(), QString("> 2+3\n5\n> 1+zz"));
    QVERIFY(!widget->isReadOnly());
    QVERIFY(widget->textCursor().atEnd());
  }

  // Whole: the interpreter decides what a line too long for it means.
  void aLongLineTypedOrPastedIsHandedWhole() {
    const QString line(300, QLatin1Char('9'));
    QTest::keyClicks(widget.get(), line);
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QApplication::clipboard()->setText(line);
    QTest::keyClick(widget.get(), Qt::Key_V, Qt::ControlModifier);
    // The pasted text has no line break, so it waits in the input line until Return.
    QCOMPARE(widget->document()->lastBlock().text(), QString("> ") + line);
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QCOMPARE(commands.size(), size_t{2});
    QCOMPARE(commands[0], std::string(300, '9'));
    QCOMPARE(commands[1], std::string(300, '9'));
  }

  void pastingIntoTheTranscriptGoesToTheInputLine() {
    QTest::keyClicks(widget.get(), "2+3");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QApplication::clipboard()->setText("junk");
    QTextCursor cursor = widget->textCursor();
    cursor.setPosition(1);
    widget->setTextCursor(cursor);
    widget->paste();
    QCOMPARE(widget->toPlainText(), QString("> 2+3\n5\n> junk"));
    // Ctrl+V with the caret on a result line and a selection in the transcript.
    cursor.setPosition(6);
    // Positions 6 to 7 cover the result "5": "> 2+3" takes 0 to 4 and its line break 5. The paste
    // must not replace this selection.
    cursor.setPosition(7, QTextCursor::KeepAnchor);
    widget->setTextCursor(cursor);
    QTest::keyClick(widget.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(widget->toPlainText(), QString("> 2+3\n5\n> junkjunk"));
    QVERIFY(widget->textCursor().atEnd());
  }

  // Pasted lines are commands: each runs as if typed, the rest waits in the input line.
  void pastedLinesRunOneAfterTheOther() {
    // The first two lines end in a break and run at once; "2+" has none and stays for editing. The
    // caret is put at 0 to show that a paste from the transcript still goes to the input line.
    QApplication::clipboard()->setText("2+3\nru\n2+");
    QTextCursor cursor = widget->textCursor();
    cursor.setPosition(0);
    widget->setTextCursor(cursor);
    QTest::keyClick(widget.get(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(commands, (std::vector<std::string>{"2+3", "ru"}));
    QCOMPARE(widget->toPlainText(), QString("> 2+3\n5\n> ru\nПривет, мир\n> 2+"));
    QVERIFY(widget->textCursor().atEnd());
    QVERIFY(!widget->isReadOnly());
  }

  void generatedCommandsAndTemplatesAfterATranscript() {
    QTest::keyClicks(widget.get(), "2+3");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QTest::keyClicks(widget.get(), "si");
    // Runs while "si" is half typed: the command and its output go above, and "si" returns after
    // the new prompt.
    widget->Logic().ExecuteCommand("2+3");
    QCOMPARE(widget->toPlainText(), QString("> 2+3\n5\n> 2+3\n5\n> si"));
    QVERIFY(widget->textCursor().atEnd());
    // The input starts two characters before the end, the length of "si".
    QCOMPARE(widget->Logic().inputStart, widget->Control().Length() - 2);
    // The template is inserted at the caret, turning "si" into "sin()", and the caret is left
    // between the brackets: column 6 of the 7 characters in "> sin()".
    widget->Logic().PasteTemplate("n()");
    QCOMPARE(widget->document()->lastBlock().text(), QString("> sin()"));
    QCOMPARE(widget->textCursor().positionInBlock(), 6);
    QTest::keyClicks(widget.get(), "0");
    // The caret is still before ")", yet the whole line is handed over.
    widget->Logic().PasteTemplate("\r");
    QCOMPARE(commands.back(), std::string("sin(0)"));
  }

  void typingOverASelectionKeepsTheTranscript() {
    QTest::keyClicks(widget.get(), "2+3");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QTest::keyClicks(widget.get(), "abc");
    QTextCursor cursor = widget->textCursor();
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);  // a mouse selection
    widget->setTextCursor(cursor);
    // The selection runs from the transcript into the input line. Only its part in the input line,
    // "abc", is replaced.
    QTest::keyClicks(widget.get(), "x");
    QCOMPARE(widget->toPlainText(), QString("> 2+3\n5\n> x"));
  }

  void cyrillicTextShowsAsCyrillic() {
    QTest::keyClicks(widget.get(), "ru");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QCOMPARE(widget->toPlainText(), Q("> ru\nПривет, мир\n> "));
    // A key of a Russian keyboard layout.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, Q("ж"));
    // The key code is 0, so the character can come only from the event's text.
    QApplication::sendEvent(widget.get(), &press);
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QCOMPARE(commands, (std::vector<std::string>{"ru", "ж"}));
  }

  void positionsMapBetweenLineBreaksOfTwoAndOfOneCharacter() {
    PlainTextControl& control = widget->Control();
    // The last line is empty, so the text ends in a line break and has a length of 11: 2 + 2 + 0 +
    // 2 + 3 + 2.
    control.SetLines({"ab", "", "cde", ""});
    const std::string text = control.Text();
    QCOMPARE(text, std::string("ab\r\n\r\ncde\r\n"));
    QCOMPARE(control.Length(), static_cast<int>(text.size()));
    QCOMPARE(control.LineCount(), 4);
    QCOMPARE(control.LastChar(), '\n');
    for (int position = 0; position <= control.Length(); ++position) {
      if (position > 0 && text[position - 1] == '\r') continue;  // inside a line break
      control.SetCaret(position);
      QCOMPARE(control.Caret(), position);
    }
    control.SetCaret(7);  // after "c"
    QCOMPARE(control.CaretLine(), 2);
    QCOMPARE(control.CaretColumn(), 1);
    // The empty last line goes together with the break before it.
    control.RemoveLastLine();
    QCOMPARE(control.Text(), std::string("ab\r\n\r\ncde"));
    control.ReplaceLastLine("x");
    QCOMPARE(control.Text(), std::string("ab\r\n\r\nx"));
  }

  void writingScrollsToTheEnd() {
    for (int i = 0; i < 200; ++i) widget->Logic().WriteLine("line");
    QScrollBar& bar = *widget->verticalScrollBar();
    QVERIFY(bar.maximum() > 0);
    QCOMPARE(bar.value(), bar.maximum());
    QVERIFY(widget->textCursor().atEnd());
    // The caret is at the end of an empty line, so the logic counts this column from 1, unlike the
    // control.
    QCOMPARE(widget->Logic().CaretColumn(), 1);
  }

  void theEditorTakesKeysAsAPlainEditor() {
    CommandWindow& window = widget->Logic();
    window.OpenDocument("", CodePage::kWindows1251);
    QTest::keyClicks(widget.get(), "a = 1");
    QTest::keyClick(widget.get(), Qt::Key_Return);
    QTest::keyClicks(widget.get(), "b");
    // Qt's text editors usually put a line separator inside the same block for Shift+Return, which
    // toPlainText() also shows as "\n". The checks of Line(1) and of three lines make sure that it
    // starts a real line.
    QTest::keyClick(widget.get(), Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(widget->toPlainText(), QString("a = 1\nb\n"));
    QVERIFY(commands.empty());
    QCOMPARE(widget->Control().Line(1), std::string("b"));
    QCOMPARE(window.Lines().size(), size_t{3});
  }

 private:
  std::unique_ptr<TMemo_Calc> widget;
  // Commands handed over since init(), oldest first, as UTF-8.
  std::vector<std::string> commands;
};

}  // namespace orvanta

QTEST_MAIN(orvanta::CommandWindowWidgetTest)
#include "command_window_widget_test.moc"
