#include "dated/frequency_chart.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "data/history_csv.h"
#include "dated/surface_checks.h"
#include "draw/pixel_check.h"
#include "draw/raster_canvas.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::ShowsText;

const std::vector<DrawRecord>& History() {
  static const DrawStore store = EmbeddedStore();
  return store.DrawHistory();
}

std::vector<int> LabelledValues(const FrequencyChart& m) {
  std::vector<int> v;
  for (const FrequencyTick& t : m.ticks)
    if (t.labelled) v.push_back(t.value);
  return v;
}

std::vector<int> EvenRun(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; i += 2) v.push_back(i);
  return v;
}

struct ScaleCase {
  const char* what;
  int cursor, bonusMode;
  int min, max, labelStep;
  std::vector<int> labels;
  std::size_t tickCount;
};

TEST(FrequencyChart, CountsScaleAndTicks) {
  const ScaleCase cases[] = {
      // 38 ticks for 55..92; 93 and 94 would reach the heading and are skipped.
      {"all draws with the bonus", 512, 7, 54, 92, 2, EvenRun(56, 92), 38},
      {"all draws without the bonus", 512, 6, 46, 82, 2, EvenRun(48, 82), 36},
      {"Day One only", 0, 7, 0, 1, 1, {1}, 1},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.what);
    const FrequencyChart m = ComputeFrequencyChart(History(), c.cursor, testing::BonusCount(c.bonusMode));
    EXPECT_EQ(std::accumulate(m.drawCounts.begin() + 1, m.drawCounts.end(), 0), (c.cursor + 1) * c.bonusMode);
    EXPECT_EQ(m.min, c.min);
    EXPECT_EQ(m.max, c.max);
    EXPECT_DOUBLE_EQ(m.scale, 331.0 / (c.max - c.min));
    EXPECT_EQ(m.labelStep, c.labelStep);
    EXPECT_EQ(LabelledValues(m), c.labels);
    EXPECT_EQ(m.ticks.size(), c.tickCount);
    for (const FrequencyTick& t : m.ticks) EXPECT_LT(t.height, 335);
  }
}

// Three rounds of draws that hold every number once, then 38 draws of 1 to 7: counts 3
// and 41, a label step of 2 from an odd smallest count. The labels name the even
// counts 4 to 40, whatever their distance from the smallest.
TEST(FrequencyChart, LabelsStandOnMultiplesOfTheStepFromAnOddSmallestCount) {
  std::vector<DrawRecord> history;
  for (int round = 0; round < 3; ++round)
    for (int d = 0; d < 7; ++d) {
      DrawRecord r;
      for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(7 * d + j);
      history.push_back(r);
    }
  DrawRecord low;
  for (int j = 1; j <= 7; ++j) low[j] = static_cast<std::uint8_t>(j);
  history.insert(history.end(), 38, low);
  const FrequencyChart m = ComputeFrequencyChart(history, static_cast<int>(history.size()) - 1, BonusMode::Included);
  ASSERT_EQ(m.min, 3);
  ASSERT_EQ(m.max, 41);
  ASSERT_EQ(m.labelStep, 2);
  EXPECT_EQ(LabelledValues(m), EvenRun(4, 40));

  QImage s = NewSurface();
  RasterCanvas dc(s);
  PaintFrequencyChart(dc, m, BonusMode::Included, "", "");
  for (const FrequencyTick& t : m.ticks) {
    if (!t.labelled) continue;
    SCOPED_TRACE(t.value);
    const std::string text = (t.value < 10 ? "   " : "  ") + std::to_string(t.value);
    // The lowest label's cells run into the smallest count's label.
    EXPECT_TRUE(ShowsText(s, 3, 347 - t.height, text, Purple, t.value == 4 ? 8 : 0));
  }
  EXPECT_TRUE(ShowsText(s, 3, 355, "   3", Purple));
}

TEST(FrequencyChart, DayOneBarsReachTheTopOrPointDown) {
  for (int bonusMode : {6, 7}) {
    SCOPED_TRACE(bonusMode);
    const FrequencyChart m = ComputeFrequencyChart(History(), 0, testing::BonusCount(bonusMode));
    ASSERT_EQ(m.ticks.size(), 1u);
    EXPECT_EQ(m.ticks[0].height, 331);
    for (int n = 1; n <= 49; ++n) {
      const bool drawn = n == 3 || n == 4 || n == 18 || n == 41 || n == 42 || n == 45 || (n == 35 && bonusMode == 7);
      EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], drawn ? 24 : 356) << n;
    }
  }
}

TEST(FrequencyChart, MostDrawnBarIsFullHeight) {
  const FrequencyChart m = ComputeFrequencyChart(History(), 512, BonusMode::Included);
  for (int n = 1; n <= 49; ++n) {
    const int count = m.drawCounts[static_cast<std::size_t>(n)];
    if (count == m.max) {
      EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], 24) << n;
    }
    if (count == m.min) {
      EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], 356) << n;
    }
  }
}

// Seven draws that hold every number once: all counts equal, no range to scale.
TEST(FrequencyChart, EqualCountsGiveStubsInsteadOfFailing) {
  std::vector<DrawRecord> history;
  for (int d = 0; d < 7; ++d) {
    DrawRecord r;
    for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(7 * d + j);
    history.push_back(r);
  }
  const FrequencyChart m = ComputeFrequencyChart(history, 6, BonusMode::Included);
  EXPECT_EQ(m.min, 1);
  EXPECT_EQ(m.max, 1);
  EXPECT_DOUBLE_EQ(m.scale, 331.0);
  for (int n = 1; n <= 49; ++n) EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], 356) << n;

  QImage surface = NewSurface();
  RasterCanvas dc(surface);
  PaintFrequencyChart(dc, m, BonusMode::Included, "", "");
  EXPECT_TRUE(ShowsText(surface, 3, 355, "   1", Purple));
}

