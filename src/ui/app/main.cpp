// orvanta: the Orvanta calculator on the desktop.

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <iostream>
#include <string>
#include <vector>

#include "ui/app/app_title.h"
#include "ui/app/help_files.h"
#include "ui/app/main_window.h"
#include "ui/app/qt_translation.h"
#include "ui/logic/start_options.h"

namespace {

// --help and --version answer on standard output without a window, so without a
// display; only the help file is looked for, the way the Help menu looks for it.
int WriteInformation(int argc, char** argv, orvanta::InformationRequest request) {
  if (request == orvanta::InformationRequest::kVersion) {
    std::cout << orvanta::DesktopVersionText();
    return 0;
  }
  QCoreApplication application(argc, argv);
  const QString found = orvanta::FindHelpFile(QStringLiteral("Kestrim.txt"));
  const std::string helpFile = found.isEmpty() ? std::string("Kestrim.txt (not found)")
                                               : found.toStdString();
  std::cout << orvanta::DesktopHelpText(helpFile);
  return 0;
}

QIcon ApplicationIcon() {
  QIcon icon;
  for (const char* size : {"48", "256"})
    icon.addFile(QStringLiteral(":/icons/orvanta-%1.png").arg(QLatin1String(size)));
  return QIcon::fromTheme(QStringLiteral("orvanta"), icon);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (const auto request = orvanta::FindInformationRequest(arguments);
      request != orvanta::InformationRequest::kNone) {
    return WriteInformation(argc, argv, request);
  }

  QApplication application(argc, argv);
  // Only the name: a display name would be appended to every window's caption by the
  // window system integration ("Orvanta- График — Orvanta").
  QApplication::setApplicationName(orvanta::ApplicationTitle());
  // The task bar finds the desktop entry, and with it the icon, by this name.
  QGuiApplication::setDesktopFileName(QStringLiteral("io.github.orvanta.Orvanta"));
  QApplication::setWindowIcon(ApplicationIcon());
  orvanta::InstallQtTranslation(application);

  orvanta::MainWindowSetup setup;
  // What the toolkit left of the command line (it takes its own options, -style...).
  setup.arguments.assign(argv + 1, argv + argc);
  orvanta::TForm1 window(std::move(setup));
  window.Start();
  // A program run at start-up may have ended the session with QUIT already.
  if (window.Finished()) return 0;
  return QApplication::exec();
}
