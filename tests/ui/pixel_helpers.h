#pragma once
// Looking at the pixels of a picture.

#include <QColor>
#include <QImage>
#include <QRect>

namespace orvanta::testing {

inline QRgb Rgb(int r, int g, int b) { return qRgb(r, g, b); }
inline const QRgb kWhite = qRgb(255, 255, 255);

inline QRgb PixelAt(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) | 0xFF000000u; }

// Number of pixels of this colour inside the rectangle.
inline int CountColour(const QImage& image, QRect area, QRgb colour) {
  int n = 0;
  area = area.intersected(image.rect());
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += PixelAt(image, x, y) == colour;
  return n;
}

}  // namespace orvanta::testing
