/*
 * Paints six numbers as large block digits in bordered boxes. PaintRandomNumbers splits each
 * number into tens and units, asks DigitFont which cells are lit, and has FillBlock fill each lit
 * cell in the box's digit colour.
 */
#include "analyses/random_numbers.h"

#include <utility>

#include "draw/primitives.h"

namespace tw {

namespace {

constexpr std::array<std::array<bool, 3>, 7> MakeRowPatterns() {
  std::array<std::array<bool, 3>, 7> p{};
  for (int i = 0; i < 7; ++i) {
    // Counting from 1 leaves out the blank 000, so every row of a glyph lights at least one cell.
    const int bits = i + 1;
    p[static_cast<std::size_t>(i)] = {(bits & 4) != 0, (bits & 2) != 0, (bits & 1) != 0};
  }
  return p;
}

}  // namespace

// Pattern numbers: 0 = 001, 1 = 010, 2 = 011, 3 = 100, 4 = 101, 5 = 110, 6 = 111.
const DigitFontTable DigitFont = {
    MakeRowPatterns(),
    {{
        {6, 4, 4, 4, 4, 4, 6},  // 0
        {1, 1, 1, 1, 1, 1, 1},  // 1
        {6, 4, 0, 1, 3, 3, 6},  // 2
        {6, 4, 0, 2, 0, 4, 6},  // 3
        {3, 4, 4, 6, 0, 0, 0},  // 4
        {6, 3, 3, 6, 0, 4, 6},  // 5
        {6, 4, 3, 3, 6, 4, 6},  // 6
        {6, 0, 0, 1, 1, 3, 3},  // 7
        {6, 4, 6, 1, 6, 4, 6},  // 8
        {6, 4, 6, 0, 0, 4, 6},  // 9
    }},
};

const std::array<RandomBoxStyle, 6> RandomBoxStyles = {{
    {Yellow, Blue},
    {Green, Orange},
    {Cyan, Magenta},
    {Magenta, Yellow},
    {Red, Green},
    {Blue, Red},
}};

namespace {

// Ten one-pixel columns x0-3..x0+6, rows top..top+19, in the selected pen.
void FillBlock(Canvas& dc, int x0, int centreY) {
  for (int m = -3; m <= 6; ++m) {
    dc.MoveTo(x0 + m, centreY - 10);
    dc.LineTo(x0 + m, centreY + 10);
  }
}

}  // namespace

void PaintRandomNumbers(Canvas& dc, const RandomSet& set) {
  DrawFrame(dc, 1, 1, 636, 438, 3, Magenta);
  for (int k = 0; k < 6; ++k) {
    const RandomBoxStyle& style = RandomBoxStyles[static_cast<std::size_t>(k)];
    const int v = set[static_cast<std::size_t>(k)];
    // Boxes are 122 pixels wide but start 100 apart, so neighbours would overlap; odd ones drop by
    // 198 to lie clear below.
    const int d = k % 2 == 0 ? 0 : 198;
    // FillBlock draws in the selected pen, so this one must stay selected until both digits are
    // done.
    const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, 1, style.digit});
    DrawFilledBox(dc, 100 * k + 8, d + 10, 100 * k + 130, d + 180, 5, style.border);
    const int tens = v / 10;
    const int units = v % 10;
    for (int r = 0; r < 7; ++r) {
      for (int c = 0; c < 3; ++c) {
        // Blocks are 20 high on rows 19 apart and 10 wide on columns 10 apart, so lit neighbours
        // join into one stroke.
        const int y = 19 * r + 38 + d;
        if (tens > 0 && DigitFont.Lit(tens, r, c)) FillBlock(dc, 100 * k + 10 * c + 37, y);
        if (DigitFont.Lit(units, r, c)) FillBlock(dc, 100 * k + 10 * c + 80, y);
      }
    }
    dc.SelectPen(previous);
  }
}

}  // namespace tw
