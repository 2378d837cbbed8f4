#pragma once

#include <QColor>
#include <QImage>

namespace testsupport {

// How many pixels of the image are exactly that colour.
inline int PixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
  }
  return count;
}

}  // namespace testsupport
