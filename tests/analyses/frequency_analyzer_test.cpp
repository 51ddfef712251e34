// Frequency analyzer: counts, scale and bars from the draws, as computed and as painted.
#include "analyses/frequency_analyzer.h"

#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "draw/pixel_check.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::RegionHas;
using testing::ShowsText;

int Sum(const NumberCounts& c) { return std::accumulate(c.begin() + 1, c.end(), 0); }

struct EmbeddedCase {
  int period;
  int bonusMode;
  int minCount, maxCount, barScale, labelStep;
  int draws;
};

std::string NameOf(const EmbeddedCase& c) {
  return "Period" + std::to_string(c.period) + (c.bonusMode == 7 ? "WithBonus" : "WithoutBonus");
}
void PrintTo(const EmbeddedCase& c, std::ostream* os) { *os << NameOf(c); }

class FrequencyEmbedded : public ::testing::TestWithParam<EmbeddedCase> {};

TEST_P(FrequencyEmbedded, RangeScaleAndTotals) {
  static const DrawStore store = EmbeddedStore();
  const EmbeddedCase& c = GetParam();
  const FrequencyAnalysis m =
      ComputeFrequencyAnalysis(store, testing::PeriodNumber(c.period), testing::BonusCount(c.bonusMode));
  EXPECT_EQ(m.chart.minCount, c.minCount);
  EXPECT_EQ(m.chart.maxCount, c.maxCount);
  EXPECT_EQ(m.chart.barScale, c.barScale);
  EXPECT_EQ(m.chart.labelStep, c.labelStep);
  // Every draw of the period adds one count per number looked at.
  EXPECT_EQ(Sum(m.chart.counts), c.draws * c.bonusMode);
  EXPECT_EQ(m.chart.counts[0], 0);
}

INSTANTIATE_TEST_SUITE_P(AllPeriodsBothModes, FrequencyEmbedded,
                         ::testing::Values(EmbeddedCase{1, 7, 18, 40, 15, 2, 208},
                                           EmbeddedCase{2, 7, 9, 24, 22, 1, 104}, EmbeddedCase{3, 7, 3, 14, 30, 1, 52},
                                           EmbeddedCase{4, 7, 1, 8, 47, 1, 26}, EmbeddedCase{5, 7, 0, 5, 66, 1, 12},
                                           EmbeddedCase{1, 6, 16, 34, 18, 1, 208},
                                           EmbeddedCase{2, 6, 7, 19, 27, 1, 104}, EmbeddedCase{3, 6, 3, 12, 36, 1, 52},
                                           EmbeddedCase{4, 6, 1, 7, 55, 1, 26}, EmbeddedCase{5, 6, 0, 5, 66, 1, 12}),
                         [](const auto& tested) { return NameOf(tested.param); });

TEST(FrequencyHitCount, KnownTotalsOfTheEmbeddedHistory) {
  const DrawStore store = EmbeddedStore();
  EXPECT_EQ(Sum(FrequencyHitCount(store, TimePeriod::PastSixWeeks, BonusMode::Included)), 84);
  EXPECT_EQ(Sum(FrequencyHitCount(store, TimePeriod::PastTwoYears, BonusMode::Excluded)), 1248);
}

TEST(FrequencyHitCount, BonusCountsOnlyWhenIncludedAndOnlyThePeriodsDraws) {
  // Number 9 is a bonus number in the newest draw, a regular one in the draw
  // before, and appears in none of the older draws.
  const DrawStore store =
      testing::StoreEndingWith({testing::Rec(9, 20, 21, 22, 23, 24, 30), testing::Rec(1, 2, 3, 4, 5, 6, 9)},
                               testing::Rec(10, 11, 12, 13, 14, 15, 16));
  EXPECT_EQ(FrequencyHitCount(store, TimePeriod::PastSixWeeks, BonusMode::Included)[9], 2);
  EXPECT_EQ(FrequencyHitCount(store, TimePeriod::PastSixWeeks, BonusMode::Excluded)[9], 1);
  EXPECT_EQ(FrequencyHitCount(store, TimePeriod::PastSixWeeks, BonusMode::Included)[10],
            10);  // the 10 fillers among the last 12
  EXPECT_EQ(FrequencyHitCount(store, TimePeriod::PastTwoYears, BonusMode::Included)[16], 206);
  // A period without draws, and values no menu offers, count nothing.
  for (int period : {6, 0, -1, 7, 300})
    EXPECT_EQ(Sum(FrequencyHitCount(store, testing::PeriodNumber(period), BonusMode::Included)), 0) << period;
}

