// Conjunction analyzer: companion counts of the tested number, the click that picks
// it, and the chart as painted.
#include "analyses/conjunction_analyzer.h"

#include <numeric>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "support/shared_values.h"
#include "conjunction_analyzer_cases.h"

namespace tw {
namespace {

using namespace testing::conjunction;

using testing::Rec;
using testing::RegionHas;
using testing::ShowsText;

// Index n holds the count of number n, so index 0 belongs to no number and is left out.
int Sum(const NumberCounts& c) { return std::accumulate(c.begin() + 1, c.end(), 0); }

TEST(ConjunctionChart, EmbeddedHistoryNumberOne) {
  const DrawStore store = EmbeddedStore();
  const int drawn[] = {24, 12, 4, 2, 0};
  for (int period = 1; period <= 5; ++period)
    EXPECT_EQ(ComputeConjunctionChart(store, testing::PeriodNumber(period), BonusMode::Included, 1).DrawnCount,
              drawn[period - 1])
        << period;

  const ConjunctionChart m = ComputeConjunctionChart(store, TimePeriod::PastTwoYears, BonusMode::Included, 1);
  EXPECT_EQ(m.chart.minCount, 0);
  EXPECT_EQ(m.chart.maxCount, 6);
  // The counts run from 0 to 6, and 317 pixels divided by 6 give 52 whole pixels per count.
  EXPECT_EQ(m.chart.barScale, 52);
  EXPECT_EQ(m.chart.labelStep, 1);
  // Each of the 24 draws holds seven numbers with the bonus, so it adds six companions: 24 * 6 =
  // 144. The tested number is not its own companion.
  EXPECT_EQ(Sum(m.chart.counts), 144);
  EXPECT_EQ(m.chart.counts[1], 0);
}

// `bonus` is how many numbers of a draw count, 7 with the bonus number and 6 without, so a draw
// holding n adds six or five companions. ASSERT ends the test at the first mismatch instead of
// reporting up to 490.
TEST(ConjunctionChart, CompanionsAddUpToTheDrawnCountTimesTheOtherNumbers) {
  const DrawStore store = EmbeddedStore();
  for (int bonus : {7, 6})
    for (int period = 1; period <= 5; ++period)
      for (int n = 1; n <= 49; ++n) {
        const ConjunctionChart m =
            ComputeConjunctionChart(store, testing::PeriodNumber(period), testing::BonusCount(bonus), n);
        ASSERT_EQ(Sum(m.chart.counts), (bonus - 1) * m.DrawnCount) << bonus << " " << period << " " << n;
      }
}

// With all counts at 0 the range would be empty, so maxCount becomes 1 and the single step takes
// the whole height of 317 pixels, with no division by zero.
TEST(ConjunctionChart, NotDrawnInThePeriod) {
  const ConjunctionChart m = ComputeConjunctionChart(EmbeddedStore(), TimePeriod::PastSixWeeks, BonusMode::Included, 1);
  EXPECT_EQ(m.DrawnCount, 0);
  EXPECT_EQ(Sum(m.chart.counts), 0);
  EXPECT_EQ(m.chart.maxCount, 1);
  EXPECT_EQ(m.chart.minCount, 0);
  EXPECT_EQ(m.chart.barScale, 317);
  EXPECT_EQ(m.chart.labelStep, 1);
}

TEST(ConjunctionChart, BonusNumbersCountOnlyWhenIncluded) {
  // The six weeks cover 12 draws, so ten fillers are in the period too; as they lack 7, every
  // count comes from the two newest draws.
  const DrawRecord filler = Rec(10, 11, 12, 13, 14, 15, 16);
  // 7 is the bonus of the newest draw; in the draw before, 8 is the bonus beside a regular 7.
  const DrawStore store = testing::StoreEndingWith({Rec(1, 2, 3, 4, 5, 7, 8), Rec(20, 21, 22, 23, 24, 25, 7)}, filler);
  const ConjunctionChart with = ComputeConjunctionChart(store, TimePeriod::PastSixWeeks, BonusMode::Included, 7);
  // Without bonus numbers the newest draw no longer holds 7 and drops out whole, taking 20 with
  // it, while the one before still counts and loses only its 8.
  const ConjunctionChart without = ComputeConjunctionChart(store, TimePeriod::PastSixWeeks, BonusMode::Excluded, 7);
  EXPECT_EQ(with.DrawnCount, 2);
  EXPECT_EQ(without.DrawnCount, 1);
  EXPECT_EQ(with.chart.counts[8], 1);
  EXPECT_EQ(without.chart.counts[8], 0);
  EXPECT_EQ(with.chart.counts[20], 1);
  EXPECT_EQ(without.chart.counts[20], 0);
  EXPECT_EQ(without.chart.counts[1], 1);
  EXPECT_EQ(with.chart.counts[10], 0);  // fillers never hold 7
}

// If the 200 of number 30 took part, the range would be 197 and the scale one pixel per count.
// With it left out the range is 0, and the scale is the full height instead of a division by zero.
TEST(ConjunctionChart, TestedNumberTakesNoPartInTheScale) {
  NumberCounts counts{};
  for (int n = 1; n <= 49; ++n) counts[static_cast<std::size_t>(n)] = 3;
  counts[30] = 200;
  const CountChart c = ScaleCounts(counts, 30, kConjunctionBarHeight);
  // The 48 others are all equal: no failure, a positive scale and stubs only.
  EXPECT_EQ(c.minCount, 3);
  EXPECT_EQ(c.maxCount, 3);
  EXPECT_EQ(c.barScale, kConjunctionBarHeight);
  for (int n = 1; n <= 49; ++n) {
    if (n != 30) {
      EXPECT_EQ(c.barTop[static_cast<std::size_t>(n)], 356) << n;
    }
  }
}

// Columns are 12 pixels wide from x 45, so the number is (x - 45) / 12 + 1 in whole numbers: 56
// gives 1, 57 gives 2, 300 gives 22 and 632 gives 49.
TEST(ConjunctionClick, AcceptedAreaAndColumns) {
  for (const ClickCase& c : kClicks) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    EXPECT_EQ(IsConjunctionClick(c.x, c.y), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(TestedNumberFromClick(static_cast<std::int16_t>(c.x), 17), c.number);
    }
  }
  // With no click pending, the number passed in is returned unchanged.
  EXPECT_EQ(TestedNumberFromClick(kNoPendingClick, 17), 17);
}

// --- painting ---

QImage Painted(const ConjunctionChart& m) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintConjunctionChart(dc, m);
  return img;
}

