/*
 * Opens TButtonPanel windows over a throwaway owner widget and drives them with synthetic mouse
 * events, checking what a click hands to the callback, how buttons are framed and laid out, and
 * where the window appears. CreatePanel is the entry to each test; the callback and the menu
 * action are optional and passed as nullptr where a test does not need them. A panel ties itself
 * to its menu action for as long as it lives, so several tests turn on the order in which panel,
 * action and owner are destroyed. Closing only schedules destruction, so those tests flush
 * deferred deletions before looking at the result.
 */
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "ui/app/button_panel.h"

using orvanta::PanelKind;
using orvanta::TButtonPanel;

namespace {

// deleteLater() normally waits for control to return to the event loop, which does not happen
// inside a test slot. Without this flush a QPointer to a closed panel would still be set.
void DeleteClosedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// Returns the first button whose caption matches exactly, or nullptr. Callers that pass the result
// straight to mouseClick rely on the caption being present.
QPushButton* ButtonShowing(TButtonPanel* panel, const QString& caption) {
  for (int k = 0; k < panel->count(); ++k)
    if (panel->button(k)->text() == caption) return panel->button(k);
  return nullptr;
}

}  // namespace

class ButtonPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void clickingPastesTheButtonsText() {
    QWidget owner;
    QAction item("&Тригонометрия");
    QStringList pasted;
    QPointer<TButtonPanel> panel = TButtonPanel::CreatePanel(
        &owner, &item, [&pasted](const QString& text) { pasted << text; },
        PanelKind::kTrigonometry, "Тригонометрия");
    QCOMPARE(panel->windowTitle(), QString("Тригонометрия"));
    QVERIFY(panel->isVisible());
    QPushButton* sine = ButtonShowing(panel, "sin");
    QVERIFY(sine);
    QTest::mouseClick(sine, Qt::LeftButton);
    QTest::mouseClick(ButtonShowing(panel, "tanh"), Qt::LeftButton);
    // The pasted text is not the bare caption: "sin" arrives as "sin()", in the order of the
    // clicks.
    QCOMPARE(pasted, (QStringList{"sin()", "tanh()"}));
    QVERIFY(sine->isFlat());
    // Deleted by hand while item and pasted still exist. Locals are destroyed in reverse order, so
    // both would go before owner, and the callback holds a reference to pasted.
    delete panel;
  }

  void aButtonShowsItsFrameWhileTheMouseIsOverIt() {
    QWidget owner;
    QPointer<TButtonPanel> panel = TButtonPanel::CreatePanel(&owner, nullptr, nullptr,
                                                             PanelKind::kCalculator, "Калькулятор");
    QPushButton* seven = ButtonShowing(panel, "7");
    QPushButton* eight = ButtonShowing(panel, "8");
    QVERIFY(seven->isFlat() && eight->isFlat());
    // The event is sent directly, so the result does not depend on where the real pointer is.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), seven->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(seven, &enter);
    QVERIFY(!seven->isFlat());
    QVERIFY(eight->isFlat());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(seven, &leave);
    QVERIFY(seven->isFlat());
    delete panel;
  }

  void theMenuItemIsCheckedWhileThePanelLives() {
    QWidget owner;
    QAction item("&Символика");
    QPointer<TButtonPanel> panel = TButtonPanel::CreatePanel(&owner, &item, nullptr,
                                                             PanelKind::kSymbolics, "Символика");
    QVERIFY(item.isChecked());
    // Without a callback a click does nothing.
    QTest::mouseClick(panel->button(0), Qt::LeftButton);
    // Closed by its title bar, the panel is destroyed and clears the check mark.
    panel->close();
    DeleteClosedWindows();
    QVERIFY(panel.isNull());
    QVERIFY(!item.isChecked());

    // Created again from the menu, it is checked again; OnFormClose destroys it too.
    panel = TButtonPanel::CreatePanel(&owner, &item, nullptr, PanelKind::kSymbolics, "Символика");
    QVERIFY(item.isChecked());
    panel->OnFormClose();
    DeleteClosedWindows();
    QVERIFY(panel.isNull());
    QVERIFY(!item.isChecked());
  }

  void aMenuItemDestroyedFirstIsLeftAlone() {
    QWidget owner;
    auto* item = new QAction("&Графики");
    QPointer<TButtonPanel> panel =
        TButtonPanel::CreatePanel(&owner, item, nullptr, PanelKind::kGraphics, "Графики");
    // Closing a panel normally unchecks its action, so here the panel must already have let go of
    // the pointer, or close() would reach a destroyed object.
    delete item;
    panel->close();
    DeleteClosedWindows();
    QVERIFY(panel.isNull());
  }

  void gridsOfTheFourPanels() {
    // Columns times rows gives the number of buttons: the calculator's 3 by 6 makes 18, so its
    // last index is 17.
    const struct {
      PanelKind kind;
      int columns;
      int rows;
    } cases[] = {{PanelKind::kCalculator, 3, 6},
                 {PanelKind::kTrigonometry, 3, 2},
                 {PanelKind::kSymbolics, 2, 1},
                 {PanelKind::kGraphics, 1, 1}};
    for (const auto& c : cases) {
      QWidget owner;
      TButtonPanel* panel = TButtonPanel::CreatePanel(&owner, nullptr, nullptr, c.kind, "p");
      QCOMPARE(panel->count(), c.columns * c.rows);
      // Equal edges collapse in a set, so the sizes match the grid only if the buttons line up
      // exactly: 18 calculator buttons must leave 3 left edges and 6 top edges.
      QSet<int> lefts;
      QSet<int> tops;
      for (int k = 0; k < panel->count(); ++k) {
        const QRect r = panel->button(k)->geometry();
        lefts.insert(r.left());
        tops.insert(r.top());
        // Inside the window, and the same size as every other button.
        QVERIFY(panel->rect().contains(r));
        QCOMPARE(r.size(), panel->button(0)->size());
        QCOMPARE(panel->button(k)->property("tag").toInt(), k);
      }
      QCOMPARE(lefts.size(), c.columns);
      QCOMPARE(tops.size(), c.rows);
      // Row by row: the second button is beside the first unless there is one column.
      if (c.columns > 1) QCOMPARE(panel->button(1)->y(), panel->button(0)->y());
      // The window is exactly the grid, and cannot be resized.
      const int m = panel->margin();
      // Each cell is a button with the margin on both sides, so three columns take three button
      // widths and six margins.
      QCOMPARE(panel->width(), c.columns * (2 * m + panel->button(0)->width()));
      QCOMPARE(panel->height(), c.rows * (2 * m + panel->button(0)->height()));
      QCOMPARE(panel->minimumSize(), panel->maximumSize());
      QVERIFY(panel->windowFlags() & Qt::WindowStaysOnTopHint);
      // Clicks leave the keyboard with the command window.
      QVERIFY(panel->windowFlags() & Qt::WindowDoesNotAcceptFocus);
      QVERIFY(!(panel->windowFlags() & Qt::WindowMinimizeButtonHint));
      QVERIFY(!(panel->windowFlags() & Qt::WindowMaximizeButtonHint));
    }
  }

  void calculatorEnterButton() {
    QWidget owner;
    QStringList pasted;
    TButtonPanel* panel = TButtonPanel::CreatePanel(
        &owner, nullptr, [&pasted](const QString& text) { pasted << text; },
        PanelKind::kCalculator, "Калькулятор");
    QCOMPARE(panel->button(17)->text(), QString("?="));
    QTest::mouseClick(ButtonShowing(panel, "7"), Qt::LeftButton);
    QTest::mouseClick(ButtonShowing(panel, "sqrt"), Qt::LeftButton);
    QTest::mouseClick(panel->button(17), Qt::LeftButton);
    // Three kinds of text: a digit goes as it is, a function gets brackets, and "?=" sends a
    // carriage return instead of its caption. The command window runs the input line when
    // PasteTemplate receives that character.
    QCOMPARE(pasted, (QStringList{"7", "sqrt()", "\r"}));
  }

  void panelsOpenBesideTheOwnerOneBelowTheOther() {
    QWidget owner;
    owner.setGeometry(50, 40, 400, 300);
    owner.show();
    TButtonPanel* first =
        TButtonPanel::CreatePanel(&owner, nullptr, nullptr, PanelKind::kCalculator, "1");
    TButtonPanel* second =
        TButtonPanel::CreatePanel(&owner, nullptr, nullptr, PanelKind::kTrigonometry, "2");
    QVERIFY(!first->frameGeometry().intersects(owner.frameGeometry()));
    QVERIFY(!second->frameGeometry().intersects(first->frameGeometry()));
    // QRect::right() is left + width - 1, hence the + 1. Without a window frame, an owner at x 50
    // and 400 wide has its right edge at 449, and the panel starts at 450.
    QCOMPARE(first->x(), owner.frameGeometry().right() + 1);
    QCOMPARE(second->x(), first->x());
    QVERIFY(second->y() > first->y());
  }

  void panelsOpenedBeforeTheOwnerIsShownMoveBesideIt() {
    QWidget owner;
    owner.setGeometry(60, 30, 300, 200);
    TButtonPanel* panel =
        TButtonPanel::CreatePanel(&owner, nullptr, nullptr, PanelKind::kGraphics, "g");
    QVERIFY(panel->isVisible());
    owner.show();
    // No events are processed here after show(), so the panel must have moved by the time it
    // returns.
    QCOMPARE(panel->pos(), QPoint(owner.frameGeometry().right() + 1, owner.frameGeometry().top()));
  }

  void countDifferentFromTheTemplate() {
    QWidget owner;
    // The template has three entries for two buttons: the extra "c" is dropped.
    TButtonPanel* fewer =
        TButtonPanel::CreatePanel(&owner, nullptr, nullptr, 2, 1, 2, true, "a|b|c", "x");
    QCOMPARE(fewer->count(), 2);
    QCOMPARE(fewer->text(1), QString("b"));
    // Four buttons for two entries: the ones left over have empty text. In "a:1" the part after
    // the colon is what text() returns, while an entry without a colon, such as "b" above, is its
    // own text.
    TButtonPanel* more =
        TButtonPanel::CreatePanel(&owner, nullptr, nullptr, 2, 2, 4, true, "a:1|b", "x");
    QCOMPARE(more->count(), 4);
    QCOMPARE(more->text(0), QString("1"));
    QCOMPARE(more->text(3), QString());
  }
};

QTEST_MAIN(ButtonPanelTest)
#include "button_panel_test.moc"
