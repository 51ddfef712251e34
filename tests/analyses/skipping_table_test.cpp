// Skipping habit table: skip counts over the full history, the table as painted,
// and the window's immediate redraws.
#include "analyses/skipping_table.h"

#include <map>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "support/shared_values.h"
#include "skipping_table_cases.h"

namespace tw {
namespace {

using namespace testing::skipping;

using testing::Rec;
using testing::RegionHas;
using testing::SameInside;
using testing::ShowsText;

constexpr Rect kWhole{0, 0, kClientWidth, kClientHeight};

// Built on the first call and then shared by the tests, which can only read it.
const DrawStore& Embedded() {
  static const DrawStore store = EmbeddedStore();
  return store;
}

// Leaves out the zero cells so that a table compares directly with a short list of expected
// counts. Map equality works both ways: a stray count in an unlisted cell fails as surely as a
// missing one.
Counts NonZero(const SkippingTable& t) {
  Counts out;
  for (int s = 0; s < kSkipCells; ++s)
    if (t.SkipCount[static_cast<std::size_t>(s)] != 0) out[s] = t.SkipCount[static_cast<std::size_t>(s)];
  return out;
}

int Total(const SkippingTable& t) { return std::accumulate(t.SkipCount.begin(), t.SkipCount.end(), 0); }

// The fixed parts go first and the state on top, on a fresh surface. The refresh test uses this
// picture as its reference.
QImage Painted(const SkippingTable& t) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintSkippingFixed(dc);
  PaintSkippingState(dc, t);
  return img;
}

// --- counts on the embedded history ---

class SkippingEmbedded : public ::testing::TestWithParam<EmbeddedCase> {};

// 512 is the index of the newest of the 513 embedded draws. It stays the same whatever the period,
// which limits the skips counted and not the scan.
TEST_P(SkippingEmbedded, Counts) {
  const EmbeddedCase& c = GetParam();
  const SkippingTable t =
      ComputeSkippingTable(Embedded(), c.number, testing::BonusCount(c.bonusMode), testing::PeriodNumber(c.period));
  EXPECT_EQ(t.SkipScanEnd, 512);
  EXPECT_EQ(NonZero(t), c.counts);
}

INSTANTIATE_TEST_SUITE_P(KnownNumbers, SkippingEmbedded, ::testing::ValuesIn(kKnown),
                         [](const auto& tested) { return NameOf(tested.param); });

// The length is 512 for 513 draws because day one itself is left out of the period.
TEST(SkippingEmbedded, SinceDayOneCountsEveryAppearanceButDayOne) {
  const SkippingTable t = ComputeSkippingTable(Embedded(), 1, BonusMode::Included, TimePeriod::SinceDayOne);
  EXPECT_EQ(t.PeriodLength, 512);
  EXPECT_EQ(Total(t), 76);
  EXPECT_EQ(t.SkipCount[0], 13);
}

// Periods 1 to 5 have fixed lengths, while 6 gives back the draw count passed in, here 700. The
// values 0 and 7 lie just outside the valid range and give 0.
TEST(SkippingPeriod, LengthsOfThePeriods) {
  for (const auto& [period, n] :
       std::vector<std::pair<int, int>>{{1, 208}, {2, 104}, {3, 52}, {4, 26}, {5, 12}, {6, 700}, {0, 0}, {7, 0}})
    EXPECT_EQ(SkipPeriodLength(testing::PeriodNumber(period), 700), n) << period;
}

// --- counts on small histories (number 40 where the case says, never elsewhere) ---

DrawStore WithFortyAt(int total, const std::vector<int>& indices, bool asBonus = false) {
  // The filler draws hold only 1 to 7, so 40 appears at the listed indices alone. Each index must
  // be from 0 to total - 1, as the writes below are unchecked.
  std::vector<DrawRecord> h(static_cast<std::size_t>(total), Rec(1, 2, 3, 4, 5, 6, 7));
  for (int i : indices)
    h[static_cast<std::size_t>(i)] = asBonus ? Rec(1, 2, 3, 4, 5, 6, 40) : Rec(35, 36, 37, 38, 39, 40, 41);
  return DrawStore(std::move(h));
}

// Index 0 is day one and total - 1 the newest draw. With asBonus set, 40 is placed as the bonus
// number instead of among the six.
struct FixtureCase {
  // Becomes part of the test's name, so it must be unique in the list and hold only letters,
  // digits and underscores.
  const char* name;
  int total;
  std::vector<int> indices;
  bool asBonus;
  int bonusMode, period;
  Counts counts;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.name; }

class SkippingFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(SkippingFixture, Counts) {
  const FixtureCase& c = GetParam();
  // For 220 draws and period 5 the last 12 count, indices 208 to 219. With 40 at 190 and 215, the
  // draw at 215 closes a skip of 24 (191 to 214) and the open skip is 4 (216 to 219). The skip
  // closed at 190 falls before the period. When the newest draw holds 40, there is no open skip to
  // add.
  const SkippingTable t = ComputeSkippingTable(WithFortyAt(c.total, c.indices, c.asBonus), 40,
                                               testing::BonusCount(c.bonusMode), testing::PeriodNumber(c.period));
  EXPECT_EQ(t.SkipScanEnd, c.total - 1);
  EXPECT_EQ(NonZero(t), c.counts);
}

INSTANTIATE_TEST_SUITE_P(
    Small, SkippingFixture,
    ::testing::Values(
        // Never drawn: the open skip over every draw lands in the last cell, in every period.
        FixtureCase{"NeverDrawnPastTwoYears", 220, {}, false, 7, 1, {{99, 1}}},
        FixtureCase{"NeverDrawnSinceDayOne", 220, {}, false, 7, 6, {{99, 1}}},
        // A skip that began before the period is counted at its full length; the one
        // that closes before the period is not.
        FixtureCase{"SkipStartingBeforeThePeriod", 220, {190, 215}, false, 7, 5, {{24, 1}, {4, 1}}},
        FixtureCase{"LongSkipsGoToTheLastCell", 220, {190, 215}, false, 7, 1, {{99, 1}, {24, 1}, {4, 1}}},
        FixtureCase{"ConsecutiveDrawsSkipNothing", 220, {217, 218, 219}, false, 7, 5, {{99, 1}, {0, 2}}},
        FixtureCase{"NinetyEightStaysInItsCell", 220, {20, 119}, false, 7, 1, {{20, 1}, {98, 1}, {99, 1}}},
        // Day one closes a skip of 0, counted only when the period reaches back to it.
        FixtureCase{"DayOneInsideTwoYears", 208, {0, 2}, false, 7, 1, {{0, 1}, {1, 1}, {99, 1}}},
        FixtureCase{"DayOneNotCountedSinceDayOne", 208, {0, 2}, false, 7, 6, {{1, 1}, {99, 1}}},
        FixtureCase{"BonusCountsWhenIncluded", 220, {215}, true, 7, 5, {{99, 1}, {4, 1}}},
        FixtureCase{"BonusIgnoredWhenExcluded", 220, {215}, true, 6, 5, {{99, 1}}},
        // Draws added after the embedded ones are scanned up to the newest.
        FixtureCase{"DrawsBeyondTheEmbeddedOnes", 600, {595, 599}, false, 7, 5, {{99, 1}, {3, 1}}},
        FixtureCase{"OpenSkipUpToTheNewestDraw", 600, {590}, false, 7, 5, {{99, 1}, {9, 1}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// --- texts ---

// A history of its own is counted since its own first draw, written as people write dates.
TEST(SkippingTexts, AllDrawsSinceTheHistorysFirstDate) {
  // DrawDate takes the day before the month: 5, 6 is June 5.
  EXPECT_EQ(SkippingPeriodCaption(TimePeriod::SinceDayOne, DrawDate{"Saturday", 5, 6, 1982}),
            "  Draws since June 5, 1982");
  EXPECT_EQ(SkippingPeriodCaption(TimePeriod::SinceDayOne, DrawDate{"Sunday", 12, 11, 2023}),
            "  Draws since November 12, 2023");
}

TEST(SkippingTexts, NumberAndBonusWithTheirBlanks) {
  // One-digit numbers are padded in front to two characters, and the blanks behind are part of the
  // text, so trimming them fails here.
  EXPECT_EQ(SkippingNumberText(7), " 7  ");
  EXPECT_EQ(SkippingNumberText(41), "41  ");
  EXPECT_EQ(BonusModeText(BonusMode::Included), "Included ");
  EXPECT_EQ(BonusModeText(BonusMode::Excluded), "Excluded");
}

// --- the picture ---

// The cell of skip s: row s / 10, column s % 10.
TEST(SkippingPaint, CountsInTheirCellsAndBlankCellsForNoSkips) {
  const QImage img = Painted(ComputeSkippingTable(Embedded(), 1, BonusMode::Included, TimePeriod::PastTwoYears));
  // Entry 1 of kKnown is number 1 with the bonus over period 1, the same table as painted above.
  // Reordering that list would break this check.
  ExpectCells(img, kKnown[1].counts);
  EXPECT_TRUE(ShowsText(img, 610, 7, " 1", Yellow));
  EXPECT_TRUE(ShowsText(img, 350, 372, "Included ", Yellow));
  EXPECT_TRUE(ShowsText(img, 240, 7, "  Past 2 Years - 208 draws        ", Blue));
  // This strip holds the draw count under "Since Day One" and must stay empty for other periods.
  EXPECT_FALSE(RegionHas(img, Rect{200, 7, 240, 23}, Yellow));
}

TEST(SkippingPaint, GridHeadingsAndBorders) {
  const QImage img = Painted(ComputeSkippingTable(Embedded(), 1, BonusMode::Included, TimePeriod::PastTwoYears));
  for (int i = 0; i <= 9; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(ShowsText(img, 40 * i + 156, 40, std::to_string(i), Black));
    // For 0 the formulas below would land on row 62 and column 138, which belong to the Red
    // borders checked after the loop.
    if (i == 0) continue;
    EXPECT_TRUE(ShowsText(img, 111, 30 * i + 70, std::to_string(10 * i), Black));
    // Lines 2 wide: the extra pixel row or column on the top or left side.
    EXPECT_EQ(PixelOf(img, 300, 30 * i + 63), Blue);
    EXPECT_EQ(PixelOf(img, 300, 30 * i + 62), Blue);
    EXPECT_EQ(PixelOf(img, 40 * i + 139, 200), Blue);
    EXPECT_EQ(PixelOf(img, 40 * i + 138, 200), Blue);
  }
  EXPECT_EQ(PixelOf(img, 300, 66), LightGrey);
  EXPECT_EQ(PixelOf(img, 300, 32), Red);
  EXPECT_EQ(PixelOf(img, 300, 62), Red);
  EXPECT_EQ(PixelOf(img, 300, 363), Red);
  for (int x : {98, 138, 539}) EXPECT_EQ(PixelOf(img, x, 200), Red) << x;
  EXPECT_EQ(PixelOf(img, 1, 200), Red);
  EXPECT_EQ(PixelOf(img, 636, 200), Red);
  EXPECT_TRUE(ShowsText(img, 500, 7, "Tested Number:", Navy));
  EXPECT_TRUE(ShowsText(img, 235, 372, "Bonus Numbers:", Navy));
}

TEST(SkippingPaint, TestedNumberKeepsTheBorderWhole) {
  for (const auto& [number, text] : {std::pair{7, " 7"}, std::pair{49, "49"}}) {
    SCOPED_TRACE(number);
    const QImage img = Painted(ComputeSkippingTable(Embedded(), number, BonusMode::Included, TimePeriod::PastTwoYears));
    EXPECT_TRUE(ShowsText(img, 610, 7, text, Yellow));
    // The number's text starts at 610 and the Red border covers columns 635 to 637, so text
    // running too far right would cut into it. ASSERT stops at the first bad pixel instead of
    // reporting hundreds.
    for (int y = 0; y < kClientHeight; ++y)
      for (int x = 635; x <= 637; ++x) ASSERT_EQ(PixelOf(img, x, y), Red) << x << "," << y;
  }
}

TEST(SkippingPaint, DrawCountOnlySinceDayOne) {
  const QImage all = Painted(ComputeSkippingTable(Embedded(), 1, BonusMode::Included, TimePeriod::SinceDayOne));
  // The count shown includes day one, so it is one more than the period length of 512.
  EXPECT_TRUE(ShowsText(all, 200, 7, "513", Yellow));
  EXPECT_TRUE(ShowsText(all, 240, 7, "  Draws since January 29, 1992", Blue));
  // With more draws held, the count follows them.
  const QImage more =
      Painted(ComputeSkippingTable(WithFortyAt(600, {}), 1, BonusMode::Included, TimePeriod::SinceDayOne));
  EXPECT_TRUE(ShowsText(more, 200, 7, "600", Yellow));
}

TEST(SkippingPaint, RefreshOverAnyEarlierTableLeavesNoTrace) {
  struct Case {
    int number, bonus, period;
  };
  // Each table is painted over the one before, so the order matters. The steps go into and out of
  // "Since Day One", switch the bonus word, and change between one-digit and two-digit numbers.
  const std::vector<Case> sequence = {{1, 7, 6},  {1, 7, 5},  {1, 7, 6}, {1, 6, 2}, {9, 7, 6},
                                      {41, 6, 3}, {41, 7, 1}, {1, 7, 2}, {1, 7, 6}, {7, 6, 4}};
  QImage img = Painted(ComputeSkippingTable(Embedded(), sequence[0].number, testing::BonusCount(sequence[0].bonus),
                                            testing::PeriodNumber(sequence[0].period)));
  for (std::size_t i = 1; i < sequence.size(); ++i) {
    const Case& c = sequence[i];
    SCOPED_TRACE(::testing::Message() << c.number << " " << c.bonus << " " << c.period);
    const SkippingTable t =
        ComputeSkippingTable(Embedded(), c.number, testing::BonusCount(c.bonus), testing::PeriodNumber(c.period));
    // Only the state is repainted, on the surface the earlier steps left. Anything
    // PaintSkippingState fails to cover, such as an old count in a cell that is now blank, differs
    // from the fresh picture.
    RasterCanvas dc(img);
    PaintSkippingState(dc, t);
    EXPECT_TRUE(SameInside(img, Painted(t), kWhole));
  }
}

}  // namespace
}  // namespace tw
