#pragma once
// Drives a modal dialog from inside its exec(): once the dialog of class T is shown,
// act(dialog) runs (clicking its buttons, which closes it).
//
// The dialog is looked for on every pass of the event loop until it is found, not for a
// fixed number of tries: on a loaded machine a dialog may take long to appear, and
// giving up early leaves its exec() waiting for good.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

template <class T>
void WhenShown(std::function<void(T*)> act) {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, timer, [act, timer] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<T*>(w); dialog && dialog->isVisible()) {
        timer->stop();
        timer->deleteLater();
        act(dialog);
        return;
      }
    }
  });
  timer->start(10);
}