// --- painting ---

QImage Painted(const FrequencyAnalysis& m) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintFrequencyAnalysis(dc, m);
  return img;
}

FrequencyAnalysis ChartOf(const NumberCounts& counts, int period = 1, int bonus = 7) {
  FrequencyAnalysis m;
  m.chart = ScaleCounts(counts, 0, kFrequencyBarHeight);
  m.timePeriod = testing::PeriodNumber(period);
  m.bonusMode = testing::BonusCount(bonus);
  return m;
}

TEST(FrequencyPaint, BarsReachTheirTopsWithGuidesAndStubsForTheSmallestCount) {
  const DrawStore store = EmbeddedStore();
  const FrequencyAnalysis m = ComputeFrequencyAnalysis(store, TimePeriod::PastTwoYears, BonusMode::Included);
  const QImage img = Painted(m);
  for (int n = 1; n <= 49; ++n) {
    const int x = 12 * n + 39;
    const int count = m.chart.counts[static_cast<std::size_t>(n)];
    const int top = 355 - (count - m.chart.minCount) * m.chart.barScale;
    SCOPED_TRACE(n);
    // The bar's base row is 355; the x axis keeps row 356.
    EXPECT_EQ(PixelOf(img, x, 356), DarkGreen);
    if (count == m.chart.minCount) {
      EXPECT_EQ(testing::RowsOf(img, x, Purple), "355..355");  // a stub
      // No guide: the base row keeps the x axis colour all the way to the bar.
      EXPECT_FALSE(RegionHas(img, Rect{41, 356, x - 1, 357}, Magenta));
    } else {
      const std::string rows = std::to_string(top + 1) + "..355";
      for (int dx : {-1, 0, 1}) EXPECT_EQ(testing::RowsOf(img, x + dx, Purple), rows) << dx;
      EXPECT_EQ(PixelOf(img, x, top - 1), LightGrey);
      // The guide starts with a dot on the y axis side; bar 1 stands first at x 50.
      EXPECT_EQ(PixelOf(img, 43, top), Magenta);
      EXPECT_EQ(PixelOf(img, 44, top), LightGrey);
    }
  }
}

TEST(FrequencyPaint, AllEqualCountsDrawOnlyStubsAndOneScaleStep) {
  NumberCounts counts{};
  for (int n = 1; n <= 49; ++n) counts[static_cast<std::size_t>(n)] = 5;
  const FrequencyAnalysis m = ChartOf(counts);
  ASSERT_GT(m.chart.barScale, 0);
  const QImage img = Painted(m);
  for (int n = 1; n <= 49; ++n) {
    EXPECT_EQ(PixelOf(img, 12 * n + 39, 355), Purple) << n;
    EXPECT_EQ(PixelOf(img, 12 * n + 39, 340), LightGrey) << n;
  }
  EXPECT_FALSE(RegionHas(img, Rect{41, 3, 637, 394}, Magenta));
  EXPECT_TRUE(ShowsText(img, 8, 350, "  5", Navy));
  EXPECT_TRUE(ShowsText(img, 8, 347 - m.chart.barScale, "  6", Navy));
}

