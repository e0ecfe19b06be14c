// The plot's progress window: its label and bar as the plotter drives them, and Stop.

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "foundations/utf8.h"
#include "ui/graph/progress_form.h"

namespace orvanta::testing {

class ProgressFormTest : public QObject {
  Q_OBJECT

 private slots:
  void ShowsLabelAndBarAndStopSetsTheFlag() {
    bool stop = false;
    // The form keeps the address of this flag and sets it on Stop, so the flag must outlive the
    // window.
    std::unique_ptr<PlotProgress> progress = ShowPlotProgress(&stop);
    // The plotter sees only the PlotProgress interface; the cast reaches the widgets behind it.
    auto* form = dynamic_cast<TProgressForm*>(progress.get());
    QVERIFY(form != nullptr);
    QVERIFY(form->isVisible());
    QCOMPARE(form->windowTitle(), QString::fromUtf8("Построение графика"));
    QCOMPARE(form->size(), QSize(164, 114));
    QVERIFY(form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    progress->SetLabel(Utf8ToStr255("Построение графиков \r\n Готово 1 из 2\r\nПрогресс:"));
    // The CR LF pairs of the plotter's text arrive in the label as single line feeds.
    QCOMPARE(form->Label1->text(),
             QString::fromUtf8("Построение графиков \n Готово 1 из 2\nПрогресс:"));
    QVERIFY(form->Label1->alignment().testFlag(Qt::AlignHCenter));
    progress->ShowBar(1, 691, 346);
    QCOMPARE(form->ProgressBar1->minimum(), 1);
    QCOMPARE(form->ProgressBar1->maximum(), 691);
    QCOMPARE(form->ProgressBar1->value(), 346);
    progress->Refresh();

    QVERIFY(!stop);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    QVERIFY(stop);
  }

  void StopWithoutAFlagDoesNothing() {
    TProgressForm form(nullptr);
    // With no flag to set, the Stop handler must not write through the null pointer.
    form.Button1Click();
    form.ShowBar(5, 1, 9);  // a range the bar cannot show
    // ShowBar takes minimum, maximum and value. With a maximum of 1 below the minimum of 5,
    // QProgressBar raises the maximum to 5.
    QCOMPARE(form.ProgressBar1->maximum(), 5);
  }
};

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::ProgressFormTest)
#include "progress_form_test.moc"
