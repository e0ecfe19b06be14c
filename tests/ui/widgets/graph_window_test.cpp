// The graph window on the offscreen platform, wired to a real interpreter: PLOT draws
// into it, resizing and the view keys redraw, busy refuses closing and resizing, a
// failed PLOT stops the redraws, and saving checks the extension.

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include "ui/app/help_window.h"
#include "ui/graph/graph_picture.h"
#include "ui/graph/plot_dialog.h"
#include "ui/logic/graph_colours.h"
#include "ui/widgets/dialog_driver.h"
#include "ui/widgets/graph_window_fixture.h"

namespace orvanta::testing {

class GraphWindowTest : public QObject {
  Q_OBJECT

 private:
  static QImage Picture(const GraphWindowRig& rig) { return rig.window.PictureImage().copy(); }
  static int NonWhite(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  static int ColourIn(const QImage& image, QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
  }
  static void Wheel(QWidget* target, QPointF at, int angleDelta) {
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
  }
  static void Mouse(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
                    Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  // The paths of the SVG in the group of one stroke colour.
  static int PathsOfStroke(const QByteArray& svg, const QByteArray& colour) {
    int paths = 0;
    for (qsizetype at = svg.indexOf("stroke=\"" + colour + "\""); at >= 0;
         at = svg.indexOf("stroke=\"" + colour + "\"", at + 1)) {
      const qsizetype end = svg.indexOf("</g>", at);
      for (qsizetype p = svg.indexOf("<path", at); p >= 0 && p < end; p = svg.indexOf("<path", p + 1))
        ++paths;
    }
    return paths;
  }
  static const char* const kSine;

 private slots:
  void FormHasItsCaptionClientSizeAndMenus() {
    GraphWindowRig rig;
    TForm3& w = rig.window;
    QCOMPARE(w.windowTitle(), QString::fromUtf8("Orvanta- График"));
    w.show();
    QCOMPARE(w.Image1->size(), QSize(691, 459));
    QCOMPARE(w.Image1->cursor().shape(), Qt::CrossCursor);
    QVERIFY(!w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.font().pixelSize(), 13);
    // The menu caption file finds the items by these names, the menus by their actions'.
    QStringList names;
    for (QAction* menu : w.MainMenu1->actions()) {
      names << menu->objectName();
      for (QAction* item : menu->menu()->actions()) names << item->objectName();
    }
    QCOMPARE(names, QStringList({"miFileMenu", "miSave", "miPrint", "miPrinterSetup", "miQuit",
                                 "miGraphMenu", "miOptions", "miCopy", "miLegend",
                                 "miThemeColours", "miHelpMenu", "miAbout", "miHelp"}));
    QVERIFY(!w.miPrint->isVisible());
    QVERIFY(!w.miPrinterSetup->isVisible());
    w.miPrint->trigger();
    w.miPrinterSetup->trigger();
    const QString notYet = QString::fromUtf8(" Пока не реализовано");
    QCOMPARE(rig.messages, std::vector<QString>({notYet, notYet}));
    QCOMPARE(w.miOptions->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(w.miHelp->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(w.miAbout->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F1));
    QCOMPARE(w.menuBar()->actions().size(), 3);
  }

  void PlotDrawsIntoTheWindow() {
    GraphWindowRig rig;
    rig.Run(kSine);
    QVERIFY(rig.window.isVisible());
    QCOMPARE(rig.window.PictureImage().size(), QSize(691, 459));
    // The curve in purple crosses the origin pixel.
    QCOMPARE(rig.window.PictureImage().pixel(346, 230) & 0xFFFFFF, 0x800080u);
    QCOMPARE(rig.window.GraphCommand().ToString(), std::string("plot(sin(x),x=-5..5,y=-1..1)"));
    QVERIFY(rig.host.plotProgressWindows >= 1);
    QVERIFY(!rig.busy);
  }

  void KeypadPlusZoomsAndTheMainKeyboardPlusDoesNot() {
    GraphWindowRig rig;
    rig.Run(kSine);
    const QImage before = Picture(rig);
    QTest::keyClick(&rig.window, Qt::Key_Plus);
    QCOMPARE(Picture(rig), before);
    QCOMPARE(rig.interpreter.Plot().xMax, 5.0);
    QTest::keyClick(&rig.window, Qt::Key_Plus, Qt::KeypadModifier);
    QVERIFY(Picture(rig) != before);
    QCOMPARE(rig.interpreter.Plot().xMax, 3.0);
    QCOMPARE(rig.interpreter.Plot().yMax, 0.6);
    // The keypad minus zooms out again, Home resets.
    QTest::keyClick(&rig.window, Qt::Key_Minus, Qt::KeypadModifier);
    QVERIFY(rig.interpreter.Plot().xMax > 3.0);
    QTest::keyClick(&rig.window, Qt::Key_Home);
    QCOMPARE(rig.interpreter.Plot().xMax, 5.0);
    QCOMPARE(Picture(rig), before);
    QVERIFY(!rig.busy);
    QVERIFY(!rig.interpreter.GraphOutputActive());
  }

  void ArrowKeysPan() {
    GraphWindowRig rig;
    rig.Run(kSine);
    const QImage before = Picture(rig);
    QTest::keyClick(&rig.window, Qt::Key_Left);
    QCOMPARE(rig.interpreter.Plot().xMin, -7.0);
    QCOMPARE(rig.interpreter.Plot().xMax, 3.0);
    QVERIFY(Picture(rig) != before);
    QTest::keyClick(&rig.window, Qt::Key_Right);
    QCOMPARE(rig.interpreter.Plot().xMin, -5.0);
    QCOMPARE(Picture(rig), before);
    QTest::keyClick(&rig.window, Qt::Key_Up);
    QCOMPARE(rig.interpreter.Plot().yMin, -0.6);
    QTest::keyClick(&rig.window, Qt::Key_Down);
    QCOMPARE(rig.interpreter.Plot().yMin, -1.0);
  }

  void ResizeRedrawsAtTheNewSize() {
    GraphWindowRig rig;
    rig.Run(kSine);
    // The window is resized by a difference, not to a fixed size, because it also holds the menu
    // bar. Taking 191 and 159 off leaves a picture of 691 - 191 = 500 by 459 - 159 = 300.
    rig.window.resize(rig.window.width() - 191, rig.window.height() - 159);
    QCOMPARE(rig.window.PictureImage().size(), QSize(500, 300));
    // The origin is in the middle of the new picture.
    QCOMPARE(rig.window.PictureImage().pixel(250, 150) & 0xFFFFFF, 0x800080u);
  }

  void BusyWindowRefusesToCloseAndToResize() {
    GraphWindowRig rig;
    rig.Run(kSine);
    const QSize size = rig.window.size();
    // The busy state is set by hand, with no command running, so the refusals below come from the
    // flag and the ShowBusy call alone.
    rig.SetBusy(true);
    QVERIFY(!rig.window.close());
    QVERIFY(rig.window.isVisible());
    rig.window.resize(size + QSize(100, 80));
    QCOMPARE(rig.window.size(), size);
    // Keys do nothing while busy, and the menus are disabled.
    const QImage before = Picture(rig);
    QTest::keyClick(&rig.window, Qt::Key_Left);
    QCOMPARE(rig.interpreter.Plot().xMin, -5.0);
    QCOMPARE(Picture(rig), before);
    for (QAction* menu : rig.window.menuBar()->actions()) QVERIFY(!menu->isEnabled());
    // Their items do nothing either (a shortcut reaches them).
    bool dialogOpened = false;
    // A dialog's exec() would block inside trigger(), so the check is queued beforehand and would
    // run in the dialog's own event loop. It also closes the dialog, which lets the test go on and
    // fail instead of hanging.
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        dialogOpened = true;
        modal->close();
      }
    });
    rig.window.miSave->trigger();
    // When no dialog opens, nothing has run the event loop yet. This wait lets the queued check
    // fire here, while the local flag it refers to still exists.
    QTest::qWait(1);
    QVERIFY(!dialogOpened);
    rig.window.miQuit->trigger();
    QVERIFY(rig.window.isVisible());
    QVERIFY(rig.messages.empty());
    // The refused close must not have freed the curve: the one item of the PLOT is still there.
    // The same count drops to 0 after the real close at the end.
    QCOMPARE(rig.interpreter.Plot().ItemCount(), 1);

    rig.SetBusy(false);
    for (QAction* menu : rig.window.menuBar()->actions()) QVERIFY(menu->isEnabled());
    rig.window.resize(size + QSize(100, 80));
    QCOMPARE(rig.window.size(), size + QSize(100, 80));
    QVERIFY(rig.window.close());
    QVERIFY(!rig.window.isVisible());
    // Closing frees the plot items.
    QCOMPARE(rig.interpreter.Plot().ItemCount(), 0);
  }

