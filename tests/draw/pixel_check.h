#pragma once
// Helpers for reading drawn pixels back from a surface.
#include <QImage>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "draw/raster_canvas.h"

namespace tw {

inline std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

}  // namespace tw

namespace tw::testing {

// Passes when every pixel of the image has the colour `expected` gives for it.
inline ::testing::AssertionResult EveryPixel(const QImage& img,
                                             const std::function<Color(int x, int y)>& expected) {
  int wrong = 0;
  std::ostringstream first;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const Color want = expected(x, y);
      const Color got = PixelOf(img, x, y);
      if (got == want) continue;
      if (wrong++ < 5) first << " (" << x << "," << y << ") is " << got << " not " << want << ";";
    }
  if (wrong == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << wrong << " wrong pixels:" << first.str();
}

// Passes when exactly the pixels inside `area` have colour `in` and all others `out`.
inline ::testing::AssertionResult ExactlyIn(const QImage& img, const std::function<bool(int, int)>& area,
                                            Color in, Color out = LightGrey) {
  return EveryPixel(img, [&](int x, int y) { return area(x, y) ? in : out; });
}

inline void FillSurface(QImage& img, Color c) { img.fill(qRgb(c.r, c.g, c.b)); }

inline int CountColour(const QImage& img, Color c, Rect r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += PixelOf(img, x, y) == c;
  return n;
}

}  // namespace tw::testing
