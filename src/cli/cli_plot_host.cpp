/*
 * Draws messages into the picture and repeats them on the error stream while a graph is active;
 * otherwise the base console host writes them. The picture is created on first use and kept for
 * later plots. Unlocking the graphics saves it, if a file was named.
 */
#include "cli/cli_plot_host.h"

#include "foundations/utf8.h"
#include "plot/graph_message.h"

namespace orvanta {

PlottingConsoleHost::PlottingConsoleHost(std::ostream& out, std::ostream& err, LineSource& input,
                                         bool terminal, PlotOptions options)
    : ConsoleHost(out, err, input, terminal), err_(err), options_(std::move(options)) {}

GraphicsSurface* PlottingConsoleHost::Graphics() {
  if (!picture_) picture_ = MakeConsolePicture(options_.width, options_.height);
  return &picture_->Surface();
}

void PlottingConsoleHost::PaintMessage(const Str255& text, bool lineEnd) {
  // Graphics() makes the picture if there is none yet, so a message can come before any drawing.
  PaintGraphMessage(*Graphics(), text);
  // What the output has so far comes first.
  Output().Flush();
  err_ << Win1251ToUtf8(text);
  if (lineEnd) err_ << '\n';
  err_.flush();
}

void PlottingConsoleHost::WriteMessage(const Str255& text, bool graphActive) {
  if (graphActive) {
    PaintMessage(text, false);
  } else {
    ConsoleHost::WriteMessage(text, false);
  }
}

void PlottingConsoleHost::WriteMessageLine(const Str255& text, bool graphActive) {
  if (graphActive) {
    PaintMessage(text, true);
  } else {
    ConsoleHost::WriteMessageLine(text, false);
  }
}

void PlottingConsoleHost::LockGraphics() {
  if (picture_) picture_->BeginPicture();
}

void PlottingConsoleHost::UnlockGraphics() {
  if (options_.file.empty() || !picture_) return;
  // A failed save is only reported; the picture stays in memory and the next unlock tries again.
  const std::string error = picture_->Save(options_.file);
  if (error.empty()) return;
  Output().Flush();
  err_ << "orvanta-cli: " << error << '\n';
  err_.flush();
}

}  // namespace orvanta
