// orvanta: the Orvanta calculator on the desktop.

#include <QApplication>
#include <string>
#include <vector>

#include "ui/app/app_title.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_translation.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // Only the name: a display name would be appended to every window's caption by the
  // window system integration ("Orvanta- График — Orvanta").
  QApplication::setApplicationName(orvanta::ApplicationTitle());
  orvanta::InstallQtTranslation(application);

  orvanta::MainWindowSetup setup;
  setup.arguments.assign(argv + 1, argv + argc);
  orvanta::TForm1 window(std::move(setup));
  window.Start();
  // A program run at start-up may have ended the session with QUIT already.
  if (window.Finished()) return 0;
  return QApplication::exec();
}
