// Patterns: row picks, texts and the grid of marks, as computed, as painted and
// through the window with real clicks.
#include "analyses/patterns.h"

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "support/shared_values.h"
#include "patterns_cases.h"

namespace tw {
namespace {

using namespace testing::patterns;

using testing::RegionHas;
using testing::SameInside;
using testing::ShowsText;

// Covers the whole client area, so the repaint comparison below takes in the frame, ticks and
// texts as well as the marks.
constexpr Rect kWhole{0, 0, kClientWidth, kClientHeight};

// Starts from a blank surface and paints the fixed parts before those that depend on mode and
// number. The tests use the result both as an earlier picture to paint over and as the picture to
// expect. `bonusMode` is 6 or 7, the count of a draw's numbers that get marks.
QImage Painted(int bonusMode, int tested) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintPatternsFixed(dc);
  PaintPatternsState(dc, Embedded(), testing::BonusCount(bonusMode), tested);
  return img;
}

// --- picks and texts ---

TEST(PatternsPick, OnlyGridRowsPickAndEachRowIncludesTheBlankRowAboveIt) {
  struct Case {
    int y;
    int number;  // 0: ignored
  };
  // Number n owns y from 7n + 17 to 7n + 23, so the cases sit on both sides of the edges: 30 is
  // the last row of 1 and 31 the first of 2. Rows 23 and 367 lie just outside the grid.
  for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{23, 0}, Case{24, 1}, Case{30, 1}, Case{31, 2}, Case{37, 2},
                        Case{38, 3}, Case{359, 48}, Case{360, 49}, Case{366, 49}, Case{367, 0}, Case{439, 0}}) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(PatternsAcceptsPick(c.y), c.number != 0);
    // The number is asked for only where the pick is accepted; nothing is required of it for other
    // rows.
    if (c.number != 0) {
      EXPECT_EQ(PatternsPickedNumber(c.y), c.number);
    }
  }
}

TEST(PatternsPick, EveryNumberOwnsSevenRowsInTurn) {
  // Counted from the top of the grid: rows 24..30 are number 1's, each next seven the next number's.
  int number = 0, rows = 0;
  // Both limits are exclusive: the first row tried is one below the top limit, and the bottom
  // limit itself is never tried.
  for (int y = kPatternsPickTop + 1; y < kPatternsPickBottom; ++y) {
    ASSERT_TRUE(PatternsAcceptsPick(y)) << y;
    // The number moves on before the comparison, at rows 0, 7, 14 and so on, so the very first row
    // is already expected to give 1.
    if (rows % 7 == 0) ++number;
    ++rows;
    ASSERT_EQ(PatternsPickedNumber(y), number) << y;
  }
  EXPECT_EQ(number, 49);
  EXPECT_EQ(rows, 7 * 49);
}

TEST(PatternsTexts, IndicatedNumberInThreeCharactersAndBonusTexts) {
  for (const auto& [n, text] : std::vector<std::pair<int, std::string>>{
           {1, " 1 "}, {7, " 7 "}, {9, " 9 "}, {10, "10 "}, {12, "12 "}, {49, "49 "}}) {
    EXPECT_EQ(IndicatedNumberText(n), text);
  }
  // The comparison is exact: "Included " ends in a blank and "Excluded" does not.
  EXPECT_EQ(BonusModeText(BonusMode::Included), "Included ");
  EXPECT_EQ(BonusModeText(BonusMode::Excluded), "Excluded");
}

TEST(PatternsTexts, MarkColours) {
  struct Case {
    int k, number, bonusMode, tested;
    Color colour;
  };
  // k is the place in the draw, 7 being the bonus. With a bonus count of 6, place 7 turns
  // LightGrey even when its number is the indicated one, so the mode is decided before the yellow
  // highlight.
  for (const Case& c :
       {Case{1, 5, 7, 5, Yellow}, Case{6, 5, 7, 9, Purple}, Case{7, 5, 7, 5, Yellow}, Case{7, 9, 7, 5, Purple},
        Case{7, 5, 6, 5, LightGrey}, Case{7, 9, 6, 5, LightGrey}, Case{6, 5, 6, 5, Yellow}}) {
    SCOPED_TRACE(::testing::Message() << c.k << " " << c.number << " " << c.bonusMode << " " << c.tested);
    EXPECT_EQ(PatternsMarkColour(c.k, c.number, testing::BonusCount(c.bonusMode), c.tested), c.colour);
  }
}

// --- the picture ---

