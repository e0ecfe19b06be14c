/*
 * Provides a picture for the case where none can be written: drawing goes to a null surface, and
 * Save ignores the file name and returns the reason given at construction.
 */
#include "cli/null_console_picture.h"

#include <utility>

#include "plot/null_graphics_surface.h"

namespace orvanta {

namespace {

class NullConsolePicture : public ConsolePicture {
 public:
  // The surface takes 16-bit sizes, so width and height must not exceed 32767.
  NullConsolePicture(int width, int height, std::string whyNone)
      : surface_(static_cast<int16_t>(width), static_cast<int16_t>(height)),
        whyNone_(std::move(whyNone)) {}
  GraphicsSurface& Surface() override { return surface_; }
  std::string Save(const std::string&) override { return whyNone_; }

 private:
  NullGraphicsSurface surface_;
  std::string whyNone_;
};

}  // namespace

std::unique_ptr<ConsolePicture> MakeNullConsolePicture(int width, int height,
                                                       std::string whyNone) {
  return std::make_unique<NullConsolePicture>(width, height, std::move(whyNone));
}

}  // namespace orvanta
