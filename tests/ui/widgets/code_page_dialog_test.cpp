/*
 * Runs the dialog that asks for the code page of a file to load. The table-driven test clicks
 * radio buttons, then OK or Cancel, and compares the value ChooseCodePage returns; the others
 * build the form directly to check the initial selection, captions and layout. Code pages are
 * handled as plain numbers here: 0 is Win, 1 Koi-8, 2 DOS and 3 ISO, which is not their order on
 * screen.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/app/code_page_dialog.h"
#include "ui/widgets/dialog_driver.h"

using orvanta::ChooseCodePage;
using orvanta::CodePage;
using orvanta::TForm6;

namespace {

// Finds a button by what the user sees, so a caption swapped between two buttons would change the
// results. Returns null for an unknown caption.
QRadioButton* ButtonNamed(TForm6* d, const QString& caption) {
  for (QRadioButton* b : {d->RadioButtonDos, d->RadioButtonWin, d->RadioButtonKoi8, d->RadioButtonIso})
    if (b->text() == caption) return b;
  return nullptr;
}

}  // namespace

class CodePageDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void choices_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("clicks");  // radio button captions, in order
    QTest::addColumn<bool>("ok");             // OK, or else Cancel
    QTest::addColumn<int>("result");
    QTest::newRow("ok keeps") << 1 << QStringList{} << true << 1;
    QTest::newRow("dos") << 0 << QStringList{"DOS"} << true << 2;
    QTest::newRow("win") << 2 << QStringList{"Win"} << true << 0;
    QTest::newRow("last click wins") << 0 << QStringList{"ISO", "Koi-8"} << true << 1;
    QTest::newRow("iso") << 0 << QStringList{"ISO"} << true << 3;
    QTest::newRow("cancel after a click") << 2 << QStringList{"Win"} << false << 2;
    // No radio button stands for 7. Cancel must return it despite the click on ISO, and in the
    // next row OK without a click must keep it too.
    QTest::newRow("cancel odd value") << 7 << QStringList{"ISO"} << false << 7;
    QTest::newRow("odd value ok") << 7 << QStringList{} << true << 7;
  }

  void choices() {
    QFETCH(int, current);
    QFETCH(QStringList, clicks);
    QFETCH(bool, ok);
    QFETCH(int, result);
    // Set up before ChooseCodePage, which does not return until the dialog is closed; the clicks
    // have to come from inside that call.
    WhenShown<TForm6>([clicks, ok](TForm6* d) {
      for (const QString& caption : clicks) QTest::mouseClick(ButtonNamed(d, caption), Qt::LeftButton);
      QTest::mouseClick(ok ? d->Button1 : d->Button2, Qt::LeftButton);
    });
    QCOMPARE(int(ChooseCodePage(nullptr, static_cast<CodePage>(current))), result);
  }

  void openingSelectsTheButtonOfTheCurrentCodePage() {
    const struct {
      int current;
      const char* checked;
    } cases[] = {{0, "Win"}, {1, "Koi-8"}, {2, "DOS"}, {3, "ISO"}, {4, nullptr}};
    // For 4 the expected caption is null and all four buttons must be unchecked. The null test
    // comes first so that the captions are not compared with a null pointer.
    for (const auto& c : cases) {
      TForm6 d(nullptr, static_cast<CodePage>(c.current));
      for (QRadioButton* b : {d.RadioButtonDos, d.RadioButtonWin, d.RadioButtonKoi8, d.RadioButtonIso})
        QCOMPARE(b->isChecked(), c.checked != nullptr && b->text() == c.checked);
    }
  }

  void captionsAndOrder() {
    TForm6 d(nullptr, orvanta::CodePage::kWindows1251);
    // Shown first so that the buttons have their final places before their top edges are compared.
    d.show();
    QCOMPARE(d.windowTitle(), QString("Загружать в коде"));
    QCOMPARE(d.GroupBox1->title(), QString("Кодировка"));
    // Top to bottom: DOS, Win, Koi-8, ISO.
    const QList<QRadioButton*> order = {d.RadioButtonDos, d.RadioButtonWin, d.RadioButtonKoi8,
                                        d.RadioButtonIso};
    const QStringList captions = {"DOS", "Win", "Koi-8", "ISO"};
    for (int i = 0; i < order.size(); ++i) {
      QCOMPARE(order[i]->text(), captions[i]);
      if (i > 0) QVERIFY(order[i - 1]->geometry().top() < order[i]->geometry().top());
    }
    QCOMPARE(d.Button1->text(), QString("OK"));
    QCOMPARE(d.Button2->text(), QString("Cancel"));
    QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

QTEST_MAIN(CodePageDialogTest)
#include "code_page_dialog_test.moc"
