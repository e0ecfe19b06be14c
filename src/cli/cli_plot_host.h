#pragma once
// The console host with a picture: PLOT draws into a picture kept in memory, which
// is written to the --plot file after every PLOT. Messages painted on the picture
// while a plot is drawn (error reports among them) also go to the error stream.

#include <memory>
#include <ostream>

#include "cli/cli_plot_options.h"
#include "cli/cli_plot_picture.h"
#include "cli/console_host.h"

namespace orvanta {

class PlottingConsoleHost : public ConsoleHost {
 public:
  PlottingConsoleHost(std::ostream& out, std::ostream& err, LineSource& input, bool terminal,
                      PlotOptions options);

  // The picture is made at the first PLOT.
  GraphicsSurface* Graphics() override;
  void WriteMessage(const Str255& text, bool graphActive) override;
  void WriteMessageLine(const Str255& text, bool graphActive) override;
  void LockGraphics() override;
  void UnlockGraphics() override;

 private:
  void PaintMessage(const Str255& text, bool lineEnd);

  std::ostream& err_;
  PlotOptions options_;
  std::unique_ptr<ConsolePicture> picture_;
};

}  // namespace orvanta
