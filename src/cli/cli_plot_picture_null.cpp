// The console's picture in a build without the Qt graphics host: PLOT keeps the
// picture's size and draws nothing, and no file can be written.

#include "cli/cli_plot_options.h"
#include "cli/cli_plot_picture.h"
#include "plot/null_graphics_surface.h"

namespace orvanta {

namespace {

const char* const kNoPictures = "pictures are not available in this build of orvanta-cli";

class NullConsolePicture : public ConsolePicture {
 public:
  NullConsolePicture(int width, int height)
      : surface_(static_cast<int16_t>(width), static_cast<int16_t>(height)) {}
  GraphicsSurface& Surface() override { return surface_; }
  std::string Save(const std::string&) override { return kNoPictures; }

 private:
  NullGraphicsSurface surface_;
};

}  // namespace

bool PicturesAvailable() { return false; }

std::unique_ptr<ConsolePicture> MakeConsolePicture(int width, int height) {
  return std::make_unique<NullConsolePicture>(width, height);
}

std::string CheckPictureFileName(const std::string&) { return kNoPictures; }

std::string CheckPlotOptions(const PlotOptions& options) {
  return options.file.empty() ? std::string() : std::string(kNoPictures) + " (--plot)";
}

}  // namespace orvanta
