#pragma once
// Small helpers for the chart screens' tests: synthetic histories and pixel reads.
#include <QImage>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "draw/canvas.h"
#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "support/text_checks.h"
#include "testing/pixels.h"

namespace tw::testing {

inline DrawRecord Rec(int a, int b, int c, int d, int e, int f, int bonus) {
  DrawRecord r;
  const int v[7] = {a, b, c, d, e, f, bonus};
  for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(v[j - 1]);
  return r;
}

// A history of `total` draws of `filler`, whose newest draws are `last` (oldest first).
inline DrawStore StoreEndingWith(const std::vector<DrawRecord>& last, const DrawRecord& filler, int total = 220) {
  std::vector<DrawRecord> h(static_cast<std::size_t>(total) - last.size(), filler);
  h.insert(h.end(), last.begin(), last.end());
  return DrawStore(std::move(h));
}

inline bool RegionHas(const QImage& img, const Rect& r, Color c) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (PixelOf(img, x, y) == c) return true;
  return false;
}

// The cells of `text` written with its top-left at (x, y).
inline Rect TextCells(int x, int y, std::string_view text) {
  QImage scratch = NewSurface();
  RasterCanvas dc(scratch);
  return Rect{x, y, x + dc.TextWidth(text.data(), static_cast<int>(text.size())), y + dc.TextHeight()};
}

// True when the two images agree on every pixel inside `r`.
inline bool SameInside(const QImage& a, const QImage& b, const Rect& r) {
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      if (!(PixelOf(a, x, y) == PixelOf(b, x, y))) return false;
  return true;
}

inline constexpr Rect kChartArea{3, 3, 637, 394};

// Number n under its bar as two stacked characters: the tens (blank below 10) at
// (12n + 35, 363), whose cells the units below overlap, and the units at (12n + 35, 376).
inline bool ShowsNumberLabel(const QImage& img, int n, Color colour) {
  const std::string tens = n < 10 ? " " : std::string(1, static_cast<char>('0' + n / 10));
  const std::string units(1, static_cast<char>('0' + n % 10));
  return ShowsText(img, 12 * n + 35, 363, tens, colour, 13) && ShowsText(img, 12 * n + 35, 376, units, colour);
}

}  // namespace tw::testing
