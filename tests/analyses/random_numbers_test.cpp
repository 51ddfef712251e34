// Random number generator screen: the digit font, the sort and the six boxes.
#include "analyses/random_numbers_window.h"

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"

namespace tw {
namespace {

using testing::RegionHas;

// The glyphs as rows of lit (1) and dark (0) cells, left column first.
const char* const kGlyphs[10][7] = {
    {"111", "101", "101", "101", "101", "101", "111"}, {"010", "010", "010", "010", "010", "010", "010"},
    {"111", "101", "001", "010", "100", "100", "111"}, {"111", "101", "001", "011", "001", "101", "111"},
    {"100", "101", "101", "111", "001", "001", "001"}, {"111", "100", "100", "111", "001", "101", "111"},
    {"111", "101", "100", "100", "111", "101", "111"}, {"111", "001", "001", "010", "010", "100", "100"},
    {"111", "101", "111", "010", "111", "101", "111"}, {"111", "101", "111", "001", "001", "101", "111"},
};

TEST(DigitFont, GlyphsOfAllTenDigits) {
  for (int d = 0; d <= 9; ++d)
    for (int r = 0; r < 7; ++r)
      for (int c = 0; c < 3; ++c)
        EXPECT_EQ(DigitFont.Lit(d, r, c), kGlyphs[d][r][c] == '1') << d << " row " << r << " column " << c;
}

TEST(DigitFont, RowPatternsAreTheBitsOfTheirNumberPlusOne) {
  const char* const patterns[7] = {"001", "010", "011", "100", "101", "110", "111"};
  for (int p = 0; p < 7; ++p)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(DigitFont.RowPatterns[p][c], patterns[p][c] == '1') << p;
  for (const auto& rows : DigitFont.DigitRows)
    for (auto p : rows) EXPECT_LT(p, 7);
}

TEST(SortRandomSet, AscendingInPlace) {
  const RandomSet cases[][2] = {
      {{49, 1, 25, 7, 40, 13}, {1, 7, 13, 25, 40, 49}},
      {{6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
      {{30, 10, 20, 49, 48, 47}, {10, 20, 30, 47, 48, 49}},
  };
  for (const auto& c : cases) {
    RandomSet s = c[0];
    SortRandomSet(s);
    EXPECT_EQ(s, c[1]);
  }
}

// --- painting ---

QImage Painted(const RandomSet& set, QImage img = NewSurface()) {
  RasterCanvas dc(img);
  PaintRandomNumbers(dc, set);
  return img;
}

int BoxTop(int k) { return k % 2 == 0 ? 0 : 198; }
// The cells of a digit position in box k (tens: 0, units: 1).
Rect DigitArea(int k, int position) {
  const int left = 100 * k + (position == 0 ? 34 : 77);
  return Rect{left, BoxTop(k) + 28, left + 30, BoxTop(k) + 162};
}
// The centre pixel of glyph cell (r, c) of a digit position.
Point CellCentre(int k, int position, int r, int c) {
  return Point{100 * k + 10 * c + (position == 0 ? 37 : 80) + 1, 19 * r + 38 + BoxTop(k)};
}

void ExpectGlyph(const QImage& img, int k, int position, int digit, Color colour) {
  for (int r = 0; r < 7; ++r)
    for (int c = 0; c < 3; ++c) {
      const Point p = CellCentre(k, position, r, c);
      const bool lit = kGlyphs[digit][r][c] == '1';
      EXPECT_EQ(PixelOf(img, p.x, p.y), lit ? colour : LightGrey)
          << "box " << k << " position " << position << " row " << r << " column " << c;
    }
}

const Color kDigitColours[] = {Blue, Orange, Magenta, Yellow, Green, Red};

// The six numbers of `set` as the boxes show them: a blank tens position below 10, and
// nothing of a box's digit colour outside its two positions.
void ExpectNumbers(const QImage& img, const RandomSet& set) {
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

TEST(RandomNumbersPaint, BoxesBordersAndDigits) {
  const RandomSet set = {7, 12, 29, 33, 40, 49};
  const QImage img = Painted(set);
  const Color borders[] = {Yellow, Green, Cyan, Magenta, Red, Blue};
  ExpectNumbers(img, set);
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const int left = 100 * k + 8, top = BoxTop(k) + 10, right = 100 * k + 130, bottom = BoxTop(k) + 180;
    // A 5-pixel border centred on the outline, LightGrey inside.
    for (Point p : {Point{left, top + 60}, Point{left + 2, top + 60}, Point{right - 1, top + 60},
                    Point{left + 60, top}, Point{left + 60, bottom - 1}, Point{left + 60, bottom + 1}})
      EXPECT_EQ(PixelOf(img, p.x, p.y), borders[k]) << p.x << "," << p.y;
    EXPECT_EQ(PixelOf(img, left + 3, top + 60), LightGrey);
    EXPECT_EQ(PixelOf(img, left + 60, bottom + 3), LightGrey);
  }
  // A digit block is 10 by 20 pixels, row blocks overlapping by one.
  const Point c = CellCentre(0, 1, 0, 1);  // units 7, top row: lit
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
  const RandomSet second = {1, 2, 3, 4, 5, 6};
  const QImage over = Painted(second, Painted(first));
  ExpectNumbers(over, second);
}

// --- the window ---

TEST(RandomNumbersWindow, ShowsTheSetSortedAndGeneratesANewOne) {
  testing::AppFixture f;
  RandomSet expected = f.state.randomSet;
  SortRandomSet(expected);
  ASSERT_TRUE(f.Press(cmd::OpenRandomGenerator));
  AnalyzerWindow& w = f.Top();
  ASSERT_EQ(w.OwnState(), 10);
  EXPECT_EQ(f.state.randomSet, expected);
  ExpectNumbers(w.Surface(), expected);

  f.state.clock = [] { return TimeOfDay{9, 8, 7, 6}; };
  RandomSet next;
  NewRandomSet(next, TimeOfDay{9, 8, 7, 6});
  SortRandomSet(next);
  ASSERT_NE(next, expected);
  testing::ExpectChartAreaRepaint(
      w, [&] { ASSERT_TRUE(w.ClickButton(cmd::NewRandomNumbers)); }, [&] { f.Settle(); },
      Point{110, 100});  // inside the first box: the gaps between boxes are not painted
  ExpectNumbers(w.Surface(), next);
  EXPECT_EQ(f.state.randomSet, next);
}

}  // namespace
}  // namespace tw