TEST(ConjunctionPaint, TestedColumnStaysEmptyAndOthersReachTheirTops) {
  const ConjunctionChart m =
      ComputeConjunctionChart(EmbeddedStore(), TimePeriod::PastTwoYears, BonusMode::Included, 13);
  const QImage img = Painted(m);
  for (int n = 1; n <= 49; ++n) {
    const int x = 12 * n + 39;
    const int count = m.chart.counts[static_cast<std::size_t>(n)];
    SCOPED_TRACE(n);
    if (n == 13) {
      EXPECT_FALSE(RegionHas(img, Rect{x - 1, 30, x + 2, 356}, Navy));
      EXPECT_TRUE(testing::ShowsNumberLabel(img, n, Yellow));
      continue;
    }
    EXPECT_TRUE(testing::ShowsNumberLabel(img, n, Maroon));
    // Bars rise from row 355: two counts above the minimum at 52 pixels each would end at 355 -
    // 104 = 251. The bar is read one row inside and one row outside its end, and the end row
    // itself at x 44, where the guide lies.
    const int top = 355 - (count - m.chart.minCount) * m.chart.barScale;
    // The smallest count has no height, so only a stub is left: row 355 is painted and row 350 is
    // not.
    if (count == m.chart.minCount) {
      EXPECT_EQ(PixelOf(img, x, 355), Navy);
      EXPECT_EQ(PixelOf(img, x, 350), LightGrey);
    } else {
      EXPECT_EQ(PixelOf(img, x, top + 1), Navy);
      EXPECT_EQ(PixelOf(img, x, top - 1), LightGrey);
      EXPECT_EQ(PixelOf(img, 44, top), Magenta);  // guide from the y axis side
    }
  }
}

