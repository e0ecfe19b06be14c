// The console's picture in a build without the Qt graphics host: PLOT keeps the
// picture's size and draws nothing, and no file can be written.

#include "cli/cli_plot_options.h"
#include "cli/cli_plot_picture.h"
#include "cli/null_console_picture.h"

namespace orvanta {

namespace {

const char* const kNoPictures = "pictures are not available in this build of orvanta-cli";

}  // namespace

std::unique_ptr<ConsolePicture> MakeConsolePicture(int width, int height) {
  return MakeNullConsolePicture(width, height, kNoPictures);
}

std::string CheckPictureFileName(const std::string&) { return kNoPictures; }

std::string CheckPlotOptions(const PlotOptions& options) {
  return options.file.empty() ? std::string() : std::string(kNoPictures) + " (--plot)";
}

}  // namespace orvanta
