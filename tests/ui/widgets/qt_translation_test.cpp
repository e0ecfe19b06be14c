// Qt's own dialogs speak Russian: the catalogue qtbase_ru is installed into the
// application, so standard buttons and file dialogs are labelled in Russian.

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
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
    // The kind of a folder in the file dialog's list (files get the MIME database's
    // names, in the system's language).
    QAbstractFileIconProvider kinds;
    QCOMPARE(kinds.type(QFileInfo(QDir::tempPath())), QStringLiteral("Папка"));
  }
};

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
