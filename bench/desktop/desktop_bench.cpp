// orvanta-desktop-bench: times the desktop program's main window.
//   start-up   from before the application object to the first painted prompt
//   loop       i=0: while i<1000000: i=i+1: wend, typed as one command
//   output     for i=1 to 10000: print i: next i, until the window has painted it
// Usage: orvanta-desktop-bench [loop iterations]

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPlainTextEdit>
#include <cstdio>
#include <ctime>
#include <string>

#include "interpreter/interpreter.h"
#include "ui/app/command_window_widget.h"
#include "ui/app/main_window.h"
#include "ui/app/user_dialogs.h"

namespace {

// Nobody answers: messages are counted, questions get No.
class SilentDialogs : public orvanta::UserDialogs {
 public:
  void ShowMessage(QWidget*, const QString&, const QString&) override {}
  bool Confirm(QWidget*, const QString&, const QString&) override { return false; }
  bool AskText(QWidget*, const QString&, const QString&, QString&) override { return false; }
  QString OpenFileName(QWidget*, const orvanta::FileDialogRequest&) override { return {}; }
  QString SaveFileName(QWidget*, const orvanta::FileDialogRequest&) override { return {}; }
};

// Notes when a widget has been painted.
class PaintWatch : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return QObject::eventFilter(watched, event);
  }
};

void WaitForPaint(QWidget* widget) {
  PaintWatch watch;
  widget->installEventFilter(&watch);
  widget->update();
  QElapsedTimer limit;
  limit.start();
  while (!watch.painted && limit.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  widget->removeEventFilter(&watch);
}

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication application(argc, argv);
  const long iterations = argc > 1 ? std::stol(argv[1]) : 1000000;

  SilentDialogs dialogs;
  orvanta::MainWindowSetup setup;
  setup.dialogs = &dialogs;
  setup.endProcess = [] {};
  setup.executablePath = QCoreApplication::applicationFilePath().toStdString();
  orvanta::TForm1 window(std::move(setup));
  window.Start();
  orvanta::TMemo_Calc* memo = window.CommandWindowWidget();
  WaitForPaint(memo->viewport());
  std::printf("start-up to the first painted prompt: %.1f ms\n", clock.nsecsElapsed() / 1e6);

  // The loop in the window, and, taken in turns with it, in an interpreter whose host
  // does nothing: the difference is what the window costs.
  const std::string loop =
      "i=0: while i<" + std::to_string(iterations) + ": i=i+1: wend";
  orvanta::Interpreter bare(nullptr);
  bare.SetTargetCodePage(orvanta::CodePage::kWindows1251);
  bare.StartCalculator();
  double windowBest = 0, bareBest = 0;
  for (int round = 0; round < 3; ++round) {
    std::clock_t cpuStart = std::clock();
    memo->Logic().ExecuteCommand(loop);
    const double windowMs = (std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    cpuStart = std::clock();
    bare.ExecuteCommandLine(orvanta::Str255(loop));
    const double bareMs = (std::clock() - cpuStart) * 1000.0 / CLOCKS_PER_SEC;
    if (round == 0 || windowMs < windowBest) windowBest = windowMs;
    if (round == 0 || bareMs < bareBest) bareBest = bareMs;
  }
  std::printf("loop of %ld iterations, CPU, best of 3: %.0f ms in the window, %.0f ms without a host (%+.1f %%)\n",
              iterations, windowBest, bareBest, (windowBest / bareBest - 1) * 100);

  clock.restart();
  memo->Logic().ExecuteCommand("for i=1 to 10000: print i: next i");
  WaitForPaint(memo->viewport());
  std::printf("10000 PRINT lines, painted: %.1f ms (%d lines in the window)\n",
              clock.nsecsElapsed() / 1e6, memo->document()->blockCount());
  return 0;
}
