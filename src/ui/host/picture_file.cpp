/*
 * Chooses a picture format from a file name and hands the image to the matching writer. Both name
 * rules find the extension through ExtensionDot and look it up in FormatOfExtension; they differ
 * in how they cut and fold it first. Saving by name alone uses the strict rule, so a caller
 * wanting the looser one passes the format itself. Whichever writer runs, its success flag becomes
 * the SaveResult.
 */
#include "ui/host/picture_file.h"

#include "ui/host/emf_writer.h"
#include "ui/host/jpeg_writer.h"
#include "ui/host/vector_picture.h"

namespace orvanta {

namespace {

bool IsPathDelimiter(QChar ch) { return ch == '/' || ch == '\\' || ch == ':'; }

// The position of the dot before the extension of the file name; -1 for none.
int ExtensionDot(const QString& fileName) {
  for (int i = static_cast<int>(fileName.size()) - 1; i >= 0; --i) {
    // Stops at the last path delimiter, so the dot in "a.b/plot" is not taken for an extension.
    if (IsPathDelimiter(fileName[i])) break;
    if (fileName[i] == '.') return i;
  }
  return -1;
}

// Compares exactly; a caller that accepts other letter cases must lower them first.
PictureFormat FormatOfExtension(const QString& extension) {
  if (extension == QLatin1String("bmp")) return PictureFormat::kBitmap;
  if (extension == QLatin1String("png")) return PictureFormat::kPng;
  if (extension == QLatin1String("jpg")) return PictureFormat::kJpeg;
  if (extension == QLatin1String("emf")) return PictureFormat::kMetafile;
  if (extension == QLatin1String("svg")) return PictureFormat::kSvg;
  if (extension == QLatin1String("pdf")) return PictureFormat::kPdf;
  return PictureFormat::kUnknown;
}

}  // namespace

PictureFormat PictureFormatOf(const QString& fileName) {
  const int dot = ExtensionDot(fileName);
  // Cutting to three characters makes "plot.pngx" a PNG, while "plot.jpeg" is looked up as "jpe"
  // and stays unknown.
  return dot < 0 ? PictureFormat::kUnknown : FormatOfExtension(fileName.mid(dot + 1, 3));
}

PictureFormat PictureFormatOfAnyCase(const QString& fileName) {
  const int dot = ExtensionDot(fileName);
  if (dot < 0) return PictureFormat::kUnknown;
  const QString extension = fileName.mid(dot + 1).toLower();
  if (extension == QLatin1String("jpeg")) return PictureFormat::kJpeg;
  return extension.size() == 3 ? FormatOfExtension(extension) : PictureFormat::kUnknown;
}

SaveResult SavePictureFile(const QImage& image, const QString& fileName,
                           const VectorPainting& vectors) {
  return SavePictureFile(image, fileName, PictureFormatOf(fileName), vectors);
}

SaveResult SavePictureFile(const QImage& image, const QString& fileName, PictureFormat format,
                           const VectorPainting& vectors) {
  bool written = false;
  switch (format) {
    case PictureFormat::kUnknown:
      // Leaves before any writer runs, so an existing file of that name is untouched.
      return SaveResult::kUnknownExtension;
    case PictureFormat::kBitmap:
      written = image.save(fileName, "BMP");
      break;
    case PictureFormat::kPng:
      written = image.save(fileName, "PNG");
      break;
    case PictureFormat::kJpeg:
      written = WriteJpegFile(image, fileName);
      break;
    case PictureFormat::kMetafile:
      written = WriteEmfFile(image, fileName);
      break;
    case PictureFormat::kSvg:
    case PictureFormat::kPdf: {
      const VectorFormat document =
          format == PictureFormat::kPdf ? VectorFormat::kPdf : VectorFormat::kSvg;
      // An empty function tests false, which selects the embedded image instead of a drawing.
      written = vectors ? WriteVectorFile(document, fileName, image.size(), vectors)
                        : WriteVectorImageFile(document, fileName, image);
      break;
    }
  }
  return written ? SaveResult::kSaved : SaveResult::kWriteFailed;
}

}  // namespace orvanta
