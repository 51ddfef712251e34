// The count scale shared by the frequency and conjunction charts.
#include "chart/bar_chart.h"
#include "support/shared_values.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Each test fills the counts of 1 to 49, scales them with ScaleCounts for a given height, and
// checks the range, the units per count, the label step or the bar tops. The table cases go
// through Scaled, which raises only 25 above the rest; the other tests build their own counts.
struct ScaleCase {
  int minCount, maxCount, height;
  int barScale, labelStep;
};

// One number at maxCount, the others at minCount.
CountChart Scaled(const ScaleCase& c) {
  NumberCounts counts{};
  for (int n = 1; n <= 49; ++n) counts[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(c.minCount);
  counts[25] = static_cast<std::int16_t>(c.maxCount);
  return ScaleCounts(counts, 0, c.height);
}

TEST(ScaleCounts, ScaleAndLabelStepFollowTheRange) {
  // The scale is height / range in whole units, at least 1: 331 / (45 - 5) gives 8. The label step
  // is the smallest that spans 17 units: at scale 8, 2 steps give 16, so it takes 3.
  const ScaleCase cases[] = {
      {0, 1, 331, 331, 1}, {5, 45, 331, 8, 3},  {0, 331, 331, 1, 17}, {0, 400, 331, 1, 17},
      {0, 165, 331, 2, 9}, {0, 110, 331, 3, 6}, {0, 82, 331, 4, 5},   {0, 66, 331, 5, 4},
      {0, 55, 331, 6, 3},  {0, 41, 331, 8, 3},  {0, 36, 331, 9, 2},   {0, 20, 331, 16, 2},
      {0, 19, 331, 17, 1}, {0, 6, 317, 52, 1},  {0, 1, 317, 317, 1},  {0, 318, 317, 1, 17},
  };
  for (const ScaleCase& c : cases) {
    const CountChart s = Scaled(c);
    SCOPED_TRACE(::testing::Message() << c.minCount << ".." << c.maxCount << " over " << c.height);
    EXPECT_EQ(s.minCount, c.minCount);
    EXPECT_EQ(s.maxCount, c.maxCount);
    EXPECT_EQ(s.barScale, c.barScale);
    EXPECT_EQ(s.labelStep, c.labelStep);
    // For 5..45 this is 355 - 40 * 8 = 35; for 0..400 it is -45, since the scale stops at 1.
    EXPECT_EQ(s.barTop[25], 355 - (c.maxCount - c.minCount) * c.barScale);
    EXPECT_EQ(s.barTop[1], 356);
  }
}

TEST(ScaleCounts, NoCountsKeepsTheMaximumAtOne) {
  const CountChart s = ScaleCounts(NumberCounts{}, 0, 331);
  EXPECT_EQ(s.maxCount, 1);
  EXPECT_EQ(s.minCount, 0);
  EXPECT_EQ(s.barScale, 331);
}

TEST(ScaleCounts, EqualCountsGiveAPositiveScaleAndOnlyStubs) {
  for (int height : {331, 317}) {
    NumberCounts counts{};
    for (int n = 1; n <= 49; ++n) counts[static_cast<std::size_t>(n)] = 4;
    const CountChart s = ScaleCounts(counts, 0, height);
    EXPECT_EQ(s.minCount, 4);
    EXPECT_EQ(s.maxCount, 4);
    // The range here is 0, which cannot divide the height.
    EXPECT_EQ(s.barScale, height);  // as for a range of one
    EXPECT_EQ(s.labelStep, 1);
    for (int n = 1; n <= 49; ++n) EXPECT_EQ(s.barTop[static_cast<std::size_t>(n)], 356) << n;
  }
}

TEST(ScaleCounts, TheSkippedNumberTakesNoPart) {
  NumberCounts counts{};
  for (int n = 1; n <= 49; ++n) counts[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(10 + n % 3);
  counts[7] = 0;
  counts[8] = 90;
  const CountChart withBoth = ScaleCounts(counts, 0, 317);
  EXPECT_EQ(withBoth.minCount, 0);
  EXPECT_EQ(withBoth.maxCount, 90);
  // Without 7 the minimum is 10, though slot 0 still holds zero: that slot is no number and must
  // not count.
  EXPECT_EQ(ScaleCounts(counts, 7, 317).minCount, 10);
  EXPECT_EQ(ScaleCounts(counts, 8, 317).maxCount, 12);
}

}  // namespace
}  // namespace tw