TEST(ConjunctionPaint, ScaleLabelsEveryValueWithATickOnlyWhereLabelled) {
  // A range of 40 over 317 pixels: 7 pixels per count, labels on multiples of 3.
  NumberCounts counts{};
  for (int n = 1; n <= 49; ++n) counts[static_cast<std::size_t>(n)] = 2;
  counts[5] = 42;
  ConjunctionChart m;
  m.TestedNumber = 9;
  m.DrawnCount = 1;
  m.chart = ScaleCounts(counts, 9, kConjunctionBarHeight);
  ASSERT_EQ(m.chart.barScale, 7);
  ASSERT_EQ(m.chart.labelStep, 3);
  const QImage img = Painted(m);
  // Row 355 - 7k stands for the value 2 + k, up to k = 48 and value 50. Comparing the two
  // conditions also fails on a tick at an unlabelled value.
  for (int k = 1; 7 * k < 340; ++k) {
    const int y = 355 - 7 * k;
    SCOPED_TRACE(k);
    EXPECT_EQ(PixelOf(img, 36, y) == Purple, (2 + k) % 3 == 0);
  }
  // Labels on 3, 6, ... 48 (the last below 340 pixels); the base label overlaps the
  // bottom of the lowest one's cells.
  for (int value = 3; value <= 48; value += 3) {
    const std::string text = (value < 10 ? "  " : " ") + std::to_string(value);
    // Labels start 8 rows above their tick row: the 3 starts at 340 and the base label at 348, so
    // just the top 8 rows of the 3 are free of overlap.
    EXPECT_TRUE(ShowsText(img, 8, 347 - 7 * (value - 2), text, Purple, value == 3 ? 8 : 0)) << value;
  }
  // A label for 51 would start at row 347 - 343 = 4, inside the rows 3 to 17 searched; the label
  // 48 starts at 25, below them.
  EXPECT_FALSE(RegionHas(img, Rect{8, 3, 36, 347 - 7 * 47}, Purple));  // nothing for 51 and up
  EXPECT_TRUE(ShowsText(img, 8, 348, "  2", Purple));
}

