#pragma once
// The link between orvanta-cli and its picture module (orvanta-pictures.so), which
// holds the toolkit's drawing and the picture files. The console loads the module
// the first time it needs a picture, so that a session without PLOT or --plot starts
// without loading the toolkit and its libraries.

#include <memory>
#include <string>

#include "cli/cli_plot_picture.h"

namespace orvanta {

struct PictureModule {
  // A white picture of this size.
  std::unique_ptr<ConsolePicture> (*makePicture)(int width, int height);
  // An error text when the file name's extension names no picture format.
  std::string (*checkFileName)(const std::string& fileName);
};

// The module's file and the name of its entry point, a function without arguments
// answering the module's PictureModule.
inline constexpr const char* kPictureModuleFile = "orvanta-pictures.so";
inline constexpr const char* kPictureModuleEntry = "orvanta_picture_module";
using PictureModuleEntry = const PictureModule* (*)();

}  // namespace orvanta
