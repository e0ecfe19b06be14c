/*
 * Checks that highlighting a BASIC program adds colours without touching its text, and that help
 * files are found beside the executable. The colours are read from the layout of each text block,
 * where a syntax highlighter keeps its formats apart from the document's own.
 */
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/app/basic_highlighter.h"
#include "ui/app/help_files.h"

using orvanta::BasicHighlighter;

namespace {

// The foreground colour the highlighter gave the character at position of block.
QColor ColourAt(const QTextBlock& block, int position) {
  // A range covers start up to, but not including, start + length. A character outside all ranges
  // gets an invalid QColor, which the tests read as "not coloured".
  for (const QTextLayout::FormatRange& range : block.layout()->formats())
    if (position >= range.start && position < range.start + range.length)
      return range.format.foreground().color();
  return QColor();
}

}  // namespace

class BasicHighlighterTest : public QObject {
  Q_OBJECT

 private slots:
  void coloursWithoutChangingTheText() {
    const QString program = "PRINT \"x\" ' note\nx = SIN(1)\nREM all\nplain = text";
    QPlainTextEdit editor;
    editor.setPlainText(program);
    // The colours are read below without running the event loop, so the first highlighting has to
    // be done by the time the constructor returns.
    new BasicHighlighter(editor.document());
    QCOMPARE(editor.toPlainText(), program);
    const QTextBlock first = editor.document()->firstBlock();
    const QColor keyword = ColourAt(first, 0);
    const QColor string = ColourAt(first, 6);
    const QColor comment = ColourAt(first, 10);
    QVERIFY(keyword.isValid() && string.isValid() && comment.isValid());
    QVERIFY(keyword != string && string != comment && keyword != comment);
    const QTextBlock second = first.next();
    QVERIFY(ColourAt(second, 4).isValid());   // SIN
    QVERIFY(!ColourAt(second, 0).isValid());  // x
    // Position 4 is the "a" after "REM ", so the remark's text takes the same colour as one opened
    // by an apostrophe.
    QCOMPARE(ColourAt(second.next(), 4), comment);
    QVERIFY(second.next().next().layout()->formats().isEmpty());
    // Editing keeps colouring the changed line.
    QTextCursor cursor(second.next().next());
    cursor.insertText("PRINT ");
    QCOMPARE(ColourAt(editor.document()->lastBlock(), 0), keyword);
  }

  void helpFilesBesideTheProgram() {
    // The build copies the help files next to the executables, this test's too.
    const QString found = orvanta::FindHelpFile("kestrim.TXT");
    QVERIFY2(!found.isEmpty(), "Kestrim.txt beside the test executable");
    // Asked for as kestrim.TXT, the file comes back under its spelling on disk: the search ignores
    // case and does not echo the name it was given.
    QVERIFY(found.endsWith("/Kestrim.txt"));
    QVERIFY(orvanta::FindHelpFile("no-such-help.txt").isEmpty());
    QVERIFY(orvanta::FindHelpFile("").isEmpty());
  }
};

QTEST_MAIN(BasicHighlighterTest)
#include "basic_highlighter_test.moc"
