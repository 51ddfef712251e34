#pragma once
// What the ticket check's model and window tests both read the screen with.
#include <QImage>
#include <cstdio>
#include <string>

#include "draw/raster_canvas.h"
#include "support/text_checks.h"

namespace tw::testing {

inline std::string Format4(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v);
  return buf;
}

inline int WidthOf(const std::string& s) {
  QImage scratch = NewSurface();
  RasterCanvas dc(scratch);
  return dc.TextWidth(s.data(), static_cast<int>(s.size()));
}

// `s` in `c` with its right edge at `right`, as the table's number columns stand.
inline bool ShowsRightAligned(const QImage& img, int right, int y, const std::string& s, Color c) {
  return ShowsText(img, right - WidthOf(s), y, s, c);
}

// The cell of n: frame path corner, as the layout puts it.
inline int CellX(int n) { return 12 + 41 * ((n - 1) / 7); }
inline int CellY(int n) { return 30 + 39 * ((n - 1) % 7); }

}  // namespace tw::testing
