#pragma once
// The one Qt application object every benchmark of the Qt code shares (widgets
// included), on the offscreen platform unless another is chosen.

#include <QApplication>
#include <cstdlib>

namespace orvanta {

inline QApplication& BenchApplication() {
  static int argc = 1;
  static char name[] = "orvanta-bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // Never destroyed: Qt's own globals may be gone by the time statics end.
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace orvanta
