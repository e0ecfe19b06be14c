#pragma once
// The toolkit application of the benchmarks: drawing text needs one, the windows need
// a widget application. One for the whole process, on the "offscreen" platform unless
// the user chose another.

#include <QGuiApplication>
#include <cstdlib>

#ifdef ORVANTA_BENCH_WIDGETS
#include <QApplication>
#endif

namespace orvanta {

inline QGuiApplication& BenchApplication() {
  static int argc = 1;
  static char name[] = "orvanta-bench";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef ORVANTA_BENCH_WIDGETS
  static QApplication app(argc, argv);
#else
  static QGuiApplication app(argc, argv);
#endif
  return app;
}

}  // namespace orvanta
