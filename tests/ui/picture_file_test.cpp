/*
 * Saves a small drawn picture in several formats and checks the files by reading them back. The
 * extension alone picks the format, so the tests first pin down that choice, then the content of
 * each pixel format, and last the failures: an unknown extension, a missing folder and an encoder
 * that can't write. Bitmap and PNG are read through Qt and must match exactly, while JPEG is
 * decoded directly with libjpeg and compared within a tolerance.
 */
#include "ui/host/picture_file.h"
#include "ui/host/jpeg_writer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

#include "ui/host/qt_graphics_surface.h"
#include "ui/pixel_helpers.h"

namespace orvanta::testing {
namespace {

// Reads a JPEG file back with libjpeg; a null image when it is not one.
QImage ReadJpeg(const QString& fileName) {
  std::FILE* file = std::fopen(QFile::encodeName(fileName).constData(), "rb");
  if (!file) return QImage();
  unsigned char head[2] = {0, 0};
  // A JPEG file starts with the bytes FF D8. They are tested first because libjpeg's standard
  // error handler ends the process on other content, whereas here a wrong or too short file just
  // leaves the image null.
  bool isJpeg = std::fread(head, 1, 2, file) == 2 && head[0] == 0xFF && head[1] == 0xD8;
  // The decoder must see the two bytes already consumed.
  std::rewind(file);
  QImage image;
  if (isJpeg) {
    jpeg_decompress_struct info;
    jpeg_error_mgr error;
    // The error handler has to be in place before the decompressor is created, since creation
    // itself reports through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    // Reading the header sets the default output colours, so this override belongs after it and
    // before decompression starts. RGB gives three bytes per pixel, as Format_RGB888 expects.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    // Each call decodes one row straight into the image and advances output_scanline, which ends
    // the loop.
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
  }
  std::fclose(file);
  return image;
}

// A picture with a few blocks of solid colour.
QtGraphicsSurface MakePicture() {
  QtGraphicsSurface surface(120, 80);
  // The pen is three pixels thick and the lines lie two rows apart, so neighbouring strokes
  // overlap into solid blocks. Colour 4 reads back as red and colour 1 as blue.
  surface.SetLineStyle(1, 43690, 3);
  surface.SetColor(4);
  for (int y = 10; y < 40; y += 2) surface.Line(10, y, 50, y);
  surface.SetColor(1);
  for (int y = 40; y < 70; y += 2) surface.Line(60, y, 110, y);
  return surface;
}

// Each channel must be within the tolerance on its own; alpha is ignored.
bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

TEST(PictureFileTest, ExtensionPicksTheFormat) {
  struct Case {
    const char* name;
    PictureFormat format;
  };
  // Matching is case-sensitive and uses the text after the last dot of the file name, cut to three
  // characters: "plot.bmpx" counts as "bmp", but "plot.jpeg" gives "jpe" and is unknown. A dot in
  // a folder name doesn't count.
  const Case cases[] = {
      {"plot.bmp", PictureFormat::kBitmap},   {"plot.png", PictureFormat::kPng},
      {"plot.jpg", PictureFormat::kJpeg},     {"c:\\graphs\\sin.x.jpg", PictureFormat::kJpeg},
      {"plot.BMP", PictureFormat::kUnknown},  {"plot.jpeg", PictureFormat::kUnknown},
      {"plot.emf", PictureFormat::kMetafile}, {"plot.svg", PictureFormat::kSvg},
      {"plot.EMF", PictureFormat::kUnknown},  {"plot", PictureFormat::kUnknown},
      {"plot.", PictureFormat::kUnknown},     {"graphs.bmp/plot", PictureFormat::kUnknown},
      {"d:bmp", PictureFormat::kUnknown},     {"", PictureFormat::kUnknown},
      {"plot.bmpx", PictureFormat::kBitmap},  // only three characters count
  };
  for (const Case& c : cases) EXPECT_EQ(PictureFormatOf(QString::fromLatin1(c.name)), c.format) << c.name;
}

TEST(PictureFileTest, BitmapAndPngKeepEveryPixel) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QtGraphicsSurface picture = MakePicture();
  for (const char* name : {"plot.bmp", "plot.png"}) {
    const QString path = dir.filePath(name);
    ASSERT_EQ(SavePictureFile(picture.Image(), path), SaveResult::kSaved) << name;
    QImage back(path);
    ASSERT_FALSE(back.isNull()) << name;
    ASSERT_EQ(back.size(), picture.Image().size());
    // The loaded image may use another pixel format, so it is converted before the comparison.
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), picture.Image()) << name;
  }
  QFile bmp(dir.filePath("plot.bmp"));
  ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
  // Qt can recognise an image by its content, so loading alone doesn't prove that plot.bmp is a
  // bitmap; its signature does.
  EXPECT_EQ(bmp.read(2), QByteArray("BM"));
}

TEST(PictureFileTest, JpegIsWrittenByTheEncoder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QtGraphicsSurface picture = MakePicture();
  const QString path = dir.filePath("plot.jpg");
  ASSERT_EQ(SavePictureFile(picture.Image(), path), SaveResult::kSaved);
  QImage back = ReadJpeg(path);
  ASSERT_FALSE(back.isNull());
  ASSERT_EQ(back.size(), picture.Image().size());
  // Lossy, but the blocks keep their colours.
  EXPECT_TRUE(Near(back.pixel(30, 25), Rgb(255, 0, 0), 40));
  EXPECT_TRUE(Near(back.pixel(85, 55), Rgb(0, 0, 255), 40));
  // This point is in the white area well above the blue block, hence the tighter tolerance.
  EXPECT_TRUE(Near(back.pixel(100, 10), kWhite, 10));
}

TEST(PictureFileTest, UnknownExtensionWritesNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QtGraphicsSurface picture = MakePicture();
  for (const char* name : {"plot.BMP", "plot.jpeg", "plot.Svg", "plot.gif", "plot"}) {
    EXPECT_EQ(SavePictureFile(picture.Image(), dir.filePath(name)), SaveResult::kUnknownExtension);
    // Not even an empty file may be left behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(name))) << name;
  }
}

TEST(PictureFileTest, UnwritablePlaceIsReported) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QtGraphicsSurface picture = MakePicture();
  for (const char* name : {"missing/plot.bmp", "missing/plot.png", "missing/plot.jpg",
                           "missing/plot.emf", "missing/plot.svg"})
    EXPECT_EQ(SavePictureFile(picture.Image(), dir.filePath(name)), SaveResult::kWriteFailed) << name;
  // Saving must not create the missing folder.
  EXPECT_FALSE(QDir(dir.filePath("missing")).exists());
  // The encoder's own write error comes back as a failure instead of ending the program.
  if (QFile::exists("/dev/full")) {
    // On Linux this device opens normally but fails on writing, which exercises an error after a
    // successful open.
    EXPECT_FALSE(WriteJpegFile(picture.Image(), "/dev/full"));
  }
  // A null image has no pixels to encode and must be reported as a failure.
  EXPECT_FALSE(WriteJpegFile(QImage(), dir.filePath("empty.jpg")));
}

}  // namespace
}  // namespace orvanta::testing
