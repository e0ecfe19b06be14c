// Qt's own dialogs speak Russian: the catalogue qtbase_ru is installed into the
// application, so standard buttons and file dialogs are labelled in Russian.

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "ui/app/qt_translation.h"

class QtTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void StandardButtonsAreRussian() {
    QMessageBox before;
    before.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    QString englishYes = before.button(QMessageBox::Yes)->text();
    QVERIFY(orvanta::InstallQtTranslation(*QCoreApplication::instance()));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const QString yes = box.button(QMessageBox::Yes)->text().remove('&');
    const QString cancel = box.button(QMessageBox::Cancel)->text().remove('&');
    QVERIFY2(yes != englishYes.remove('&'), qPrintable(yes));
    QCOMPARE(yes, QStringLiteral("Да"));
    QCOMPARE(cancel, QStringLiteral("Отмена"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Перейти к:"));
  }
};

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
