#pragma once
// Saving the graph picture. The file name's extension picks the format: at most the
// three characters after the last dot, compared exactly in lower case, so "plot.BMP"
// and "plot.jpeg" name no known format. Windows bitmaps, PNG and JPEG hold the
// picture's pixels; an enhanced metafile holds them as one bitmap record; SVG and PDF
// pictures are drawn as vectors by the same graphics operations that drew the picture.

#include <QImage>
#include <QString>
#include <functional>

namespace orvanta {

enum class PictureFormat { kUnknown, kBitmap, kPng, kJpeg, kMetafile, kSvg, kPdf };

enum class SaveResult { kSaved, kUnknownExtension, kWriteFailed };

PictureFormat PictureFormatOf(const QString& fileName);
// The console's rule: the whole extension, in any letter case, "jpeg" also naming
// JPEG ("plot.PNG", "g.jpeg"; "g.pngx" names none).
PictureFormat PictureFormatOfAnyCase(const QString& fileName);

class GraphicsSurface;

// Draws the picture again through the graphics operations, onto the surface given.
using VectorPainting = std::function<void(GraphicsSurface& surface)>;

// Writes the picture in the format of the file name's extension; nothing is written
// when the extension names no known format. An SVG or PDF picture is drawn by
// `vectors`; without them it holds the picture's pixels as an embedded image.
SaveResult SavePictureFile(const QImage& image, const QString& fileName,
                           const VectorPainting& vectors = {});
// The same in the format given.
SaveResult SavePictureFile(const QImage& image, const QString& fileName, PictureFormat format,
                           const VectorPainting& vectors = {});

}  // namespace orvanta