// The smallest count, 5, is no multiple of the label step 3: the labels name the
// counts 6, 9, ... 45 at their own heights, not the steps 3, 6, ... above the base.
TEST(FrequencyPaint, RangeOfFortyTicksEveryEightPixelsAndLabelsMultiplesOfThree) {
  NumberCounts counts{};
  for (int n = 1; n <= 49; ++n) counts[static_cast<std::size_t>(n)] = 5;
  counts[20] = 45;
  const FrequencyAnalysis m = ChartOf(counts);
  ASSERT_EQ(m.chart.barScale, 8);
  ASSERT_EQ(m.chart.labelStep, 3);
  const QImage img = Painted(m);
  for (int k = 1; k <= 41; ++k) {
    const int y = 355 - 8 * k;
    const bool labelled = (5 + k) % 3 == 0;
    SCOPED_TRACE(k);
    EXPECT_EQ(PixelOf(img, 37, y), Purple);
    EXPECT_EQ(PixelOf(img, 35, y) == Purple, labelled);
  }
  EXPECT_EQ(PixelOf(img, 37, 355 - 8 * 42), LightGrey);  // 336 pixels up: past the scale
  const char* const labels[] = {"  6", "  9", " 12", " 15", " 18", " 21", " 24",
                                " 27", " 30", " 33", " 36", " 39", " 42", " 45"};
  for (int i = 0; i < 14; ++i) {
    const int k = 3 * i + 1;  // 6 stands one step up
    // The base label overlaps the bottom of the lowest label's cells.
    EXPECT_TRUE(ShowsText(img, 8, 347 - 8 * k, labels[i], Navy, i == 0 ? 11 : 0)) << labels[i];
  }
  // No label for 7: its cells, where the labels of 6 and 9 leave them free, stay blank.
  EXPECT_FALSE(RegionHas(img, Rect{8, 347 - 16, 34, 347 - 8}, Navy));
  EXPECT_TRUE(ShowsText(img, 8, 350, "  5", Navy));
}

// The embedded draws: every period's title, the bonus setting and the smallest count,
// which stands at the base of the scale.
TEST(FrequencyPaint, HeadingTextsAndNumberLabels) {
  const DrawStore store = EmbeddedStore();
  struct Case {
    int period, bonus;
    const char *title, *bonusText, *minCount;
  };
  const Case cases[] = {{1, 7, "Past 2 Years (208 Draws)", "Included", " 18"},
                        {2, 6, "Past Year (104 Draws)", "Excluded", "  7"},
                        {3, 7, "Past 6 Months (52 Draws)", "Included", "  3"},
                        {4, 6, "Past 3 Months (26 Draws)", "Excluded", "  1"},
                        {5, 7, "Past 6 Weeks (12 Draws)", "Included", "  0"}};
  for (const Case& c : cases) {
    const QImage img =
        Painted(ComputeFrequencyAnalysis(store, testing::PeriodNumber(c.period), testing::BonusCount(c.bonus)));
    SCOPED_TRACE(c.period);
    EXPECT_TRUE(ShowsText(img, 150, 5, "Bonus Numbers:", Navy));
    EXPECT_TRUE(ShowsText(img, 265, 5, c.bonusText, Blue));
    EXPECT_TRUE(ShowsText(img, 450, 5, c.title, Maroon));
    EXPECT_TRUE(ShowsText(img, 8, 350, c.minCount, Navy));
  }
  const QImage img = Painted(ComputeFrequencyAnalysis(store, TimePeriod::PastTwoYears, BonusMode::Included));
  for (int n = 1; n <= 49; ++n) EXPECT_TRUE(testing::ShowsNumberLabel(img, n, Yellow)) << n;
  // The labels of the two-year scale: barScale 15 from 18, every even count.
  for (int count = 20; count <= 40; count += 2)
    EXPECT_TRUE(ShowsText(img, 8, 347 - 15 * (count - 18), " " + std::to_string(count), Navy)) << count;
  // The axes.
  EXPECT_EQ(PixelOf(img, 40, 200), DarkGreen);
  EXPECT_EQ(PixelOf(img, 300, 358), DarkGreen);
  EXPECT_EQ(PixelOf(img, 1, 200), Red);
}

// Each heading text ends before the next one; scale labels stay left of the ticks,
// number labels inside their columns.
TEST(FrequencyPaint, TextsFitBeforeTheirNeighbours) {
  struct Fit {
    int x;
    const char* text;
    int endBefore;
  };
  const Fit fits[] = {{150, "Bonus Numbers:", 265},
                      {265, "Included", 450},
                      {265, "Excluded", 450},
                      {450, "Past 2 Years (208 Draws)", 635},
                      {450, "Past 6 Months (52 Draws)", 635},
                      {450, "Past 3 Months (26 Draws)", 635},
                      {8, "208", 35},
                      {12 * 49 + 35, "9", 12 * 50 + 35}};
  for (const Fit& f : fits) EXPECT_LE(testing::TextCells(f.x, 0, f.text).right, f.endBefore) << "'" << f.text << "'";
}

}  // namespace
}  // namespace tw
