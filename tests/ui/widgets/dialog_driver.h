#pragma once
// Drives a modal dialog from inside its exec(): once the dialog of class T is shown,
// act(dialog) runs (clicking its buttons, which closes it).

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

template <class T>
void WhenShown(std::function<void(T*)> act, int attempts = 200) {
  QTimer::singleShot(10, [act, attempts] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<T*>(w); dialog && dialog->isVisible()) {
        act(dialog);
        return;
      }
    }
    if (attempts > 0) WhenShown<T>(act, attempts - 1);
  });
}
