#include "ui/host/emf_writer.h"

#include <QSaveFile>
#include <cmath>

namespace orvanta {

namespace {

// The reference device of the header: a screen of 1920 x 1440 pixels at 96 pixels
// per inch, 508 x 381 millimetres.
constexpr int32_t kDeviceWidth = 1920;
constexpr int32_t kDeviceHeight = 1440;
constexpr int32_t kDeviceWidthMm = 508;
constexpr int32_t kDeviceHeightMm = 381;
// Hundredths of a millimetre per pixel at 96 pixels per inch.
constexpr double kHundredthsMmPerPixel = 2540.0 / 96.0;
// Pixels per metre at 96 pixels per inch, for the bitmap header.
constexpr int32_t kPixelsPerMetre = 3780;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(QByteArray& bytes) : bytes_(bytes) {}
  void U32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
  void U16(uint16_t v) {
    bytes_.append(static_cast<char>(v & 0xFF));
    bytes_.append(static_cast<char>(v >> 8));
  }
  // Bounds or frame: left, top, right, bottom, inclusive.
  void Rect(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    I32(left);
    I32(top);
    I32(right);
    I32(bottom);
  }

 private:
  QByteArray& bytes_;
};

// Bytes of one row of a 24-bit bitmap, padded to 4.
uint32_t RowBytes(int width) { return (static_cast<uint32_t>(width) * 3 + 3) & ~3u; }

}  // namespace

QByteArray EmfBytes(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int w = image.width();
  const int h = image.height();
  const uint32_t rowBytes = RowBytes(w);
  const uint32_t bitsSize = rowBytes * static_cast<uint32_t>(h);
  const uint32_t stretchSize = kStretchDiBitsFixedSize + kBitmapInfoHeaderSize + bitsSize;
  const uint32_t totalSize = kEmfHeaderSize + stretchSize + kEmfEofSize;

  QByteArray bytes;
  bytes.reserve(static_cast<qsizetype>(totalSize));
  LittleEndianWriter out(bytes);

  // EMR_HEADER.
  out.U32(kEmrHeader);
  out.U32(kEmfHeaderSize);
  out.Rect(0, 0, w - 1, h - 1);
  out.Rect(0, 0, static_cast<int32_t>(std::lround(w * kHundredthsMmPerPixel)) - 1,
           static_cast<int32_t>(std::lround(h * kHundredthsMmPerPixel)) - 1);
  out.U32(kEmfSignature);
  out.U32(kEmfVersion);
  out.U32(totalSize);
  out.U32(3);  // records
  out.U16(1);  // handles: only the reserved handle 0
  out.U16(0);  // reserved
  out.U32(0);  // description: none
  out.U32(0);
  out.U32(0);  // palette entries
  out.I32(kDeviceWidth);
  out.I32(kDeviceHeight);
  out.I32(kDeviceWidthMm);
  out.I32(kDeviceHeightMm);
  out.U32(0);  // pixel format: none
  out.U32(0);
  out.U32(0);  // no OpenGL records
  out.U32(static_cast<uint32_t>(kDeviceWidthMm) * 1000);  // micrometres
  out.U32(static_cast<uint32_t>(kDeviceHeightMm) * 1000);

  // EMR_STRETCHDIBITS: the whole bitmap to (0, 0) at its own size.
  out.U32(kEmrStretchDiBits);
  out.U32(stretchSize);
  out.Rect(0, 0, w - 1, h - 1);
  out.I32(0);  // destination x, y
  out.I32(0);
  out.I32(0);  // source x, y
  out.I32(0);
  out.I32(w);  // source width, height
  out.I32(h);
  out.U32(kStretchDiBitsFixedSize);  // bitmap header: offset and size
  out.U32(kBitmapInfoHeaderSize);
  out.U32(kStretchDiBitsFixedSize + kBitmapInfoHeaderSize);  // bits: offset and size
  out.U32(bitsSize);
  out.U32(0);  // DIB_RGB_COLORS
  out.U32(kSrcCopy);
  out.I32(w);  // destination width, height
  out.I32(h);
  // BITMAPINFOHEADER: bottom-up, 24 bits, uncompressed.
  out.U32(kBitmapInfoHeaderSize);
  out.I32(w);
  out.I32(h);
  out.U16(1);
  out.U16(24);
  out.U32(0);
  out.U32(bitsSize);
  out.I32(kPixelsPerMetre);
  out.I32(kPixelsPerMetre);
  out.U32(0);
  out.U32(0);
  // The rows, bottom row first, blue-green-red.
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    uint32_t written = 0;
    for (int x = 0; x < w; ++x) {
      bytes.append(static_cast<char>(qBlue(line[x])));
      bytes.append(static_cast<char>(qGreen(line[x])));
      bytes.append(static_cast<char>(qRed(line[x])));
      written += 3;
    }
    for (; written < rowBytes; ++written) bytes.append('\0');
  }

  // EMR_EOF without palette entries.
  out.U32(kEmrEof);
  out.U32(kEmfEofSize);
  out.U32(0);
  out.U32(16);  // offset of the (empty) palette
  out.U32(kEmfEofSize);
  return bytes;
}

bool WriteEmfFile(const QImage& image, const QString& fileName) {
  if (image.isNull()) return false;
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = EmfBytes(image);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace orvanta
