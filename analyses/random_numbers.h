#pragma once
// Random number generator (screen state 10): the RandomSet as six large digit
// boxes, smallest top left, zig-zagging to the largest bottom right.
#include <array>
#include <cstdint>
#include <string>

#include "data/random_set.h"
#include "draw/canvas.h"

namespace tw {

// Digit glyphs on a grid of 3 columns by 7 rows, kept as two levels: seven row
// patterns (pattern p lights the bits of p + 1, most significant bit left) and,
// per digit, the pattern number of each row.
struct DigitFontTable {
  std::array<std::array<bool, 3>, 7> RowPatterns;
  std::array<std::array<std::uint8_t, 7>, 10> DigitRows;

  bool Lit(int digit, int row, int column) const {
    if (digit < 0 || digit > 9 || row < 0 || row > 6 || column < 0 || column > 2) return false;
    return RowPatterns[DigitRows[static_cast<std::size_t>(digit)][static_cast<std::size_t>(row)]]
                      [static_cast<std::size_t>(column)];
  }
};

extern const DigitFontTable DigitFont;

struct RandomBoxStyle {
  Color border;
  Color digit;
};
extern const std::array<RandomBoxStyle, 6> RandomBoxStyles;

// The border frame and six boxes; `set` is expected sorted.
void PaintRandomNumbers(Canvas& dc, const RandomSet& set);

}  // namespace tw
