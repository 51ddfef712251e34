#pragma once
// Reading a text off a painted surface glyph for glyph.
#include <QImage>
#include <string_view>

#include "draw/color.h"
#include "draw/primitives.h"
#include "draw/raster_canvas.h"
#include "testing/pixels.h"

namespace tw::testing {

// True when `text` in `colour` stands at (x, y) exactly as Text() writes it there,
// opaque on LightGrey: every pixel of its cells matches (of the top `rows` rows
// only, where something drawn later overlaps the bottom of its cells). A text that
// may wrongly run on (a plural "s") is checked with the blank that must follow it.
inline bool ShowsText(const QImage& surface, int x, int y, std::string_view text, Color colour, int rows = 0) {
  QImage expected = NewSurface();
  RasterCanvas dc(expected);
  dc.SetBkColor(LightGrey);
  dc.SetTextColor(colour);
  Text(dc, x, y, text);
  const int width = dc.TextWidth(text.data(), static_cast<int>(text.size()));
  const int height = rows > 0 ? rows : dc.TextHeight();
  for (int py = y; py < y + height; ++py)
    for (int px = x; px < x + width; ++px)
      if (PixelOf(surface, px, py) != PixelOf(expected, px, py)) return false;
  return true;
}

}  // namespace tw::testing