TEST(ConjunctionPaint, HeadingOfEveryPeriod) {
  const DrawStore store = EmbeddedStore();
  struct Case {
    int period, bonus;
    const char *bonusText, *title, *drawn;
  };
  // The null leaves the drawn count of that row unchecked, while its other texts are still
  // compared.
  const Case cases[] = {{1, 7, "Included", "Past 2 Years - 208 Draws", " 24"},
                        {2, 6, "Excluded", "Past Year - 104 Draws", nullptr},
                        {2, 7, "Included", "Past Year - 104 Draws", " 12"},
                        {3, 7, "Included", "Past 6 Months - 52 Draws", "  4"},
                        {4, 7, "Included", "Past 3 Months - 26 Draws", "  2"},
                        // Not drawn in the period even as a bonus number, so not without it either.
                        {5, 6, "Excluded", "Past 6 Weeks - 12 Draws", "  0"},
                        {5, 7, "Included", "Past 6 Weeks - 12 Draws", "  0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.period << " " << c.bonus);
    const QImage img =
        Painted(ComputeConjunctionChart(store, testing::PeriodNumber(c.period), testing::BonusCount(c.bonus), 1));
    EXPECT_TRUE(ShowsText(img, 45, 5, "Bonus Numbers:", Purple));
    EXPECT_TRUE(ShowsText(img, 160, 5, c.bonusText, Blue));
    EXPECT_TRUE(ShowsText(img, 230, 5, c.title, Maroon));
    EXPECT_TRUE(ShowsText(img, 420, 5, "Number:", Purple));
    EXPECT_TRUE(ShowsText(img, 480, 5, " 1", Yellow));
    EXPECT_TRUE(ShowsText(img, 510, 5, "Drawn:", Purple));
    if (c.drawn) {
      EXPECT_TRUE(ShowsText(img, 558, 5, c.drawn, Yellow));
    }
  }
}

// "Time" only after a count of one; the blank after it shows that no "s" follows.
TEST(ConjunctionPaint, TimeOrTimesByTheDrawnCount) {
  const DrawRecord filler = Rec(20, 21, 22, 23, 24, 25, 26);
  // Number 1 is in both draws, 2 in the older one only and 40 in neither, which gives the counts
  // 2, 1 and 0.
  const DrawStore store = testing::StoreEndingWith({Rec(1, 2, 3, 4, 5, 6, 7), Rec(1, 8, 9, 10, 11, 12, 13)}, filler);
  struct Case {
    int number;
    const char *drawn, *word;
  };
  for (const Case& c : {Case{40, "  0", "Times"}, Case{2, "  1", "Time "}, Case{1, "  2", "Times"}}) {
    SCOPED_TRACE(c.number);
    const QImage img = Painted(ComputeConjunctionChart(store, TimePeriod::PastSixWeeks, BonusMode::Included, c.number));
    EXPECT_TRUE(ShowsText(img, 558, 5, c.drawn, Yellow));
    EXPECT_TRUE(ShowsText(img, 590, 5, c.word, Purple));
  }
}

TEST(ConjunctionPaint, NumberNotDrawnShowsOneStepOfThreeHundredSeventeenPixelsAndStubs) {
  const ConjunctionChart m = ComputeConjunctionChart(EmbeddedStore(), TimePeriod::PastSixWeeks, BonusMode::Included, 1);
  ASSERT_EQ(m.DrawnCount, 0);
  const QImage img = Painted(m);
  // One labelled tick 317 pixels above the base line, showing 1; the base shows 0.
  EXPECT_TRUE(ShowsText(img, 8, 347 - 317, "  1", Purple));
  EXPECT_EQ(PixelOf(img, 36, 355 - 317), Purple);
  EXPECT_EQ(PixelOf(img, 45, 355 - 317), LightGrey);  // right of the axis: no guide, no bar reaches it
  EXPECT_TRUE(ShowsText(img, 8, 348, "  0", Purple));
  EXPECT_TRUE(ShowsText(img, 558, 5, "  0", Yellow));
  EXPECT_TRUE(ShowsText(img, 590, 5, "Times", Purple));
  // Starts at 2 because number 1 is the tested one, whose column has no stub.
  for (int n = 2; n <= 49; ++n) {
    EXPECT_EQ(PixelOf(img, 12 * n + 39, 355), Navy) << n;
    EXPECT_EQ(PixelOf(img, 12 * n + 39, 352), LightGrey) << n;
  }
  // Guides belong to bars above the minimum, and here every count is the minimum.
  EXPECT_FALSE(RegionHas(img, Rect{42, 3, 637, 394}, Magenta));
}

// Each heading text ends before the next one, with the widest value it can show.
TEST(ConjunctionPaint, HeadingTextsFitBeforeTheirNeighbours) {
  struct Fit {
    int x;
    const char* text;
    int endBefore;
  };
  // `endBefore` is where the neighbour starts. The right edge from TextCells lies just outside the
  // text, so ending exactly there is allowed. The count 208 is the most the longest period can
  // show, as it has 208 draws.
  const Fit fits[] = {{45, "Bonus Numbers:", 160},
                      {160, "Included", 230},
                      {160, "Excluded", 230},
                      {230, "Past 2 Years - 208 Draws", 420},
                      {230, "Past 3 Months - 26 Draws", 420},
                      {230, "Past 6 Months - 52 Draws", 420},
                      {420, "Number:", 480},
                      {480, "49", 510},
                      {510, "Drawn:", 558},
                      {558, "208", 590},
                      {590, "Times", 635},
                      {8, "208", 36}};
  for (const Fit& f : fits) EXPECT_LE(testing::TextCells(f.x, 0, f.text).right, f.endBefore) << "'" << f.text << "'";
}

}  // namespace
}  // namespace tw
