/*
 * Draws on the Qt surface through its public calls and reads the picture back, by single pixels or
 * by counting one colour inside a rectangle. The surface tests set a line style and a palette
 * colour, which stay in force for the shapes that follow, then draw and compare. Backgrounds of
 * thick green lines show which shapes clear the area they cover and which leave it alone. The last
 * test needs no surface: it checks how Windows-1251 bytes turn into a QString.
 */
#include "ui/host/qt_graphics_surface.h"

#include <gtest/gtest.h>

#include "ui/host/win1251_text.h"
#include "ui/pixel_helpers.h"

namespace orvanta::testing {
namespace {

// Third argument of SetLineStyle. The tests below expect 1 to give a line one pixel high with
// gaps, and 3 to give three full rows without gaps.
constexpr int kSolidThin = 0;
constexpr int kDashedThin = 1;
constexpr int kThick = 3;

TEST(QtGraphicsSurfaceTest, DefaultPictureIsTheWhiteClientArea) {
  QtGraphicsSurface surface;
  EXPECT_EQ(surface.GraphWidth(), 691);
  EXPECT_EQ(surface.GraphHeight(), 459);
  EXPECT_EQ(CountColour(surface.Image(), surface.Image().rect(), kWhite), 691 * 459);

  // The line gives Resize something to lose. It lies wholly inside 200 x 100, so cropping the old
  // picture would keep black pixels and the white count would fall short.
  surface.SetColor(0);
  surface.Line(0, 0, 50, 50);
  surface.Resize(200, 100);
  EXPECT_EQ(surface.GraphWidth(), 200);
  EXPECT_EQ(surface.GraphHeight(), 100);
  EXPECT_EQ(CountColour(surface.Image(), surface.Image().rect(), kWhite), 200 * 100);
}

// The modulo has to come out non-negative: 26 gives 10, -1 gives 15 and -5 gives 11. The C++ %
// operator alone would leave -1 and -5 negative, outside the palette.
TEST(QtGraphicsSurfaceTest, PaletteIndexIsTakenModulo16) {
  struct Case {
    int index;
    QRgb colour;
  };
  const Case cases[] = {
      {0, Rgb(0, 0, 0)},       {1, Rgb(0, 0, 255)},     {2, Rgb(0, 128, 0)},
      {3, Rgb(0, 255, 0)},     {4, Rgb(255, 0, 0)},     {5, Rgb(128, 0, 0)},
      {6, Rgb(0, 0, 0)},       {7, Rgb(192, 192, 192)}, {8, Rgb(128, 128, 128)},
      {9, Rgb(0, 0, 128)},     {10, Rgb(128, 128, 0)},  {11, Rgb(128, 0, 128)},
      {12, Rgb(255, 0, 0)},    {13, Rgb(0, 128, 128)},  {14, Rgb(255, 255, 0)},
      {15, Rgb(255, 255, 255)}, {16, Rgb(0, 0, 0)},     {26, Rgb(128, 128, 0)},
      {-1, Rgb(255, 255, 255)}, {-5, Rgb(128, 0, 128)},
  };
  for (const Case& c : cases) {
    QtGraphicsSurface surface(40, 40);
    surface.Rectangle(0, 0, 40, 40);
    surface.SetLineStyle(1, 43690, kSolidThin);
    surface.SetColor(c.index);
    surface.Line(5, 20, 35, 20);
    EXPECT_EQ(PixelAt(surface.Image(), 20, 20), c.colour) << c.index;
  }
}

// LineRel adds to the pen, so (100, 100) with (-20, -30) ends at (80, 70). Line also leaves the
// pen at its end point, which is why the LineTo below starts at (10, 40) and passes through (25,
// 40).
TEST(QtGraphicsSurfaceTest, LinesMoveThePen) {
  QtGraphicsSurface surface(200, 200);
  surface.SetLineStyle(1, 43690, kSolidThin);
  surface.SetColor(4);
  surface.MoveTo(100, 100);
  surface.LineRel(-20, -30);
  EXPECT_EQ(surface.PenPosition(), QPoint(80, 70));
  EXPECT_EQ(PixelAt(surface.Image(), 80, 70), Rgb(255, 0, 0));
  EXPECT_EQ(PixelAt(surface.Image(), 100, 100), Rgb(255, 0, 0));
  // This pixel lies where the line would go on, two rows past its end. The end point itself is
  // drawn, but nothing beyond it.
  EXPECT_EQ(PixelAt(surface.Image(), 79, 68), kWhite);

  surface.Line(10, 10, 10, 40);
  EXPECT_EQ(surface.PenPosition(), QPoint(10, 40));
  surface.LineTo(40, 40);
  EXPECT_EQ(PixelAt(surface.Image(), 25, 40), Rgb(255, 0, 0));
  surface.LineRel(32767, 32767);  // far outside: clipped
  // 40 + 32767 would be 32807. The pen is held at 32767, the largest signed 16-bit value, in both
  // directions.
  EXPECT_EQ(surface.PenPosition(), QPoint(32767, 32767));
}

TEST(QtGraphicsSurfaceTest, ThinLinesAreDashedAndThickLinesSolid) {
  QtGraphicsSurface surface(300, 200);
  surface.SetColor(0);
  surface.SetLineStyle(1, 43690, kDashedThin);
  surface.Line(10, 50, 210, 50);
  // Bound once and read again after the thick line below, so Image() has to refer to the live
  // picture and not to a copy taken here.
  const QImage& image = surface.Image();
  const QRgb black = Rgb(0, 0, 0);
  // Columns 10 to 210 inclusive are 201 pixels. The two bounds ask for both ink and gaps without
  // fixing the exact dash pattern.
  int drawn = CountColour(image, QRect(10, 50, 201, 1), black);
  EXPECT_GT(drawn, 60);
  EXPECT_LT(drawn, 190);  // gaps
  EXPECT_EQ(CountColour(image, QRect(0, 49, 300, 1), black), 0);
  EXPECT_EQ(CountColour(image, QRect(0, 51, 300, 1), black), 0);

  surface.SetLineStyle(1, 43690, kThick);
  surface.Line(10, 100, 210, 100);
  // Columns 20 to 200 leave out ten pixels at either end, so the shape of the pen's ends does not
  // matter. Rows 99 to 101 full with 98 and 102 empty means a width of exactly three, centred on
  // y.
  for (int row : {99, 100, 101}) EXPECT_EQ(CountColour(image, QRect(20, row, 181, 1), black), 181) << row;
  EXPECT_EQ(CountColour(image, QRect(20, 98, 181, 1), black), 0);
  EXPECT_EQ(CountColour(image, QRect(20, 102, 181, 1), black), 0);
}

TEST(QtGraphicsSurfaceTest, RectangleBoxAndEllipseClearWhatLiesUnderThem) {
  const QRgb green = Rgb(0, 128, 0), blue = Rgb(0, 0, 255);
  for (int shape = 0; shape < 3; ++shape) {
    QtGraphicsSurface surface(100, 100);
    surface.SetColor(2);
    surface.SetLineStyle(1, 43690, kThick);
    // Three-pixel lines every four rows leave one blank row between them, so a shape that failed
    // to clear its inside would show green in the middle square.
    for (int y = 10; y < 90; y += 4) surface.Line(0, y, 99, y);
    surface.SetLineStyle(1, 43690, kSolidThin);
    surface.SetColor(1);
    if (shape == 0) surface.Rectangle(20, 20, 80, 80);
    if (shape == 1) surface.Box(80, 80, 20, 20);  // corners in either order
    if (shape == 2) surface.Ellipse(50, 50, 30, 30);
    const QImage& image = surface.Image();
    SCOPED_TRACE(shape);
    EXPECT_EQ(CountColour(image, QRect(35, 35, 30, 30), green), 0);
    EXPECT_GT(CountColour(image, QRect(0, 0, 15, 100), green), 0);
    if (shape < 2) {
      // The outline runs along the first corner and one pixel inside the second.
      EXPECT_EQ(PixelAt(image, 20, 50), blue);
      EXPECT_EQ(PixelAt(image, 79, 50), blue);
      EXPECT_EQ(PixelAt(image, 50, 79), blue);
      EXPECT_NE(PixelAt(image, 80, 50), blue);
    } else {
      // Centre 50 less radius 30 puts the leftmost and topmost points of the outline at 20.
      EXPECT_EQ(PixelAt(image, 20, 50), blue);
      EXPECT_EQ(PixelAt(image, 50, 20), blue);
      // The corners of its box lie outside the ellipse and keep what was there.
      EXPECT_GT(CountColour(image, QRect(20, 20, 5, 5), green), 0);
    }
  }
}

TEST(QtGraphicsSurfaceTest, CircleIsOnlyAnOutline) {
  QtGraphicsSurface surface(100, 100);
  surface.SetColor(2);
  surface.SetLineStyle(1, 43690, kThick);
  surface.Line(0, 50, 99, 50);
  surface.SetLineStyle(1, 43690, kSolidThin);
  surface.SetColor(1);
  surface.Circle(50, 50, 30);
  const QImage& image = surface.Image();
  // The green line still shows at the centre: unlike Ellipse, Circle does not clear its inside.
  EXPECT_EQ(PixelAt(image, 50, 50), Rgb(0, 128, 0));
  EXPECT_EQ(PixelAt(image, 50, 20), Rgb(0, 0, 255));
  // The bottom of the outline is at 79, not 50 + 30 = 80: as with Rectangle, the far edge falls
  // one pixel inside.
  EXPECT_EQ(PixelAt(image, 50, 79), Rgb(0, 0, 255));
  EXPECT_EQ(PixelAt(image, 50, 30), kWhite);
}

TEST(QtGraphicsSurfaceTest, TextIsBlackOnWhiteWithItsCornerAtThePoint) {
  QtGraphicsSurface surface(200, 100);
  surface.SetColor(2);
  surface.SetLineStyle(1, 43690, kThick);
  // Three pixels thick, the line covers rows 55 to 57 and so runs through the text box that starts
  // at row 48.
  surface.Line(0, 56, 199, 56);
  surface.SetColor(4);  // does not colour text
  // Three Cyrillic capitals, a space and a digit. The space also ends the last hex escape, which
  // would otherwise take in the 8.
  surface.TextAt(50, 48, Str255("\xC0\xC1\xC2 8"));
  const QImage& image = surface.Image();
  const QRect textArea(50, 48, 40, 16);
  EXPECT_GT(CountColour(image, textArea, Rgb(0, 0, 0)), 20);
  EXPECT_EQ(CountColour(image, textArea, Rgb(255, 0, 0)), 0);
  // The text box is painted white over the line; the line stays left of it.
  EXPECT_LT(CountColour(image, QRect(52, 55, 20, 3), Rgb(0, 128, 0)), 20);
  EXPECT_EQ(CountColour(image, QRect(0, 55, 45, 3), Rgb(0, 128, 0)), 45 * 3);
  // Nothing above or left of the corner.
  EXPECT_EQ(CountColour(image, QRect(0, 0, 200, 48), Rgb(0, 0, 0)), 0);
  EXPECT_EQ(CountColour(image, QRect(0, 0, 50, 100), Rgb(0, 0, 0)), 0);
}

// Bytes C0 to FF map to U+0410 to U+044F by adding 0x350, so CF becomes 041F. A8 and B8 lie
// outside that run, as do the signs 97, 80, B9 and B0, so they need table entries of their own;
// ASCII stays as it is.
TEST(Win1251TextTest, DecodesTheCyrillicCodePage) {
  struct Case {
    const char* bytes;
    const char16_t* text;
  };
  const Case cases[] = {
      {"plot x=1", u"plot x=1"},
      {"\xCF\xF0\xEE\xE3\xF0\xE5\xF1\xF1:", u"\u041F\u0440\u043E\u0433\u0440\u0435\u0441\u0441:"},
      {"\xA8\xB8\xC0\xDF\xE0\xFF", u"\u0401\u0451\u0410\u042F\u0430\u044F"},
      {"20\xB0", u"20\u00B0"},
      {"\x97\x80\xB9", u"\u2014\u0402\u2116"},
  };
  for (const Case& c : cases) EXPECT_EQ(Win1251ToQString(Str255(c.bytes)), QString::fromUtf16(c.text)) << c.bytes;
}

}  // namespace
}  // namespace orvanta::testing
