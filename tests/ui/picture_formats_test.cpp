// Enhanced metafiles and SVG pictures of plots, read back: the metafile's records and
// bitmap, the SVG document's vector elements and texts.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "plot/fake_plot_callbacks.h"
#include "plot/plotter.h"
#include "ui/host/emf_writer.h"
#include "ui/host/picture_file.h"
#include "ui/host/qt_graphics_surface.h"
#include "ui/host/recorded_surface.h"
#include "ui/pixel_helpers.h"

namespace orvanta::testing {
namespace {

uint32_t U32At(const QByteArray& b, qsizetype at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + i]);
  return v;
}
int32_t I32At(const QByteArray& b, qsizetype at) { return static_cast<int32_t>(U32At(b, at)); }
uint16_t U16At(const QByteArray& b, qsizetype at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sine over -5..5 and its grid, drawn by the plotter.
class PlotPicture {
 public:
  explicit PlotPicture(int width = 691, int height = 459) : surface(width, height) {
    host.formulas["sin(x)"] = [](double x) { return std::sin(x); };
    state = MakePlotState("x", "y", {{"sin(x)", PlotItemKind::kFormula}}, false, false);
    Plotter(state, surface, host).SetUpPlot(-5, 5, -1, 1);
  }
  void DrawAgain(GraphicsSurface& onto) { Plotter(state, onto, host).Replot(); }

  PlotState state;
  QtGraphicsSurface surface;
  FakePlotCallbacks host;
};

TEST(EmfPictureTest, RecordsAndBitmapReadBack) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // An odd width, so that the bitmap rows need padding.
  PlotPicture plot(301, 203);
  const QImage& image = plot.surface.Image();
  const QString path = dir.filePath("plot.emf");
  ASSERT_EQ(SavePictureFile(image, path), SaveResult::kSaved);
  const QByteArray b = ReadAll(path);
  ASSERT_GT(b.size(), 200);

  // The header.
  EXPECT_EQ(U32At(b, 0), kEmrHeader);
  const uint32_t headerSize = U32At(b, 4);
  EXPECT_EQ(headerSize, 108u);
  EXPECT_EQ(I32At(b, 8), 0);  // bounds, inclusive pixels
  EXPECT_EQ(I32At(b, 12), 0);
  EXPECT_EQ(I32At(b, 16), 300);
  EXPECT_EQ(I32At(b, 20), 202);
  EXPECT_EQ(I32At(b, 24), 0);  // frame, hundredths of a millimetre at 96 dpi
  EXPECT_EQ(I32At(b, 28), 0);
  EXPECT_EQ(I32At(b, 32), static_cast<int32_t>(std::lround(301 * 2540.0 / 96)) - 1);
  EXPECT_EQ(I32At(b, 36), static_cast<int32_t>(std::lround(203 * 2540.0 / 96)) - 1);
  EXPECT_EQ(U32At(b, 40), 0x464D4520u);
  EXPECT_EQ(U32At(b, 44), 0x10000u);
  EXPECT_EQ(U32At(b, 48), static_cast<uint32_t>(b.size()));
  EXPECT_EQ(U32At(b, 52), 3u);
  EXPECT_EQ(U16At(b, 56), 1u);
  // Reference device and its size in millimetres agree on 96 pixels per inch.
  const double dpiX = I32At(b, 72) / (I32At(b, 80) / 25.4);
  EXPECT_NEAR(dpiX, 96.0, 0.01);

  // The records, each a multiple of 4 long, fill the file exactly.
  std::vector<std::pair<uint32_t, qsizetype>> records;
  for (qsizetype at = 0; at < b.size();) {
    const uint32_t size = U32At(b, at + 4);
    ASSERT_EQ(size % 4, 0u);
    ASSERT_GE(size, 8u);
    records.push_back({U32At(b, at), at});
    at += size;
    ASSERT_LE(at, b.size());
  }
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[2].first, kEmrEof);
  ASSERT_EQ(records[1].first, kEmrStretchDiBits);

  // The bitmap record: the whole picture at (0, 0) in its own size.
  const qsizetype r = records[1].second;
  EXPECT_EQ(I32At(b, r + 24), 0);    // destination x
  EXPECT_EQ(I32At(b, r + 28), 0);    // destination y
  EXPECT_EQ(I32At(b, r + 40), 301);  // source width
  EXPECT_EQ(I32At(b, r + 44), 203);
  EXPECT_EQ(U32At(b, r + 68), 0x00CC0020u);  // SRCCOPY
  EXPECT_EQ(I32At(b, r + 72), 301);          // destination width
  EXPECT_EQ(I32At(b, r + 76), 203);
  const qsizetype info = r + U32At(b, r + 48);
  const qsizetype bits = r + U32At(b, r + 56);
  EXPECT_EQ(U32At(b, info), 40u);
  EXPECT_EQ(I32At(b, info + 4), 301);
  EXPECT_EQ(I32At(b, info + 8), 203);  // bottom-up
  EXPECT_EQ(U16At(b, info + 14), 24u);
  EXPECT_EQ(U32At(b, info + 16), 0u);  // uncompressed
  const qsizetype stride = (301 * 3 + 3) / 4 * 4;
  EXPECT_EQ(U32At(b, r + 60), static_cast<uint32_t>(stride * 203));
  int differing = 0;
  for (int y = 0; y < 203; ++y) {
    for (int x = 0; x < 301; ++x) {
      const qsizetype p = bits + (202 - y) * stride + x * 3;
      const QRgb stored = qRgb(static_cast<uint8_t>(b[p + 2]), static_cast<uint8_t>(b[p + 1]),
                               static_cast<uint8_t>(b[p]));
      differing += stored != PixelAt(image, x, y);
    }
  }
  EXPECT_EQ(differing, 0);
  // The plot is really in it.
  EXPECT_GT(CountColour(image, image.rect(), qRgb(128, 0, 128)), 500);
}

