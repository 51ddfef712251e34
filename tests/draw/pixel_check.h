#pragma once
// Helpers for reading drawn pixels back from a surface.
#include <QImage>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "draw/raster_canvas.h"
#include "testing/pixels.h"

namespace tw {

inline std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "rgb(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << ")";
}

}  // namespace tw

namespace tw::testing {

// Passes when every pixel of the image has the colour `expected` gives for it.
inline ::testing::AssertionResult EveryPixel(const QImage& img, const std::function<Color(int x, int y)>& expected) {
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
inline ::testing::AssertionResult ExactlyIn(const QImage& img, const std::function<bool(int, int)>& area, Color in,
                                            Color out = LightGrey) {
  return EveryPixel(img, [&](int x, int y) { return area(x, y) ? in : out; });
}

inline void FillSurface(QImage& img, Color c) { img.fill(qRgb(c.r, c.g, c.b)); }

// The pixels of colour `c` along column x (rows) or row y (columns), written as runs
// "first..last" joined by commas, so a failing check shows what was drawn.
inline std::string RunsOf(const QImage& img, Color c, int length, const std::function<Point(int)>& at) {
  std::ostringstream out;
  int first = -1;
  for (int i = 0; i <= length; ++i) {
    const bool on = i < length && PixelOf(img, at(i).x, at(i).y) == c;
    if (on && first < 0) first = i;
    if (on || first < 0) continue;
    out << (out.tellp() > 0 ? "," : "") << first << ".." << i - 1;
    first = -1;
  }
  return out.str();
}
inline std::string RowsOf(const QImage& img, int x, Color c) {
  return RunsOf(img, c, img.height(), [x](int y) { return Point{x, y}; });
}
inline std::string ColumnsOf(const QImage& img, int y, Color c) {
  return RunsOf(img, c, img.width(), [y](int x) { return Point{x, y}; });
}

inline int CountColour(const QImage& img, Color c, Rect r) {
  int n = 0;
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x) n += PixelOf(img, x, y) == c;
  return n;
}

}  // namespace tw::testing
