#pragma once
// Drives a modal dialog from inside its exec(): once the dialog of class T is shown,
// act(dialog) runs (clicking its buttons, which closes it).
//
// The dialog is looked for on every pass of the event loop until it is found, not for a
// fixed number of tries: on a loaded machine a dialog may take long to appear, and
// giving up early leaves its exec() waiting for good.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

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

// Once a file dialog shows: inspect(dialog), then path chosen and accepted. The
// choice is made again until the dialog closes (on a loaded machine the dialog may not
// take it at once), and after 30 s the dialog is cancelled, so that the test fails
// instead of waiting for good.
inline void ChooseInFileDialog(const QString& path,
                               std::function<void(QFileDialog*)> inspect = {}) {
  WhenShown<QFileDialog>([path, inspect](QFileDialog* dialog) {
    if (inspect) inspect(dialog);
    auto* retry = new QTimer(dialog);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    auto choose = [dialog, retry, path, started] {
      if (!dialog->isVisible()) {
        retry->stop();
        return;
      }
      if (started->elapsed() > 30000) {
        dialog->reject();
        return;
      }
      // The dialog's folder list is read in the background, and reading it may clear
      // a name chosen before; the name is then typed into the name field.
      dialog->selectFile(path);
      const QStringList chosen = dialog->selectedFiles();
      if (chosen.isEmpty() || QFileInfo(chosen.first()).fileName() != QFileInfo(path).fileName()) {
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(QFileInfo(path).fileName());
      }
      QMetaObject::invokeMethod(dialog, "accept");
    };
    QObject::connect(retry, &QTimer::timeout, dialog, choose);
    retry->start(100);
    choose();
  });
}
