// The picture module of orvanta-cli: the console's picture on a QImage, and its
// picture files. QPainter needs a QGuiApplication for text; the console has no
// windows, so unless the user chose a platform the application runs on the
// "offscreen" one, which needs no display.

#include <QGuiApplication>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cli/picture_module.h"
#include "ui/host/picture_file.h"
#include "ui/host/qt_graphics_surface.h"
#include "ui/host/recorded_surface.h"

namespace orvanta {

namespace {

// The toolkit's notes (a missing runtime folder, font fallbacks) are no business of
// the calculator's user; only its failures are shown.
void ShowToolkitFailures(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "orvanta-cli: %s\n", message.toLocal8Bit().constData());
  }
}

void EnsureApplication() {
  if (QCoreApplication::instance()) return;
  qInstallMessageHandler(ShowToolkitFailures);
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The application takes the locale of the environment; the engine and the line
  // editor keep the one they were given.
  const std::string locale = std::setlocale(LC_ALL, nullptr);
  static int argc = 1;
  static char name[] = "orvanta-cli";
  static char* argv[] = {name, nullptr};
  // Ended with the process (also at std::exit), after the pictures, which live on
  // the stack of main or are never destroyed at all.
  static std::unique_ptr<QGuiApplication> application =
      std::make_unique<QGuiApplication>(argc, argv);
  std::setlocale(LC_ALL, locale.c_str());
}

std::string CheckFileName(const std::string& fileName) {
  if (PictureFormatOfAnyCase(QString::fromStdString(fileName)) != PictureFormat::kUnknown) return {};
  return "the picture file '" + fileName + "' must end in .bmp, .png, .jpg, .jpeg, .emf, .svg or .pdf";
}

class QtConsolePicture : public ConsolePicture {
 public:
  QtConsolePicture(int width, int height) : surface_(width, height), drawing_(surface_) {}
  GraphicsSurface& Surface() override { return drawing_; }
  void BeginPicture() override { drawing_.Forget(); }
  std::string Save(const std::string& fileName) override {
    const VectorPainting vectors = [this](GraphicsSurface& svg) { drawing_.Replay(svg); };
    const QString name = QString::fromStdString(fileName);
    switch (SavePictureFile(surface_.Image(), name, PictureFormatOfAnyCase(name), vectors)) {
      case SaveResult::kSaved:
        return {};
      case SaveResult::kUnknownExtension:
        return CheckFileName(fileName);
      case SaveResult::kWriteFailed:
        break;
    }
    return "cannot write the picture '" + fileName + "'";
  }

 private:
  QtGraphicsSurface surface_;
  // The operations of the last PLOT, drawn onto surface_.
  RecordedSurface drawing_;
};

std::unique_ptr<ConsolePicture> MakePicture(int width, int height) {
  EnsureApplication();
  return std::make_unique<QtConsolePicture>(width, height);
}

const PictureModule kModule{MakePicture, CheckFileName};

}  // namespace

}  // namespace orvanta

// The module's one exported name (the rest of it is hidden).
extern "C" __attribute__((visibility("default"))) const orvanta::PictureModule*
orvanta_picture_module() {
  return &orvanta::kModule;
}
