#pragma once
// The six boxes' digits as they must be drawn, for the picture and the window.
#include <QImage>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/random_set.h"

namespace tw::testing::random_numbers {

// The glyphs as rows of lit (1) and dark (0) cells, left column first.
inline const char* const kGlyphs[10][7] = {
    {"111", "101", "101", "101", "101", "101", "111"}, {"010", "010", "010", "010", "010", "010", "010"},
    {"111", "101", "001", "010", "100", "100", "111"}, {"111", "101", "001", "011", "001", "101", "111"},
    {"100", "101", "101", "111", "001", "001", "001"}, {"111", "100", "100", "111", "001", "101", "111"},
    {"111", "101", "100", "100", "111", "101", "111"}, {"111", "001", "001", "010", "010", "100", "100"},
    {"111", "101", "111", "010", "111", "101", "111"}, {"111", "101", "111", "001", "001", "101", "111"},
};

inline int BoxTop(int k) { return k % 2 == 0 ? 0 : 198; }

// The cells of a digit position in box k (tens: 0, units: 1).
inline Rect DigitArea(int k, int position) {
  const int left = 100 * k + (position == 0 ? 34 : 77);
  return Rect{left, BoxTop(k) + 28, left + 30, BoxTop(k) + 162};
}

// The centre pixel of glyph cell (r, c) of a digit position.
inline Point CellCentre(int k, int position, int r, int c) {
  return Point{100 * k + 10 * c + (position == 0 ? 37 : 80) + 1, 19 * r + 38 + BoxTop(k)};
}

inline void ExpectGlyph(const QImage& img, int k, int position, int digit, Color colour) {
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 3; ++c) {
      const Point p = CellCentre(k, position, r, c);
      const bool lit = kGlyphs[digit][r][c] == '1';
      EXPECT_EQ(PixelOf(img, p.x, p.y), lit ? colour : LightGrey)
          << "box " << k << " position " << position << " row " << r << " column " << c;
    }
}

inline const Color kDigitColours[] = {Blue, Orange, Magenta, Yellow, Green, Red};

// The six numbers of `set` as the boxes show them: a blank tens position below 10, and
// nothing of a box's digit colour outside its two positions.
inline void ExpectNumbers(const QImage& img, const RandomSet& set) {
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const int v = set[static_cast<std::size_t>(k)];
    if (v < 10) {
      EXPECT_FALSE(RegionHas(img, DigitArea(k, 0), kDigitColours[k]));
    } else {
      ExpectGlyph(img, k, 0, v / 10, kDigitColours[k]);
    }
    ExpectGlyph(img, k, 1, v % 10, kDigitColours[k]);
    EXPECT_FALSE(RegionHas(img, Rect{100 * k + 13, BoxTop(k) + 15, 100 * k + 34, BoxTop(k) + 160}, kDigitColours[k]));
  }
}

}  // namespace tw::testing::random_numbers
