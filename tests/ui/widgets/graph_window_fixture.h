/*
 * Lets a test run command text through an interpreter and watch a graph window react to it. Text
 * enters at Run or ExecuteLine, the interpreter calls the host, and the host passes graph calls on
 * while its window pointer is set. In the other direction the window calls back with busy
 * switches, command lines and messages, and the rig keeps them for the test to read. Host,
 * interpreter and window refer to one another, so the order of wiring and of teardown matters.
 */
#pragma once
// A graph window wired the way the main window wires it: an interpreter on a
// recording host that forwards the graph operations to the window, a busy flag with
// its SetBusy, and ExecuteLine.

#include <QApplication>
#include <memory>
#include <string>
#include <vector>

#include "engine/fp_environment.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"
#include "interpreter/recording_host.h"
#include "ui/graph/graph_window.h"

namespace orvanta::testing {

class GraphWindowHost : public RecordingHost {
 public:
  TForm3* window = nullptr;
  int plotProgressWindows = 0;

  GraphicsSurface* Graphics() override { return window ? window->Graphics() : nullptr; }
  void ShowGraphWindow() override { if (window) window->ShowGraphWindow(); }
  void LockGraphics() override { if (window) window->LockGraphics(); }
  void UnlockGraphics() override { if (window) window->UnlockGraphics(); }
  void RefreshGraphics() override { if (window) window->RefreshGraphics(); }
  void FocusGraphWindow() override { if (window) window->FocusGraphWindow(); }
  void SetGraphCommand(const Str255& text) override {
    if (window) window->SetGraphCommand(text);
  }
  std::unique_ptr<PlotProgress> CreatePlotProgress(bool* stopFlag) override {
    ++plotProgressWindows;
    return window ? window->CreatePlotProgress(stopFlag) : nullptr;
  }
  void ProcessPendingEvents() override {
    RecordingHost::ProcessPendingEvents();
    QApplication::processEvents();
  }
};

class GraphWindowRig {
 public:
  GraphWindowRig() : interpreter(&host) {
    InitFloatingPoint();
    host.window = &window;
    interpreter.StartCalculator();
    window.SetInterpreter(&interpreter);
    window.SetBusyFlag(&busy);
    window.SetClosingFlag(&closing);
    window.SetBusyCallback([this](bool on) { SetBusy(on); });
    window.SetExecuteLine([this](const std::string& text) { ExecuteLine(text); });
    window.SetMessageSink([this](const QString& text) { messages.push_back(text); });
  }

  // Members are destroyed in reverse order of declaration: window, then interpreter, then host.
  // Both links are cut first, so that the window does not use the interpreter while it dies and
  // the interpreter's destructor cannot reach a dead window through the host.
  ~GraphWindowRig() {
    window.SetInterpreter(nullptr);
    host.window = nullptr;
  }

  // Counts switches in both directions, so one ExecuteLine adds 2 to busySwitches.
  void SetBusy(bool on) {
    busy = on;
    ++busySwitches;
    window.ShowBusy(on);
  }
  void ExecuteLine(const std::string& text) {
    executed.push_back(text);
    SetBusy(true);
    interpreter.ExecuteCommandText(text);
    SetBusy(false);
  }
  void Run(const std::string& utf8) { ExecuteLine(Utf8ToWin1251(utf8)); }

  bool busy = false;
  bool closing = false;
  int busySwitches = 0;
  std::vector<std::string> executed;
  std::vector<QString> messages;
  GraphWindowHost host;
  Interpreter interpreter;
  TForm3 window;
};

}  // namespace orvanta::testing