// Element names of an SVG document and the texts of its <text> elements.
struct SvgContent {
  bool wellFormed = false;
  std::map<std::string, int> elements;
  std::vector<std::string> texts;
  // The paths by the stroke colour of the group they are in.
  std::map<std::string, int> pathsByStroke;
};

SvgContent ReadSvg(const QString& path) {
  SvgContent content;
  QXmlStreamReader xml(ReadAll(path));
  std::string stroke;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const std::string name = xml.name().toString().toStdString();
    ++content.elements[name];
    if (name == "g") stroke = xml.attributes().value("stroke").toString().toStdString();
    if (name == "path") ++content.pathsByStroke[stroke];
    if (name == "text") {
      content.texts.push_back(
          xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().toStdString());
    }
  }
  content.wellFormed = !xml.hasError();
  return content;
}

bool HasText(const SvgContent& svg, const std::string& text) {
  for (const std::string& t : svg.texts) {
    if (t == text) return true;
  }
  return false;
}

TEST(SvgPictureTest, PlotIsDrawnAsVectorsWithItsAxisTexts) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  PlotPicture plot;
  const QString path = dir.filePath("plot.svg");
  ASSERT_EQ(SavePictureFile(plot.surface.Image(), path,
                            [&](GraphicsSurface& svg) { plot.DrawAgain(svg); }),
            SaveResult::kSaved);
  const SvgContent svg = ReadSvg(path);
  ASSERT_TRUE(svg.wellFormed);
  EXPECT_EQ(svg.elements.count("svg"), 1u);
  // The curve (purple) is one path; the grid's lines are joined as far as nothing
  // drawn between them must cover them: a few dozen paths in all, not one a segment.
  ASSERT_TRUE(svg.pathsByStroke.count("#800080"));
  EXPECT_EQ(svg.pathsByStroke.at("#800080"), 1);
  const int paths = svg.elements.count("path") ? svg.elements.at("path") : 0;
  EXPECT_GT(paths, 5);
  EXPECT_LT(paths, 100);
  EXPECT_EQ(svg.elements.count("image"), 0u);
  // Grid labels of both axes, as the plotter wrote them.
  EXPECT_TRUE(HasText(svg, "0.5"));
  EXPECT_TRUE(HasText(svg, "-0.5"));
  EXPECT_TRUE(HasText(svg, "-4"));
  EXPECT_TRUE(HasText(svg, "4.5"));
  // The size of the picture.
  const QByteArray bytes = ReadAll(path);
  EXPECT_TRUE(bytes.contains("viewBox=\"0 0 691 459\""));
}

TEST(SvgPictureTest, WithoutVectorsThePixelsAreEmbedded) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  PlotPicture plot(200, 100);
  const QString path = dir.filePath("plot.svg");
  ASSERT_EQ(SavePictureFile(plot.surface.Image(), path), SaveResult::kSaved);
  const SvgContent svg = ReadSvg(path);
  ASSERT_TRUE(svg.wellFormed);
  EXPECT_EQ(svg.elements.count("image"), 1u);
}

TEST(RecordedSurfaceTest, ReplayPaintsTheSamePixelsFromTheStateItWasLeftIn) {
  QtGraphicsSurface picture(120, 80);
  RecordedSurface drawing(picture);
  drawing.SetColor(4);
  drawing.SetLineStyle(1, 43690, 3);
  drawing.MoveTo(10, 10);
  drawing.Forget();
  // Colour, width and pen position come from before Forget.
  drawing.LineRel(60, 0);
  drawing.SetColor(1);
  drawing.Circle(60, 50, 20);
  drawing.TextAt(5, 60, "xy");
  QtGraphicsSurface copy(120, 80);
  drawing.Replay(copy);
  EXPECT_EQ(copy.Image(), picture.Image());
  EXPECT_GT(CountColour(copy.Image(), QRect(10, 8, 61, 5), qRgb(255, 0, 0)), 150);
  EXPECT_GT(CountColour(copy.Image(), copy.Image().rect(), qRgb(0, 0, 255)), 100);
}

}  // namespace
}  // namespace orvanta::testing