  // The second PLOT has its x ends reversed, 5..-5, and fails. From then on the view keys and
  // resizing must leave the error report alone, until a PLOT succeeds.
  void NoRedrawAfterAFailedPlot() {
    GraphWindowRig rig;
    rig.Run(kSine);
    rig.Run("plot(sin(x),x=5..-5,y=-1..1)");
    QVERIFY(rig.interpreter.Plot().PlotFailed);
    const QImage failed = Picture(rig);
    // The error report is painted on a white picture, and no curve.
    QVERIFY(NonWhite(failed) > 50);
    // This is the pixel where the good plot has its purple curve. White here shows that the first
    // curve was wiped and not just painted over with the report.
    QCOMPARE(failed.pixel(346, 230) & 0xFFFFFF, 0xFFFFFFu);
    QTest::keyClick(&rig.window, Qt::Key_Left);
    QTest::keyClick(&rig.window, Qt::Key_Plus, Qt::KeypadModifier);
    QCOMPARE(rig.interpreter.Plot().xMin, -5.0);
    rig.window.resize(rig.window.width() - 100, rig.window.height() - 100);
    // Comparing whole images also compares their sizes, so the picture is still 691 by 459
    // although the window is now 100 smaller each way. The size catches up with Image1 at the next
    // good PLOT, which is checked below.
    QCOMPARE(Picture(rig), failed);
    // Saved as SVG, the picture keeps the report: its pixels, not a new drawing.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(rig.window.SavePictureAs(dir.filePath("failed.svg")), SaveResult::kSaved);
    QFile svg(dir.filePath("failed.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    QVERIFY(svg.readAll().contains("<image"));
    // The next good PLOT draws again, and the keys work again.
    rig.Run(kSine);
    QVERIFY(!rig.interpreter.Plot().PlotFailed);
    QCOMPARE(rig.window.PictureImage().size(), rig.window.Image1->size());
    QTest::keyClick(&rig.window, Qt::Key_Left);
    QCOMPARE(rig.interpreter.Plot().xMin, -7.0);
  }

  void SaveKeepsToTheExtensionRule() {
    GraphWindowRig rig;
    rig.Run(kSine);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString refused =
        QString::fromUtf8(" Задайте расширение  bmp или jpg или emf или png или svg или pdf");
    for (const char* name : {"plot.BMP", "plot.jpeg", "plot", "plot.gif"}) {
      rig.messages.clear();
      QCOMPARE(rig.window.SavePictureAs(dir.filePath(name)), SaveResult::kUnknownExtension);
      QCOMPARE(rig.messages, std::vector<QString>{refused});
      QVERIFY2(!QFile::exists(dir.filePath(name)), name);
    }
    rig.messages.clear();
    for (const char* name : {"plot.bmp", "plot.jpg", "plot.emf", "plot.png", "plot.svg", "plot.pdf"}) {
      QCOMPARE(rig.window.SavePictureAs(dir.filePath(name)), SaveResult::kSaved);
      QVERIFY2(QFileInfo(dir.filePath(name)).size() > 100, name);
    }
    QVERIFY(rig.messages.empty());
    QCOMPARE(QImage(dir.filePath("plot.png")).convertToFormat(QImage::Format_RGB32),
             rig.window.PictureImage());
    // The SVG is drawn again as vectors, with the grid labels as texts; the picture
    // and the view stay as they were.
    QFile svg(dir.filePath("plot.svg"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray content = svg.readAll();
    QVERIFY(content.contains("<path") || content.contains("<polyline"));
    // The curve is one path, not one a segment.
    QCOMPARE(PathsOfStroke(content, "#800080"), 1);
    QVERIFY(content.size() < 100000);
    // The PDF is drawn by the same operations: a document of one page, with vectors.
    QFile pdf(dir.filePath("plot.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray pdfContent = pdf.readAll();
    QVERIFY(pdfContent.startsWith("%PDF-"));
    QCOMPARE(pdfContent.count("/Type /Page\n") + pdfContent.count("/Type /Page\r"), 1);
    QVERIFY(!pdfContent.contains("/Subtype /Image"));
    QVERIFY(content.contains("-0.50</text>"));
    QVERIFY(!content.contains("<image"));
    QCOMPARE(rig.window.PictureImage().pixel(346, 230) & 0xFFFFFF, 0x800080u);
    QVERIFY(!rig.busy);
    QCOMPARE(rig.window.Graphics(), static_cast<GraphicsSurface*>(&rig.window.Picture()));
    // A place that cannot be written is reported.
    QCOMPARE(rig.window.SavePictureAs(dir.filePath("missing/plot.bmp")), SaveResult::kWriteFailed);
    QCOMPARE(rig.messages.size(), size_t{1});
  }

  void SaveDialogAddsTheDefaultExtension() {
    GraphWindowRig rig;
    rig.Run(kSine);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString title, suffix;
    QStringList filters;
    ChooseInFileDialog(dir.filePath("plot"), [&](QFileDialog* dialog) {
      title = dialog->windowTitle();
      suffix = dialog->defaultSuffix();
      filters = dialog->nameFilters();
    });
    rig.window.miSave->trigger();
    QCOMPARE(title, QString::fromUtf8(" Сохранение изображения "));
    QCOMPARE(suffix, QString("bmp"));
    QCOMPARE(filters.size(), 6);
    QCOMPARE(filters.first(), QString("Bitmap-files(*.bmp)"));
    QImage saved(dir.filePath("plot.bmp"));
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), rig.window.PictureImage());
    QVERIFY(rig.messages.empty());
  }

  // The dialog builds the command from its fields, putting the function into brackets: sin(x) with
  // -5, 5, -1 and 1 becomes plot([sin(x)],x=-5..5,y=-1..1). That text must arrive at the rig's
  // ExecuteLine once, which also switches busy on and off around it.
  void OptionsDialogRunsItsPlotThroughExecuteLine() {
    GraphWindowRig rig;
    bool dialogShown = false;
    QTimer::singleShot(0, [&] {
      QWidget* modal = QApplication::activeModalWidget();
      auto* dialog = qobject_cast<TForm4*>(modal);
      // Some other modal window is closed too, so the trigger returns; dialogShown then stays
      // false and the test fails instead of waiting.
      if (!dialog) {
        if (modal) modal->close();
        return;
      }
      dialogShown = true;
      QCOMPARE(dialog->parentWidget(), static_cast<QWidget*>(&rig.window));
      const std::pair<QLineEdit*, const char*> typed[] = {
          {dialog->Edit1, "sin(x)"}, {dialog->Edit7, "x"}, {dialog->Edit3, "-5"},
          {dialog->Edit4, "5"},      {dialog->Edit8, "y"}, {dialog->Edit5, "-1"},
          {dialog->Edit6, "1"}};
      for (const auto& [edit, text] : typed) QTest::keyClicks(edit, text);
      QTest::mouseClick(dialog->Button2, Qt::LeftButton);
    });
    rig.window.miOptions->trigger();
    QVERIFY(dialogShown);
    QCOMPARE(rig.executed.size(), size_t{1});
    QCOMPARE(rig.executed[0], std::string("plot([sin(x)],x=-5..5,y=-1..1)"));
    QCOMPARE(rig.window.PictureImage().pixel(346, 230) & 0xFFFFFF, 0x800080u);
    QVERIFY(!rig.busy);
  }

  void WheelZoomsAboutThePointUnderTheCursor() {
    GraphWindowRig rig;
    rig.Run(kSine);
    const QImage before = Picture(rig);
    const PlotState& plot = rig.interpreter.Plot();
    // Over the point (2.5, 0.5): one notch away from the user zooms in about it.
    Wheel(rig.window.Image1, QPointF(518.5, 115.5), 120);
    QCOMPARE(plot.xMax - plot.xMin, 6.0);
    QVERIFY(qAbs(plot.xMin - (2.5 - 0.6 * 7.5)) < 1e-12);
    QVERIFY(qAbs(plot.yMax - (0.5 + 0.6 * 0.5)) < 1e-12);
    QVERIFY(Picture(rig) != before);
    QVERIFY(!rig.busy);
    QVERIFY(!rig.interpreter.GraphOutputActive());
    // A notch towards the user adds the share about the same point, as the keypad's
    // minus does about the middle: from -2 .. 4 to 2.5 - 4.5 * 1.4 .. 2.5 + 1.5 * 1.4.
    Wheel(rig.window.Image1, QPointF(518.5, 115.5), -120);
    QVERIFY(qAbs(plot.xMin + 3.8) < 1e-12);
    QVERIFY(qAbs(plot.xMax - 4.6) < 1e-12);
    // While busy the wheel does nothing.
    const double xMin = plot.xMin;
    rig.SetBusy(true);
    Wheel(rig.window.Image1, QPointF(300, 200), 360);
    QCOMPARE(plot.xMin, xMin);
    rig.SetBusy(false);
  }

  void DragPansLiveAndDoubleClickReturnsToThePlotsView() {
    GraphWindowRig rig;
    rig.Run(kSine);
    const QImage before = Picture(rig);
    QWidget* image = rig.window.Image1;
    const PlotState& plot = rig.interpreter.Plot();
    const int silver = ColourIn(before, QRect(346, 1, 1, 458), qRgb(192, 192, 192));
    QVERIFY(silver > 100);  // the y axis, dashed
    Mouse(image, QEvent::MouseButtonPress, QPointF(346, 230), Qt::LeftButton, Qt::LeftButton);
    // 69 points right and 114.5 down: one unit of x and half a unit of y, drawn at once.
    Mouse(image, QEvent::MouseMove, QPointF(415, 344.5), Qt::NoButton, Qt::LeftButton);
    QVERIFY(qAbs(plot.xMin + 6) < 1e-12);
    QVERIFY(qAbs(plot.yMin + 0.5) < 1e-9);
    const QImage dragged = Picture(rig);
    QVERIFY(ColourIn(dragged, QRect(415, 1, 1, 458), qRgb(192, 192, 192)) > 100);
    QVERIFY(ColourIn(dragged, QRect(346, 1, 1, 458), qRgb(192, 192, 192)) < silver / 4);
    // The origin, on the curve, is now under the cursor.
    QCOMPARE(dragged.pixel(415, 344) & 0xFFFFFF, 0x800080u);
    Mouse(image, QEvent::MouseMove, QPointF(484, 345), Qt::NoButton, Qt::LeftButton);
    Mouse(image, QEvent::MouseButtonRelease, QPointF(484, 345), Qt::LeftButton, Qt::NoButton);
    QVERIFY(qAbs(plot.xMin + 7) < 1e-12);
    // A move without the button reads out, and pans nothing.
    Mouse(image, QEvent::MouseMove, QPointF(300, 100), Qt::NoButton, Qt::NoButton);
    QVERIFY(qAbs(plot.xMin + 7) < 1e-12);
    QVERIFY(!rig.busy);
    // A double click returns to the view of the PLOT, as Home does.
    Mouse(image, QEvent::MouseButtonDblClick, QPointF(300, 100), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(plot.xMin, -5.0);
    QCOMPARE(plot.yMin, -1.0);
    QCOMPARE(Picture(rig), before);
  }

  void StatusBarReadsOutThePointUnderTheCursor() {
    GraphWindowRig rig;
    QVERIFY(rig.window.StatusBar1 != nullptr);
    rig.Run(kSine);
    QWidget* image = rig.window.Image1;
    Mouse(image, QEvent::MouseMove, QPointF(346, 230), Qt::NoButton, Qt::NoButton);
    QCOMPARE(rig.window.Readout(), QString("x = 0.00   y = 0.000"));
    Mouse(image, QEvent::MouseMove, QPointF(518.5, 115.5), Qt::NoButton, Qt::NoButton);
    QCOMPARE(rig.window.Readout(), QString("x = 2.50   y = 0.500"));
    // The view moves under the still cursor: a pan key (2 units right), then Home.
    QVERIFY(rig.window.FormKeyDown(Qt::Key_Right, Qt::NoModifier));
    QCOMPARE(rig.window.Readout(), QString("x = 4.50   y = 0.500"));
    QVERIFY(rig.window.FormKeyDown(Qt::Key_Home, Qt::NoModifier));
    QCOMPARE(rig.window.Readout(), QString("x = 2.50   y = 0.500"));
    // A polar plot reads out the angle and the radius, in its own names.
    rig.Run("plot(1+t/3,t=0..6,r=0..3,coords=polar)");
    Mouse(image, QEvent::MouseMove, QPointF(345, 229 - 229 / 3.0), Qt::NoButton, Qt::NoButton);
    QCOMPARE(rig.window.Readout(), QString::fromUtf8("t = 1.571 (90.0°)   r = 1.00"));
    // After a failed PLOT there is nothing to read.
    rig.Run("plot(sin(x),x=5..-5,y=-1..1)");
    Mouse(image, QEvent::MouseMove, QPointF(100, 100), Qt::NoButton, Qt::NoButton);
    QCOMPARE(rig.window.Readout(), QString());
  }

  void LegendIsToggledFromTheMenuAndReported() {
    GraphWindowRig rig;
    std::vector<GraphOptions> reported;
    rig.window.SetOptionsHook([&](const GraphOptions& o) { reported.push_back(o); });
    rig.Run("plot((sin(x),cos(x)),x=-5..5,y=-1..1)");
    const QImage plain = Picture(rig);
    const QRect corner(520, 1, 170, 50);
    QVERIFY(!rig.window.miLegend->isChecked());
    rig.window.miLegend->trigger();
    QVERIFY(rig.window.miLegend->isChecked());
    QCOMPARE(reported.size(), size_t{1});
    QVERIFY(reported[0].legend);
    QVERIFY(rig.window.Options().legend);
    // Each formula in its curve's colour: purple, then red; and a black box.
    const QImage legend = Picture(rig);
    QVERIFY(ColourIn(legend, corner, qRgb(128, 0, 128)) > ColourIn(plain, corner, qRgb(128, 0, 128)) + 30);
    QVERIFY(ColourIn(legend, corner, qRgb(255, 0, 0)) > ColourIn(plain, corner, qRgb(255, 0, 0)) + 30);
    // Kept for the next PLOT and for saving; off again gives the plain picture.
    rig.Run("plot((sin(x),cos(x)),x=-5..5,y=-1..1)");
    QCOMPARE(Picture(rig), legend);
    rig.window.miLegend->trigger();
    QCOMPARE(reported.size(), size_t{2});
    QVERIFY(!reported[1].legend);
    QCOMPARE(Picture(rig), plain);
    // Options set by the main window (from the settings file) check the items.
    rig.window.SetOptions({.legend = true, .themeColours = false});
    QVERIFY(rig.window.miLegend->isChecked());
    QCOMPARE(reported.size(), size_t{2});
  }

  void ThemeColoursFollowThePaletteButSavedPicturesStayWhite() {
    GraphWindowRig rig;
    rig.Run(kSine);
    const QImage white = Picture(rig);
    QPalette dark = rig.window.palette();
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    rig.window.setPalette(dark);
    QCOMPARE(Picture(rig), white);  // white stays the default
    rig.window.miThemeColours->trigger();
    const QImage themed = Picture(rig);
    QCOMPARE(white.pixel(200, 50) & 0xFFFFFF, 0xFFFFFFu);
    QCOMPARE(themed.pixel(200, 50) & 0xFFFFFF, 0x202020u);
    // The curve's purple, dark on dark, is mixed towards the ink until it reads.
    const QColor curve = QColor(themed.pixel(346, 230));
    QCOMPARE(curve.red(), curve.blue());
    QVERIFY(curve.red() > curve.green() + 40);
    QVERIFY(ContrastRatio({static_cast<uint8_t>(curve.red()), static_cast<uint8_t>(curve.green()),
                           static_cast<uint8_t>(curve.blue())},
                          {0x20, 0x20, 0x20}) >= kGraphContrast);
    QVERIFY(ColourIn(themed, themed.rect(), qRgb(0xE0, 0xE0, 0xE0)) > 100);  // the labels
    QCOMPARE(rig.window.SavedImage(), white);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(rig.window.SavePictureAs(dir.filePath("plot.png")), SaveResult::kSaved);
    QCOMPARE(QImage(dir.filePath("plot.png")).convertToFormat(QImage::Format_RGB32), white);
    rig.window.miThemeColours->trigger();
    QCOMPARE(Picture(rig).pixel(200, 50) & 0xFFFFFF, 0xFFFFFFu);
  }

  void OptionsDialogIsCentredOnTheMainWindow() {
    QWidget main;
    main.setGeometry(40, 30, 1000, 700);
    main.show();
    auto* graph = new TForm3(&main);
    graph->move(600, 400);
    graph->show();
    QPoint centre, mainCentre = main.frameGeometry().center();
    QTimer::singleShot(0, [&] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        centre = modal->frameGeometry().center();
        modal->close();
      }
    });
    graph->miOptions->trigger();
    QVERIFY((centre - mainCentre).manhattanLength() <= 4);
  }

  // An empty list of executed lines and an unchanged switch count show that the item does not go
  // through the ExecuteLine callback, which would have recorded the text and added 2 to the count.
  void AboutRunsThroughTheInterpreterWithoutBusy() {
    GraphWindowRig rig;
    const int before = rig.busySwitches;
    rig.window.miAbout->trigger();
    QCOMPARE(rig.busySwitches, before);
    QVERIFY(rig.executed.empty());
  }

  void HelpOpensThePlottingHelpModally() {
    GraphWindowRig rig;
    const QString help = QDir(QCoreApplication::applicationDirPath()).filePath("Kestgraf.txt");
    QVERIFY2(QFile::exists(help), "the build copies the help files beside the executables");
    int hooked = 0;
    // The callback gets the help window itself, with its menu already built, so the caller can
    // still adapt the items. The count at the end makes sure it runs once per opening.
    rig.window.SetHelpMenuCallback([&](TForm2& window) {
      ++hooked;
      QVERIFY(window.miSave != nullptr);
    });
    rig.window.show();
    rig.window.activateWindow();
    // F1 is a menu shortcut, and Qt delivers shortcuts to the active window, so the key must not
    // be sent before the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&rig.window));
    QString caption, text;
    QTimer::singleShot(0, [&] {
      // Whatever is shown modally is closed, so that a failure cannot hang the test.
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* shown = qobject_cast<TForm2*>(modal)) {
        caption = shown->windowTitle();
        text = shown->Text();
      }
      if (modal) modal->close();
    });
    // The key click returns only when the modal help window has been closed by the timer above, so
    // caption and text are filled in by the next line.
    QTest::keyClick(&rig.window, Qt::Key_F1);
    QCOMPARE(caption, QString::fromUtf8("Orvanta  - Help "));
    QVERIFY(text.contains("plot(sin(x),x=-5..5,y=-1..1)"));
    QVERIFY(text.contains(QString::fromUtf8("построение графиков")));
    QCOMPARE(hooked, 1);
    QVERIFY(rig.messages.empty());
  }

  void CopyPutsThePictureOnTheClipboard() {
    GraphWindowRig rig;
    rig.Run(kSine);
    rig.window.miCopy->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), rig.window.PictureImage().size());
    // The clipboard may hand the image back in another pixel format, so it is converted before the
    // colour is read.
    QCOMPARE(copied.convertToFormat(QImage::Format_RGB32).pixel(346, 230) & 0xFFFFFF, 0x800080u);
  }
};

// Both ranges are symmetric, so the curve passes through the middle of the picture: 691 / 2 and
// 459 / 2 give about column 346 and row 230. Several tests probe that pixel; another range here
// would break them, along with the zoom and pan numbers.
const char* const GraphWindowTest::kSine = "plot(sin(x),x=-5..5,y=-1..1)";

}  // namespace orvanta::testing

QTEST_MAIN(orvanta::testing::GraphWindowTest)
#include "graph_window_test.moc"
