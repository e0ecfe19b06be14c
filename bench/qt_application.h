#pragma once
// The one Qt application object every benchmark of the Qt code shares, on the
// offscreen platform unless another is chosen.

#include <QGuiApplication>
#include <cstdlib>

namespace orvanta {

inline QGuiApplication& BenchApplication() {
  static int argc = 1;
  static char name[] = "orvanta-bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
  return app;
}

}  // namespace orvanta
