#pragma once
// A picture that keeps its size and paints nothing: PLOT runs and reports as usual,
// and saving answers why no picture can be written.

#include <memory>
#include <string>

#include "cli/cli_plot_picture.h"

namespace orvanta {

std::unique_ptr<ConsolePicture> MakeNullConsolePicture(int width, int height,
                                                       std::string whyNone);

}  // namespace orvanta