// 3500 draws of the same seven numbers: a range of 3500 counts would give less than
// 0.1 pixel a count, so the scale stops at 0.1 and labels stand 161 counts apart.
TEST(FrequencyChart, ScaleStopsAtATenthOfAPixel) {
  DrawRecord r;
  for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(j);
  const std::vector<DrawRecord> history(3500, r);
  const FrequencyChart m = ComputeFrequencyChart(history, 3499, BonusMode::Included);
  EXPECT_EQ(m.min, 0);
  EXPECT_EQ(m.max, 3500);
  EXPECT_DOUBLE_EQ(m.scale, 0.1);
  EXPECT_EQ(m.labelStep, 161);
  std::vector<int> labels;
  for (int k = 1; k <= 20; ++k) labels.push_back(161 * k);  // 3381 would stand at 338, past the skip
  EXPECT_EQ(LabelledValues(m), labels);
  EXPECT_EQ(m.barTop[1], 5);  // 3500 counts at 0.1
  EXPECT_EQ(m.barTop[8], 356);
}

// Every bar but a least-drawn one gets a dotted guide from the y axis at its top.
TEST(FrequencyChart, GuidesLeadFromTheAxisToEachBarTop) {
  const FrequencyChart m = ComputeFrequencyChart(History(), 0, BonusMode::Included);
  QImage s = NewSurface();
  RasterCanvas dc(s);
  PaintFrequencyChart(dc, m, BonusMode::Included, "", "");
  // Draw 1 holds 45, the highest number drawn: its guide reaches x = 12 * 45 + 39 at y 24.
  const int x45 = 12 * 45 + 39;
  EXPECT_EQ(PixelOf(s, 41, 24), Magenta);
  EXPECT_EQ(PixelOf(s, 42, 24), LightGrey);
  EXPECT_EQ(PixelOf(s, 301, 24), Magenta);
  EXPECT_EQ(PixelOf(s, x45 - 2, 24), Magenta);
  EXPECT_FALSE(testing::AnyPixel(s, x45 + 2, 24, 637, 25, Magenta));
  // The least drawn have no guide: nothing Magenta on the rows just above the axis.
  EXPECT_FALSE(testing::AnyPixel(s, 41, 350, 637, 357, Magenta));
}

TEST(FrequencyChart, CursorPastTheHistoryCountsTheWholeHistory) {
  const FrequencyChart all = ComputeFrequencyChart(History(), 512, BonusMode::Included);
  const FrequencyChart past = ComputeFrequencyChart(History(), 2000, BonusMode::Included);
  EXPECT_EQ(past.drawCounts, all.drawCounts);
}

TEST(FrequencyChart, PaintsTheDayOneChart) {
  const FrequencyChart m = ComputeFrequencyChart(History(), 0, BonusMode::Included);
  QImage s = NewSurface();
  RasterCanvas dc(s);
  PaintFrequencyChart(dc, m, BonusMode::Included, "Wednesday January 29, 1992",
                      "Wednesday January 29, 1992    (1 Draw)");

  EXPECT_EQ(PixelOf(s, 0, 200), Red);  // the border
  EXPECT_TRUE(ShowsText(s, 3, 16, "   1", Purple));
  EXPECT_TRUE(ShowsText(s, 3, 355, "   0", Purple));
  for (int x = 35; x <= 38; ++x) EXPECT_EQ(PixelOf(s, x, 24), Purple) << x;  // the long tick
  EXPECT_TRUE(ShowsText(s, 440, 5, "Included", Blue));
  EXPECT_TRUE(ShowsText(s, 51, 395, "Wednesday January 29, 1992", Blue));
  EXPECT_TRUE(ShowsText(s, 51, 415, "Wednesday January 29, 1992    (1 Draw)", Blue));
  EXPECT_TRUE(ShowsText(s, 50, 5, "Number of Times Numbers Drawn", Navy));
  // Number labels stand as two characters one above the other.
  EXPECT_TRUE(ShowsText(s, 12 * 7 + 35, 376, "7", Yellow));
  EXPECT_TRUE(ShowsText(s, 12 * 42 + 35, 363, "4", Yellow));
  EXPECT_TRUE(ShowsText(s, 12 * 42 + 35, 376, "2", Yellow));

  // Number 3 was drawn: a full bar from the axis (its top row 356 stays the axis's) to
  // y 25, just below its guide; number 1 was not: a stub on row 355.
  const int x3 = 12 * 3 + 39, x1 = 12 * 1 + 39;
  for (int dx : {-1, 0, 1}) {
    EXPECT_EQ(testing::RowsOf(s, x3 + dx, Purple), "25..355") << dx;
    EXPECT_EQ(testing::RowsOf(s, x1 + dx, Purple), "355..355") << dx;
    EXPECT_EQ(PixelOf(s, x3 + dx, 356), DarkGreen) << dx;
  }
  EXPECT_EQ(PixelOf(s, 40, 200), DarkGreen);   // the y axis
  EXPECT_EQ(PixelOf(s, 300, 357), DarkGreen);  // the x axis
}

TEST(FrequencyChart, NamesTheBonusSetting) {
  QImage s = NewSurface();
  RasterCanvas dc(s);
  PaintFrequencyChart(dc, ComputeFrequencyChart(History(), 512, BonusMode::Excluded), BonusMode::Excluded, "", "");
  EXPECT_TRUE(ShowsText(s, 440, 5, "Excluded", Blue));
  EXPECT_TRUE(ShowsText(s, 3, 355, "  46", Purple));
}

}  // namespace
}  // namespace tw
