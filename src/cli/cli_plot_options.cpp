/*
 * Checks the values of the picture options before storing them, so a refused value yields an error
 * text and leaves the options unchanged.
 */
#include "cli/cli_plot_options.h"

#include <charconv>

namespace orvanta {

namespace {

// A side of the picture: decimal digits only, 1..kMaxPictureSide.
bool ParseSide(const std::string& text, int& side) {
  // Five digits reach at most 99999, which fits an int, so the from_chars result needs no check.
  if (text.empty() || text.size() > 5) return false;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
  }
  std::from_chars(text.data(), text.data() + text.size(), side);
  return side >= 1 && side <= kMaxPictureSide;
}

}  // namespace

std::string StorePlotFile(PlotOptions& options, const std::string& value) {
  if (value.empty()) return "option --plot needs a file name";
  options.file = value;
  return {};
}

std::string StorePlotSize(PlotOptions& options, const std::string& value) {
  const size_t x = value.find_first_of("xX");
  int width = 0, height = 0;
  // "640x480" splits into 640 and 480; "640x480x2" is refused because its second part still holds
  // an x.
  if (x == std::string::npos || !ParseSide(value.substr(0, x), width) ||
      !ParseSide(value.substr(x + 1), height)) {
    return "picture size '" + value + "' is not WIDTHxHEIGHT with sides 1 to " +
           std::to_string(kMaxPictureSide);
  }
  options.width = width;
  options.height = height;
  return {};
}

}  // namespace orvanta
