// orvanta: the Orvanta calculator on the desktop.

#include <QApplication>
#include <string>
#include <vector>

#include "ui/app/app_title.h"
#include "ui/app/main_window.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(orvanta::ApplicationTitle());
  QApplication::setApplicationDisplayName(orvanta::ApplicationTitle());

  orvanta::MainWindowSetup setup;
  setup.arguments.assign(argv + 1, argv + argc);
  orvanta::TForm1 window(std::move(setup));
  window.Start();
  // A program run at start-up may have ended the session with QUIT already.
  if (window.Finished()) return 0;
  return QApplication::exec();
}
