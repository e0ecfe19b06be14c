#pragma once
// The console's picture: what PLOT draws on, kept in memory and written to a file
// on request. With the Qt graphics host it is a real image; without it, a surface
// that keeps its size and paints nothing.

#include <memory>
#include <string>

#include "plot/graphics_surface.h"

namespace orvanta {

class ConsolePicture {
 public:
  virtual ~ConsolePicture() = default;
  virtual GraphicsSurface& Surface() = 0;
  // A PLOT begins: what it draws makes the picture's vector form (SVG).
  virtual void BeginPicture() {}
  // Writes the picture in the format of the file name's extension; answers an
  // error text, empty when the file was written.
  virtual std::string Save(const std::string& fileName) = 0;
};

// A white picture of this size. Makes the toolkit application that drawing text
// needs, if there is none yet.
std::unique_ptr<ConsolePicture> MakeConsolePicture(int width, int height);

// An error text when the file name's extension names no format a picture can be
// written in; empty otherwise.
std::string CheckPictureFileName(const std::string& fileName);

}  // namespace orvanta
