#include "testing/pixels.h"

#include <cstdint>

namespace tw {

Color PixelOf(const QImage& img, int x, int y) {
  if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return Black;
  const QRgb p = img.pixel(x, y);
  return Color{static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
               static_cast<std::uint8_t>(qBlue(p))};
}

// The format is named so Qt does not look for it among every image plugin.
bool SavePng(const QImage& img, const QString& path) { return img.save(path, "PNG"); }

}  // namespace tw
