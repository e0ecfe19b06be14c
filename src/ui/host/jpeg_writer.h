#pragma once
// JPEG files through libjpeg, with the encoder's default settings (quality 75).

#include <QImage>
#include <QString>

namespace orvanta {

// Writes the picture as a JPEG file; false (and no usable file) on any failure.
bool WriteJpegFile(const QImage& image, const QString& fileName);

}  // namespace orvanta
