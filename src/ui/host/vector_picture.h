#pragma once
// SVG and PDF pictures of the graph: drawn through the graphics operations onto Qt's
// SVG generator or PDF writer, so that lines, circles and texts stay vectors. Lines
// drawn one after the other with the same pen become one path: a curve is one path,
// broken where it leaves the view.

#include <QImage>
#include <QSize>
#include <QString>

#include "ui/host/picture_file.h"

namespace orvanta {

enum class VectorFormat { kSvg, kPdf };

// Writes a picture of this size (pixels; a PDF page of as many points) on a white
// background, drawn by `draw`; false when the file cannot be written.
bool WriteVectorFile(VectorFormat format, const QString& fileName, QSize size,
                     const VectorPainting& draw);

// Writes a picture holding the image's pixels as one embedded image.
bool WriteVectorImageFile(VectorFormat format, const QString& fileName, const QImage& image);

}  // namespace orvanta
