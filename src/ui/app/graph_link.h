#pragma once
// What the desktop host needs of the graph window: its picture, showing and focusing
// it, repainting it while a plot draws, its command text and its progress window.

#include <memory>

#include "foundations/str255.h"
#include "interpreter/host.h"

namespace orvanta {

class GraphicsSurface;

class GraphLink {
 public:
  virtual ~GraphLink() = default;
  virtual GraphicsSurface* Surface() = 0;
  virtual void ShowWindow() = 0;
  virtual void FocusWindow() = 0;
  virtual void Lock() {}
  virtual void Unlock() {}
  // Shows what has been drawn so far.
  virtual void Refresh() = 0;
  virtual void SetCommand(const Str255& /*text*/) {}
  virtual std::unique_ptr<PlotProgress> CreatePlotProgress(bool* /*stopFlag*/) {
    return nullptr;
  }
};

}  // namespace orvanta
