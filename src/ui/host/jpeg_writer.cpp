#include "ui/host/jpeg_writer.h"

#include <QFile>
#include <QFileInfo>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace orvanta {

namespace {

// libjpeg ends the process on an error unless told otherwise: jump back instead.
struct ErrorJump {
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void OnJpegError(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->back, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// The encoding itself. Nothing with a destructor may live in here, since an error
// leaves it by a long jump.
bool Encode(std::FILE* file, const unsigned char* rgb, int width, int height) {
  jpeg_compress_struct info;
  ErrorJump error;
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = OnJpegError;
  error.manager.output_message = IgnoreJpegMessage;
  if (setjmp(error.back)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb + info.next_scanline * stride);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

bool WriteJpegFile(const QImage& image, const QString& fileName) {
  if (image.isNull()) return false;
  const QImage rgbImage = image.convertToFormat(QImage::Format_RGB888);
  const int width = rgbImage.width(), height = rgbImage.height();
  std::vector<unsigned char> rgb(static_cast<size_t>(width) * 3 * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uchar* line = rgbImage.constScanLine(y);
    std::copy(line, line + static_cast<size_t>(width) * 3,
              rgb.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * width * 3));
  }

  std::FILE* file = std::fopen(QFile::encodeName(fileName).constData(), "wb");
  if (!file) return false;
  bool encoded = Encode(file, rgb.data(), width, height);
  bool closed = std::fclose(file) == 0;
  if (!encoded || !closed) {
    // Leave no broken picture behind (but never remove a device).
    if (QFileInfo(fileName).isFile()) QFile::remove(fileName);
    return false;
  }
  return true;
}

}  // namespace orvanta
