#include "draw/text_width.h"

#include <array>

namespace tw {

namespace {

// The bundled font's advances at 13 px (draw/system_font.cpp draws each glyph in a cell this
// wide); tests/draw/text_width_test.cpp holds them to the font's own metrics, glyph by glyph.
constexpr std::array<unsigned char, 256> kAdvances = {
    5,  5, 5, 5, 5, 5,  5,  5,  5, 5,  5, 5, 5,  5,  5,  5,  //
    5,  5, 5, 5, 5, 5,  5,  5,  5, 5,  5, 5, 5,  5,  5,  5,  //
    5,  5, 5, 8, 7, 10, 9,  3,  5, 5,  5, 8, 4,  4,  4,  4,  //
    7,  7, 7, 7, 7, 7,  7,  7,  7, 7,  4, 4, 8,  8,  8,  6,  //
    10, 8, 8, 7, 8, 7,  7,  8,  8, 4,  4, 8, 6,  10, 8,  8,  //
    7,  8, 8, 7, 7, 8,  8,  11, 8, 7,  7, 5, 4,  5,  8,  5,  //
    5,  7, 7, 6, 7, 7,  4,  7,  7, 3,  3, 7, 3,  10, 7,  7,  //
    7,  7, 5, 6, 5, 7,  6,  9,  6, 6,  6, 7, 4,  7,  8,  5,  //
    5,  5, 5, 5, 5, 5,  5,  5,  5, 5,  5, 5, 5,  5,  5,  5,  //
    5,  5, 5, 5, 5, 5,  5,  5,  5, 5,  5, 5, 5,  5,  5,  5,  //
    5,  5, 7, 7, 6, 7,  4,  5,  5, 10, 6, 6, 8,  4,  10, 5,  //
    5,  8, 4, 4, 5, 7,  6,  4,  5, 4,  6, 6, 10, 10, 10, 6,  //
    8,  8, 8, 8, 8, 8,  11, 7,  7, 7,  7, 7, 4,  4,  4,  4,  //
    8,  8, 8, 8, 8, 8,  8,  8,  8, 8,  8, 8, 8,  7,  7,  7,  //
    7,  7, 7, 7, 7, 7,  10, 6,  7, 7,  7, 7, 3,  3,  3,  3,  //
    7,  7, 7, 7, 7, 7,  7,  8,  7, 7,  7, 7, 7,  6,  7,  6,  //
};

}  // namespace

int GlyphAdvance(unsigned char c) { return kAdvances[c]; }

int TextWidthOf(std::string_view text) {
  int width = 0;
  for (const char c : text) width += GlyphAdvance(static_cast<unsigned char>(c));
  return width;
}

}  // namespace tw