TEST(PatternsPaint, EveryDrawsMarksInItsColumnWithTheIndicatedNumberYellow) {
  // 41 is the bonus of the newest draw: highlighted there only while bonus numbers count.
  const int tested = Embedded().RecentDraws(208)[7];
  // The last check of the loop relies on this number being the newest draw's bonus; with other
  // data it would prove nothing.
  ASSERT_EQ(tested, 41);
  for (int bonusMode : {7, 6}) {
    SCOPED_TRACE(bonusMode);
    // Drawn over the other mode's picture, as the bonus buttons do.
    QImage img = Painted(bonusMode == 7 ? 6 : 7, tested);
    RasterCanvas dc(img);
    // Only the changeable part is painted again, so it must itself wipe the bonus marks left from
    // mode 7.
    PaintPatternsState(dc, Embedded(), testing::BonusCount(bonusMode), tested);

    int yellow = 0;
    for (int i = 1; i <= 208; ++i) {
      const DrawRecord& r = Embedded().RecentDraws(i);
      // Draw 1 is the oldest, at x = 8, and draw 208 the newest, at x = 629.
      const int x = 3 * i + 5;
      int marks = 0;
      for (int n = 1; n <= 49; ++n) {
        const Color want = ExpectedMark(r, n, bonusMode, tested);
        // A mark fills six rows and leaves the row above it blank: for 41 that is 305 to 310, with
        // 304 blank.
        for (int y = 7 * n + 18; y <= 7 * n + 23; ++y) ASSERT_EQ(PixelOf(img, x, y), want) << i << " " << n << " " << y;
        ASSERT_EQ(PixelOf(img, x, 7 * n + 17), LightGrey) << i << " " << n;
        ASSERT_EQ(PixelOf(img, x + 1, 7 * n + 20), LightGrey) << i << " " << n;
        if (want != LightGrey) ++marks;
        if (want == Yellow) ++yellow;
      }
      // The mode doubles as the expected count, seven marks with the bonus and six without.
      ASSERT_EQ(marks, bonusMode) << i;
    }
    // Guards against passing without the indicated number ever being met, in either mode.
    EXPECT_GT(yellow, 0);
    EXPECT_EQ(PixelOf(img, 3 * 208 + 5, 7 * 41 + 20), bonusMode == 7 ? Yellow : LightGrey);
  }
}

TEST(PatternsPaint, TicksUnderEveryColumnAndTheFixedTexts) {
  const QImage img = Painted(7, 7);
  for (int i = 1; i <= 208; ++i) {
    const int x = 3 * i + 5;
    EXPECT_EQ(PixelOf(img, x, 369), Maroon) << i;
    EXPECT_EQ(PixelOf(img, x, 374), Maroon) << i;
    EXPECT_EQ(PixelOf(img, x, 375), LightGrey) << i;  // the tick's end point stays blank
    EXPECT_EQ(PixelOf(img, x, 368), LightGrey) << i;
    EXPECT_EQ(PixelOf(img, x + 1, 371), LightGrey) << i;
  }
  EXPECT_TRUE(ShowsText(img, 7, 376, "<-Two Years Ago", Navy));
  EXPECT_TRUE(ShowsText(img, 569, 376, "Present->", Navy));
  EXPECT_TRUE(ShowsText(img, 235, 5, "Bonus Numbers:", Navy));
  EXPECT_TRUE(ShowsText(img, 260, 376, "Two Year Draws", Blue));
  EXPECT_TRUE(ShowsText(img, 480, 5, "Indicated Number:", Maroon));
  EXPECT_TRUE(ShowsText(img, 350, 5, "Included ", Blue));
  EXPECT_TRUE(ShowsText(img, 604, 5, " 7 ", Yellow));
  // The frame's left side ends at column 2, as column 3 is checked to be background below.
  for (Point p : {Point{0, 200}, Point{2, 200}, Point{635, 200}, Point{637, 439 - 2}, Point{300, 0}, Point{300, 437}})
    EXPECT_EQ(PixelOf(img, p.x, p.y), Violet) << p.x << "," << p.y;
  EXPECT_EQ(PixelOf(img, 3, 200), LightGrey);
}

TEST(PatternsPaint, RefreshOverAnyEarlierPictureLeavesNoTrace) {
  struct Case {
    int bonusBefore, testedBefore, bonusAfter, testedAfter;
  };
  // The first two cases change only the mode, the others only the number. Going from 12 to 7 or 49
  // to 1 also shows that a one-digit text covers a two-digit one completely.
  for (const Case& c :
       {Case{7, 12, 6, 12}, Case{6, 12, 7, 12}, Case{7, 12, 7, 7}, Case{6, 7, 6, 49}, Case{7, 49, 7, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.bonusBefore << "/" << c.testedBefore << " -> " << c.bonusAfter << "/"
                                      << c.testedAfter);
    QImage img = Painted(c.bonusBefore, c.testedBefore);
    RasterCanvas dc(img);
    PaintPatternsState(dc, Embedded(), testing::BonusCount(c.bonusAfter), c.testedAfter);
    EXPECT_TRUE(SameInside(img, Painted(c.bonusAfter, c.testedAfter), kWhole));
  }
}

}  // namespace
}  // namespace tw
