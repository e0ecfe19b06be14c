/*
 * Cuts a window to the free part of its screen and moves it inside, or puts it beside its owner.
 * The code gathers frames and areas from Qt, leaves the arithmetic to FitInto, KeepInside and
 * PlaceBeside, and applies the result. Without a known screen area the window is left alone.
 */
#include "ui/app/window_fit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ui/logic/window_placement.h"

namespace orvanta {

namespace {

// Before a window is first shown its frame is unknown: this much is kept free for it.
constexpr int kFrameAllowance = 32;

QRect AvailableArea(const QWidget& window) {
  QScreen* screen = window.screen();
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

ScreenRect RectOf(const QRect& rect) { return {rect.x(), rect.y(), rect.width(), rect.height()}; }

}  // namespace

void FitToAvailableArea(QWidget& window) {
  const QRect area = AvailableArea(window);
  if (area.isEmpty()) return;
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  int frameWidth = frame.width() - inner.width();
  int frameHeight = frame.height() - inner.height();
  // An area 1040 high then leaves 1008 for the window's contents.
  if (!window.testAttribute(Qt::WA_WState_Created) || (frameWidth == 0 && frameHeight == 0)) {
    frameWidth = 0;
    frameHeight = kFrameAllowance;
  }
  const ScreenSize fitted = FitInto({inner.width(), inner.height()},
                                    {area.width() - frameWidth, area.height() - frameHeight});
  if (fitted.width != inner.width() || fitted.height != inner.height()) {
    window.resize(fitted.width, fitted.height);
  }
  if (!window.isVisible()) return;  // the window system places a window not yet shown
  // The frame is read again because the resize above may have changed it.
  const ScreenRect placed = KeepInside(RectOf(window.frameGeometry()), RectOf(area));
  if (placed.left != window.frameGeometry().x() || placed.top != window.frameGeometry().y()) {
    window.move(placed.left, placed.top);
  }
}

void PlaceBesideOwner(QWidget& window, const QWidget& owner) {
  const QRect area = AvailableArea(owner);
  if (area.isEmpty()) return;
  // A window not yet laid out can be smaller than its contents want, so the larger measure is used
  // in each direction.
  const QSize size = window.size().expandedTo(window.sizeHint());
  const ScreenRect placed = PlaceBeside(RectOf(owner.frameGeometry()), {size.width(), size.height()}, RectOf(area));
  window.move(placed.left, placed.top);
}

}  // namespace orvanta
