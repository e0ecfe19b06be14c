/*
 * Checks the dialog that asks which kind of document to open, and the number it returns: 1 for the
 * calculator, 2 for the editor, 0 when it is given up. The table of choices_data feeds choices,
 * which runs once per row and works the dialog while the modal call is open. The last test builds
 * the form directly and checks its selection, texts and window flags.
 */
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ui/app/new_document_dialog.h"
#include "ui/widgets/dialog_driver.h"

using orvanta::ChooseNewDocument;
using orvanta::TForm7;

class NewDocumentDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void choices_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<QString>("radio");   // "" none, "calc" or "editor"
    QTest::addColumn<QString>("button");  // "ok", "cancel" or "esc"
    QTest::addColumn<int>("result");
    QTest::newRow("ok at once") << 1 << "" << "ok" << 1;
    QTest::newRow("editor then ok") << 1 << "editor" << "ok" << 2;
    // Cancel gives 0 whatever radio button was chosen before it.
    QTest::newRow("editor then cancel") << 1 << "editor" << "cancel" << 0;
    QTest::newRow("calculator then ok from editor") << 2 << "calc" << "ok" << 1;
    QTest::newRow("esc") << 1 << "" << "esc" << 0;
  }

  void choices() {
    QFETCH(int, initial);
    QFETCH(QString, radio);
    QFETCH(QString, button);
    // Registered before ChooseNewDocument, which does not return until the dialog closes, so the
    // clicks have to be waiting for it.
    WhenShown<TForm7>([radio, button](TForm7* d) {
      if (radio == "calc") QTest::mouseClick(d->RadioButton1, Qt::LeftButton);
      if (radio == "editor") QTest::mouseClick(d->RadioButton2, Qt::LeftButton);
      if (button == "ok") QTest::mouseClick(d->Button1, Qt::LeftButton);
      if (button == "cancel") QTest::mouseClick(d->Button2, Qt::LeftButton);
      if (button == "esc") QTest::keyClick(d, Qt::Key_Escape);
    });
    QFETCH(int, result);
    QCOMPARE(ChooseNewDocument(nullptr, initial), result);
  }

  void initialSelectsItsButtonAndTheCaptions() {
    TForm7 calculator(nullptr, 1);
    QVERIFY(calculator.RadioButton1->isChecked());
    QVERIFY(!calculator.RadioButton2->isChecked());
    TForm7 editor(nullptr, 2);
    QVERIFY(editor.RadioButton2->isChecked());
    QCOMPARE(editor.windowTitle(), QString("Новый документ"));
    QCOMPARE(editor.GroupBox1->title(), QString("Новый сеанс"));
    QCOMPARE(editor.RadioButton1->text(), QString("Калькулятора"));
    QCOMPARE(editor.RadioButton2->text(), QString("Редактора"));
    QCOMPARE(editor.Button1->text(), QString("OK"));
    QCOMPARE(editor.Button2->text(), QString("Cancel"));
    // Radio button 1 is above radio button 2.
    editor.show();
    // Positions are compared after show(), when a layout would have been applied.
    QVERIFY(editor.RadioButton1->geometry().top() < editor.RadioButton2->geometry().top());
    QVERIFY(editor.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(editor.windowFlags() & Qt::WindowCloseButtonHint));
  }
};

QTEST_MAIN(NewDocumentDialogTest)
#include "new_document_dialog_test.moc"
