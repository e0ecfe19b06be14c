// The graph window at a device pixel ratio of 2 (QT_SCALE_FACTOR=2, set before the
// application starts unless the environment names another): the picture holds twice
// the pixels each way and is drawn sharp at them, while the plot, the mouse and saved
// pictures keep the window's points; the window opens no larger than the screen's
// available area. A fractional ratio (1.5, a second run of this test) is drawn at 2
// too and scaled down, so that no label's minus falls on the axis's pixels.

#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "ui/graph/graph_picture.h"
#include "ui/widgets/graph_window_fixture.h"

namespace orvanta::testing {

class GraphWindowHiDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void PictureIsDrawnAtTheDevicePixelRatio() {
    GraphWindowRig rig;
    rig.window.show();
    QCOMPARE(rig.window.devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    rig.Run("plot(sin(x),x=-5..5,y=-1..1)");
    const QImage& shown = rig.window.PictureImage();
    const QSize points = rig.window.Image1->size();
    QCOMPARE(shown.size(), points * 2);
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    // The plot is laid out in points: the axes cross at the middle of the picture.
    const PlotState& plot = rig.interpreter.Plot();
    QCOMPARE(plot.width, points.width());
    QCOMPARE(plot.height, points.height());
    const int originX = 1 + (points.width() - 1) / 2, originY = points.height() / 2;
    QCOMPARE(shown.pixel(2 * originX, 2 * originY) & 0xFFFFFF, 0x800080u);
    // Sharp: the curve is drawn at the pixels, three points wide is six pixels.
    int purple = 0;
    for (int y = 0; y < shown.height(); ++y) purple += (shown.pixel(2 * originX + 40, y) & 0xFFFFFF) == 0x800080u;
    QVERIFY(purple >= 6);

    // Saved and copied pictures keep their size in points, drawn as at a ratio of 1.
    const QImage saved = rig.window.SavedImage();
    QCOMPARE(saved.size(), points);
    QCOMPARE(saved.devicePixelRatio(), 1.0);
    QCOMPARE(saved.pixel(originX, originY) & 0xFFFFFF, 0x800080u);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(rig.window.SavePictureAs(dir.filePath("plot.bmp")), SaveResult::kSaved);
    QCOMPARE(QImage(dir.filePath("plot.bmp")).size(), points);
    QCOMPARE(rig.window.SavePictureAs(dir.filePath("plot.svg")), SaveResult::kSaved);
    QFile svg(dir.filePath("plot.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains(QStringLiteral("viewBox=\"0 0 %1 %2\"")
                                       .arg(points.width())
                                       .arg(points.height())
                                       .toUtf8()));
  }

  void WindowFitsTheAvailableArea() {
    GraphWindowRig rig;
    rig.window.show();
    const QRect available = rig.window.screen()->availableGeometry();
    QVERIFY(rig.window.frameGeometry().width() <= available.width());
    QVERIFY(rig.window.frameGeometry().height() <= available.height());
    QVERIFY(available.contains(rig.window.frameGeometry()));
  }
};

}  // namespace orvanta::testing

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  orvanta::testing::GraphWindowHiDpiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "graph_window_hidpi_test.moc"
