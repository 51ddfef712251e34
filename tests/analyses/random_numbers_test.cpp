// Random number generator screen: the digit font and the six boxes.
#include "analyses/random_numbers.h"

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "random_numbers_cases.h"

namespace tw {
namespace {

using namespace testing::random_numbers;

using testing::RegionHas;

TEST(DigitFont, GlyphsOfAllTenDigits) {
  for (int d = 0; d <= 9; ++d)
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(DigitFont.Lit(d, r, c), kGlyphs[d][r][c] == '1') << d << " row " << r << " column " << c;
}

TEST(DigitFont, RowPatternsAreTheBitsOfTheirNumberPlusOne) {
  // The left column is the highest bit: pattern 2 stands for 3, which is "011". No pattern is
  // blank, since the bits start from 1.
  const char* const patterns[7] = {"001", "010", "011", "100", "101", "110", "111"};
  for (int p = 0; p < 7; ++p)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(DigitFont.RowPatterns[p][c], patterns[p][c] == '1') << p;
  // Each entry is an index into the row patterns, so 7 or more would point past the last of them.
  for (const auto& rows : DigitFont.DigitRows)
    for (auto p : rows) EXPECT_LT(p, 7);
}

// --- painting ---

QImage Painted(const RandomSet& set, QImage img = NewSurface()) {
  // The image comes in by value, so a test can hand over an earlier picture to paint on, or omit
  // it for a blank one.
  RasterCanvas dc(img);
  PaintRandomNumbers(dc, set);
  return img;
}

TEST(RandomNumbersPaint, BoxesBordersAndDigits) {
  // 7 is the only number below 10 and so the one that checks the blank tens position.
  const RandomSet set = {7, 12, 29, 33, 40, 49};
  const QImage img = Painted(set);
  const Color borders[] = {Yellow, Green, Cyan, Magenta, Red, Blue};
  ExpectNumbers(img, set);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    // Boxes are 122 wide but only 100 apart; alternating between two heights keeps them from
    // colliding. Box 1 starts at 108, 208.
    const int left = 100 * k + 8, top = BoxTop(k) + 10, right = 100 * k + 130, bottom = BoxTop(k) + 180;
    // A 5-pixel border centred on the outline, LightGrey inside.
    for (Point p : {Point{left, top + 60}, Point{left + 2, top + 60}, Point{right - 1, top + 60}, Point{left + 60, top},
                    Point{left + 60, bottom - 1}, Point{left + 60, bottom + 1}})
      EXPECT_EQ(PixelOf(img, p.x, p.y), borders[k]) << p.x << "," << p.y;
    // The first point lies just inside the left border, the second just below the bottom one.
    EXPECT_EQ(PixelOf(img, left + 3, top + 60), LightGrey);
    EXPECT_EQ(PixelOf(img, left + 60, bottom + 3), LightGrey);
  }
  // A digit block is 10 by 20 pixels, row blocks overlapping by one.
  const Point c = CellCentre(0, 1, 0, 1);  // units 7, top row: lit
  // The centre is at 91, 38, so the block runs from column 87 to 96 and starts at row 28, with row
  // 27 clear.
  EXPECT_EQ(PixelOf(img, c.x - 4, c.y), Blue);
  EXPECT_EQ(PixelOf(img, c.x + 5, c.y), Blue);
  EXPECT_EQ(PixelOf(img, c.x, c.y - 10), Blue);
  EXPECT_EQ(PixelOf(img, c.x, c.y - 11), LightGrey);
  // The magenta frame round the client area.
  EXPECT_EQ(PixelOf(img, 0, 200), Magenta);
  EXPECT_EQ(PixelOf(img, 637, 200), Magenta);
  EXPECT_EQ(PixelOf(img, 300, 439), Magenta);
  EXPECT_EQ(PixelOf(img, 3, 200), LightGrey);
}

TEST(RandomNumbersPaint, ANewSetWipesTheOldDigits) {
  const RandomSet first = {8, 18, 28, 38, 48, 49};
  // All six are below 10, so the tens digits the first set left in boxes 1 to 5 must vanish
  // entirely.
  const RandomSet second = {1, 2, 3, 4, 5, 6};
  const QImage over = Painted(second, Painted(first));
  ExpectNumbers(over, second);
}

}  // namespace
}  // namespace tw
