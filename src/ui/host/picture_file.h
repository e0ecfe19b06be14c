#pragma once
// Saving the graph picture. The file name's extension picks the format: at most the
// three characters after the last dot, compared exactly in lower case, so "plot.BMP"
// and "plot.jpeg" name no known format.

#include <QImage>
#include <QString>

namespace orvanta {

enum class PictureFormat { kUnknown, kBitmap, kPng, kJpeg };

enum class SaveResult { kSaved, kUnknownExtension, kWriteFailed };

PictureFormat PictureFormatOf(const QString& fileName);

// Writes the picture in the format of the file name's extension; nothing is written
// when the extension names no known format.
SaveResult SavePictureFile(const QImage& image, const QString& fileName);

}  // namespace orvanta
