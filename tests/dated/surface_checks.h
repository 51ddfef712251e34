#pragma once
// Reading what a user would see on a painted surface.
#include <QImage>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "draw/color.h"
#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "support/text_checks.h"
#include "testing/pixels.h"

namespace tw::testing {

// True when any pixel of the rectangle [left, right) x [top, bottom) has colour `c`.
inline bool AnyPixel(const QImage& surface, int left, int top, int right, int bottom, Color c) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (PixelOf(surface, x, y) == c) return true;
  return false;
}

// The week-row cells (row 1..6, column 1..7) with any red pixel on or inside their frame.
inline std::vector<std::pair<int, int>> RedCells(const QImage& surface) {
  std::vector<std::pair<int, int>> cells;
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 7; ++c)
      if (AnyPixel(surface, 40 * c - 16, 36 * r + 54, 40 * c + 16, 36 * r + 82, Red)) cells.emplace_back(r, c);
  return cells;
}

// True when the frame of cell (row, column) is red all round: the middle of each side.
inline bool CellFramedRed(const QImage& surface, int r, int c) {
  const int left = 40 * c - 15, right = 40 * c + 14, top = 36 * r + 55, bottom = 36 * r + 80;
  const int midX = (left + right) / 2, midY = (top + bottom) / 2;
  return PixelOf(surface, left, midY) == Red && PixelOf(surface, right, midY) == Red &&
         PixelOf(surface, midX, top) == Red && PixelOf(surface, midX, bottom) == Red;
}

// True when the two surfaces agree on every pixel of [left, right) x [top, bottom).
inline bool SameRegion(const QImage& a, const QImage& b, int left, int top, int right, int bottom) {
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (PixelOf(a, x, y) != PixelOf(b, x, y)) return false;
  return true;
}

}  // namespace tw::testing
