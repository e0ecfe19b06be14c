// The plot dialog: the command composed while the fields are typed, and what
// "Начертить" and "Отмена" hand on.

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "foundations/utf8.h"
#include "ui/graph/plot_dialog.h"

namespace orvanta::testing {

// The tests type into the form's fields and read the composed command from Edit2, which follows
// each change. The callback given to the constructor receives the finished command when Button2 is
// pressed.
class PlotDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void StartsWithTheBareCommand() {
    TForm4 dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Orvanta - Вычерчивание 2D-графика"));
    QCOMPARE(dialog.size(), QSize(588, 381));
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The dots mark fields that are still empty.
    QCOMPARE(dialog.Edit2->text(), QString("([],=..,=..)"));
    QVERIFY(dialog.Edit2->isReadOnly());
    QVERIFY(dialog.RadioButton1->isChecked());
    QVERIFY(dialog.RadioButton3->isChecked());
    QVERIFY(!dialog.RadioButton4->isEnabled());
    QCOMPARE(dialog.Button2->text(), QString::fromUtf8("Начертить"));
    QCOMPARE(dialog.Button1->text(), QString::fromUtf8("Отмена"));
  }

  void TypedPolarExampleIsComposedAndDrawn() {
    std::vector<std::string> run;
    // The form hands on Windows-1251 text; it is turned into UTF-8 for the comparison.
    TForm4 dialog([&](const std::string& text) { run.push_back(Win1251ToUtf8(text)); });
    dialog.show();
    // The numbering does not follow the command: Edit7 names the first variable with bounds in
    // Edit3 and Edit4, Edit8 the second with bounds in Edit5 and Edit6.
    const std::pair<QLineEdit*, const char*> typed[] = {
        {dialog.Edit1, "1+t/3"}, {dialog.Edit7, "t"}, {dialog.Edit3, "0"}, {dialog.Edit4, "6"},
        {dialog.Edit8, "r"},     {dialog.Edit5, "0"}, {dialog.Edit6, "3"}};
    for (const auto& [edit, text] : typed) QTest::keyClicks(edit, text);
    QCOMPARE(dialog.Edit2->text(), QString("([1+t/3],t=0..6,r=0..3)"));
    QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
    QCOMPARE(dialog.Edit2->text(), QString("([1+t/3],t=0..6,r=0..3,coords=polar)"));
    QTest::mouseClick(dialog.RadioButton1, Qt::LeftButton);
    // Switching back must remove the coords part again without touching the rest.
    QCOMPARE(dialog.Edit2->text(), QString("([1+t/3],t=0..6,r=0..3)"));
    QTest::mouseClick(dialog.RadioButton2, Qt::LeftButton);
    QVERIFY(run.empty());

    QTest::mouseClick(dialog.Button2, Qt::LeftButton);
    // Edit2 shows only the part in parentheses; the word "plot" is put in front when the command
    // is handed on.
    QCOMPARE(run, std::vector<std::string>{"plot([1+t/3],t=0..6,r=0..3,coords=polar)"});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
  }

  void CancelRunsNothing() {
    int runs = 0;
    TForm4 dialog([&](const std::string&) { ++runs; });
    // Queued before exec(), which blocks, so that it fires inside the dialog's own event loop.
    QTimer::singleShot(0, &dialog, [&] {
      QTest::keyClicks(dialog.Edit1, "sin(x)");
      QTest::mouseClick(dialog.Button1, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(runs, 0);
  }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::PlotDialogTest)
#include "plot_dialog_test.moc"
