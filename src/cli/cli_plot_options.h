#pragma once
// The picture options of orvanta-cli: --plot FILE and --plot-size WxH.

#include <string>

namespace orvanta {

struct PlotOptions {
  // Where the picture goes after every PLOT; empty: it stays in memory.
  std::string file;
  // The graph window's client area.
  int width = 691;
  int height = 459;
};

// Largest side of a picture, in pixels.
inline constexpr int kMaxPictureSide = 8192;

// Each stores the option's value and answers an error text, empty when accepted.
std::string StorePlotFile(PlotOptions& options, const std::string& value);
std::string StorePlotSize(PlotOptions& options, const std::string& value);

// What is wrong with the options (no pictures in this build or no picture module,
// a file name whose extension names no picture format); empty when nothing is.
std::string CheckPlotOptions(const PlotOptions& options);

}  // namespace orvanta
