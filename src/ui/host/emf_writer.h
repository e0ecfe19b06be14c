#pragma once
// Enhanced metafiles of the graph picture, written without the platform's metafile
// services: a header of the picture's size (bounds in pixels, frame in hundredths of
// a millimetre at 96 pixels per inch), one EMR_STRETCHDIBITS record holding the
// picture as a 24-bit bottom-up device-independent bitmap drawn at (0, 0), and the
// end-of-file record. Little-endian; every record's size is a multiple of 4.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <cstdint>

namespace orvanta {

// Record types and constants of the metafile format used here.
inline constexpr uint32_t kEmrHeader = 1;
inline constexpr uint32_t kEmrEof = 14;
inline constexpr uint32_t kEmrStretchDiBits = 81;
inline constexpr uint32_t kEmfSignature = 0x464D4520;  // " EMF"
inline constexpr uint32_t kEmfVersion = 0x00010000;
inline constexpr uint32_t kSrcCopy = 0x00CC0020;
// Sizes of the fixed parts of the records.
inline constexpr uint32_t kEmfHeaderSize = 108;
inline constexpr uint32_t kStretchDiBitsFixedSize = 80;
inline constexpr uint32_t kBitmapInfoHeaderSize = 40;
inline constexpr uint32_t kEmfEofSize = 20;

// The metafile of the picture.
QByteArray EmfBytes(const QImage& image);

// Writes it to a file; false when the file cannot be written.
bool WriteEmfFile(const QImage& image, const QString& fileName);

}  // namespace orvanta
