/*
 * Forwards each GraphLink call to a TForm3 that it does not own. The QPointer turns null when that
 * window is destroyed; from then on calls do nothing, and Surface and CreatePlotProgress return
 * null.
 */
#pragma once
// The graph window (TForm3) as the desktop host sees it.

#include <QPointer>

#include "ui/app/graph_link.h"
#include "ui/graph/graph_window.h"

namespace orvanta {

class GraphWindowLink : public GraphLink {
 public:
  // Taking a reference means a link starts with a window; window_ becomes null only through later
  // destruction.
  explicit GraphWindowLink(TForm3& window) : window_(&window) {}

  GraphicsSurface* Surface() override { return window_ ? window_->Graphics() : nullptr; }
  void ShowWindow() override {
    if (window_) window_->ShowGraphWindow();
  }
  void FocusWindow() override {
    if (window_) window_->FocusGraphWindow();
  }
  void Lock() override {
    if (window_) window_->LockGraphics();
  }
  void Unlock() override {
    if (window_) window_->UnlockGraphics();
  }
  void Refresh() override {
    if (window_) window_->RefreshGraphics();
  }
  void SetCommand(const Str255& text) override {
    if (window_) window_->SetGraphCommand(text);
  }
  std::unique_ptr<PlotProgress> CreatePlotProgress(bool* stopFlag) override {
    return window_ ? window_->CreatePlotProgress(stopFlag) : nullptr;
  }

 private:
  QPointer<TForm3> window_;
};

}  // namespace orvanta
