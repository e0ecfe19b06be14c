// The editor's colours follow the palette: on a dark palette the BASIC colours are the
// dark set, readable on the dark base, and they change back with the palette.

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/app/basic_highlighter.h"
#include "ui/logic/highlight_colours.h"
#include "ui/widgets/main_window_fixture.h"

using namespace orvanta;

namespace {

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x2A, 0x2A, 0x2A));
  dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
  dark.setColor(QPalette::ButtonText, Qt::white);
  return dark;
}

Rgb RgbOf(const QColor& colour) {
  return {static_cast<uint8_t>(colour.red()), static_cast<uint8_t>(colour.green()),
          static_cast<uint8_t>(colour.blue())};
}

// The foreground of the formats the highlighter gave the first line of an editor.
QList<QColor> Colours(QPlainTextEdit& editor) {
  QList<QColor> colours;
  for (const QTextLayout::FormatRange& range : editor.document()->firstBlock().layout()->formats())
    colours << range.format.foreground().color();
  return colours;
}

}  // namespace

class PaletteColoursTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { QApplication::setPalette(QPalette()); }

  void DarkPaletteGivesReadableColours() {
    QApplication::setPalette(DarkPalette());
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("PRINT \"a\"; SIN(1) + 2 ' note"));
    BasicHighlighter highlighter(editor.document());
    const Rgb base = RgbOf(editor.palette().color(QPalette::Base));
    QVERIFY(IsDarkBackground(base));
    const QList<QColor> colours = Colours(editor);
    QVERIFY(colours.size() >= 4);  // keyword, string, function, number, comment
    for (const QColor& colour : colours) {
      QVERIFY2(ContrastRatio(RgbOf(colour), base) >= 4.5, qPrintable(colour.name()));
    }
    // The text without a colour of its own is the palette's text colour.
    QCOMPARE(editor.palette().color(QPalette::Text), QColor(0xE0, 0xE0, 0xE0));
  }

  void ColoursChangeWithThePalette() {
    QPlainTextEdit editor;
    editor.setPlainText(QStringLiteral("WHILE x"));
    BasicHighlighter highlighter(editor.document());
    const QColor light = highlighter.Format(HighlightKind::kKeyword).foreground().color();
    QCOMPARE(light, QColor(0x00, 0x00, 0xA0));
    QApplication::setPalette(DarkPalette());
    const QColor dark = highlighter.Format(HighlightKind::kKeyword).foreground().color();
    QVERIFY(dark != light);
    QCOMPARE(Colours(editor).value(0), dark);
    QApplication::setPalette(QPalette());
    QCOMPARE(highlighter.Format(HighlightKind::kKeyword).foreground().color(), light);
  }

  void TheEditorDocumentUsesThem() {
    QApplication::setPalette(DarkPalette());
    MainWindowFixture f;
    f.Start({"ED"});
    f.Memo().setPlainText(QStringLiteral("FOR i = 1 TO 3"));
    const Rgb base = RgbOf(f.Memo().palette().color(QPalette::Base));
    const QList<QColor> colours = Colours(f.Memo());
    QVERIFY(!colours.isEmpty());
    for (const QColor& colour : colours) QVERIFY(ContrastRatio(RgbOf(colour), base) >= 4.5);
  }

  void TheCalculatorsInputLinesUseThem() {
    QApplication::setPalette(DarkPalette());
    MainWindowFixture f;
    f.Start();
    f.Type("print sin(2)+1 ' note");
    const Rgb base = RgbOf(f.Memo().palette().color(QPalette::Base));
    QVERIFY(IsDarkBackground(base));
    // The command's line, the first of the transcript, in the dark set.
    const QList<QColor> colours = Colours(f.Memo());
    QVERIFY(colours.size() >= 4);  // keyword, function, numbers, comment
    for (const QColor& colour : colours)
      QVERIFY2(ContrastRatio(RgbOf(colour), base) >= 4.5, qPrintable(colour.name()));
  }
};

QTEST_MAIN(PaletteColoursTest)
#include "palette_colours_test.moc"
