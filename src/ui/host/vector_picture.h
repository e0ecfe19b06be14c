#pragma once
// SVG pictures of the graph: drawn through the graphics operations onto Qt's SVG
// generator, so that lines, circles and texts stay vectors.

#include <QImage>
#include <QSize>
#include <QString>

#include "ui/host/picture_file.h"

namespace orvanta {

// Writes an SVG picture of this size on a white background, drawn by `draw`; false
// when the file cannot be written.
bool WriteSvgFile(const QString& fileName, QSize size, const VectorPainting& draw);

// Writes an SVG picture holding the image's pixels as one embedded image.
bool WriteSvgImageFile(const QString& fileName, const QImage& image);

}  // namespace orvanta
