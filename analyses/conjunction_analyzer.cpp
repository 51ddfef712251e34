/*
 * Counts which numbers came out together with one tested number and turns the counts into a bar
 * chart, a heading and a table of figures. ComputeConjunctionChart gathers the result in a plain
 * ConjunctionChart, and painting and the figure table read only that, so both agree when given the
 * same chart. A click becomes a tested number in two steps: IsConjunctionClick accepts the point,
 * then TestedNumberFromClick turns its x into a column.
 */
#include "analyses/conjunction_analyzer.h"

#include "data/bonus_mode.h"
#include "data/period_draws.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

// The inclusive range 45 to 632 is 588 pixels wide, 49 columns of 12. Its right edge keeps
// TestedNumberFromClick from going past 49, since that function itself converts any x from 45 up
// to 649.
bool IsConjunctionClick(int x, int y) { return x >= 45 && x <= 632 && y >= 31 && y <= 392; }

std::int16_t TestedNumberFromClick(std::int16_t conjunctionClickX, std::int16_t tested) {
  // Below 650 a click is pending; an accepted one is never left of x 45, so the
  // column is always 1..49.
  if (conjunctionClickX >= 650 || conjunctionClickX < 45) return tested;
  // Truncation gives all 12 pixels of a column the same number: x 45 and x 56 give 1, x 57 gives
  // 2, and x 632 gives 587 / 12 = 48.9, so 49.
  return static_cast<std::int16_t>(static_cast<int>((conjunctionClickX - 45) / 12.0) + 1);
}

NumberCounts ConjunctionPairCount(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode, int testedNumber,
                                  std::int16_t& drawnCount) {
  NumberCounts pairs{};
  const int count = CountedNumbers(bonusMode);
  for (int i = FirstSlotOf(timePeriod); i <= kRingSlots; ++i) {
    const DrawRecord& r = store.RecentDraws(i);
    // The same bonus mode goes to this test and to the number of entries counted below, so both
    // look at the draw in the same way.
    if (!r.Contains(testedNumber, bonusMode)) continue;
    for (int j = 1; j <= count; ++j) {
      const int v = r[j];
      if (v >= 1 && v <= 49) ++pairs[static_cast<std::size_t>(v)];
    }
  }
  drawnCount = 0;
  // The tested number is counted along with its companions in each draw that passed the filter, so
  // its own entry tells how many draws those were. It moves to drawnCount and its bar becomes 0; a
  // tested number outside 1..49 leaves drawnCount at 0.
  if (testedNumber >= 1 && testedNumber <= 49) {
    drawnCount = pairs[static_cast<std::size_t>(testedNumber)];
    pairs[static_cast<std::size_t>(testedNumber)] = 0;
  }
  return pairs;
}

ConjunctionChart ComputeConjunctionChart(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode,
                                         int testedNumber) {
  ConjunctionChart m;
  m.TestedNumber = static_cast<std::int16_t>(testedNumber);
  m.timePeriod = timePeriod;
  m.bonusMode = bonusMode;
  const NumberCounts pairs = ConjunctionPairCount(store, timePeriod, bonusMode, testedNumber, m.DrawnCount);
  m.chart = ScaleCounts(pairs, testedNumber, kConjunctionBarHeight);
  return m;
}

std::string ConjunctionPeriodTitle(TimePeriod timePeriod) {
  switch (timePeriod) {
    case TimePeriod::PastTwoYears: return "Past 2 Years - 208 Draws";
    case TimePeriod::PastYear: return "Past Year - 104 Draws";
    case TimePeriod::PastSixMonths: return "Past 6 Months - 52 Draws";
    case TimePeriod::PastThreeMonths: return "Past 3 Months - 26 Draws";
    case TimePeriod::PastSixWeeks: return "Past 6 Weeks - 12 Draws";
    default: return {};
  }
}

void PaintConjunctionChart(Canvas& dc, const ConjunctionChart& m) {
  PaintChartFrame(dc);
  PaintNumberLabels(dc, m.TestedNumber, Yellow, Maroon);
  dc.SetTextColor(Blue);
  Text(dc, 160, 5, BonusModeText(m.bonusMode));
  dc.SetTextColor(Maroon);
  if (const std::string title = ConjunctionPeriodTitle(m.timePeriod); !title.empty()) Text(dc, 230, 5, title);
  dc.SetTextColor(Yellow);
  Text(dc, 480, 5, RightAligned(m.TestedNumber, 2));
  Text(dc, 558, 5, RightAligned(m.DrawnCount, 3));
  dc.SetTextColor(Purple);
  Text(dc, 420, 5, "Number:");
  Text(dc, 510, 5, "Drawn:");
  Text(dc, 45, 5, "Bonus Numbers:");
  Text(dc, 590, 5, m.DrawnCount == 1 ? "Time" : "Times");
  PaintCountScale(dc, m.chart,
                  CountScaleStyle{.tickLimit = 340,
                                  .labelledTickLeft = 36,
                                  .plainTickLeft = 0,
                                  .tickRight = 40,
                                  .baseLabelY = 348,
                                  .labelColour = Purple});
  PaintBars(dc, m.chart, BarStyle{.guideLeft = 44, .barColour = Navy});
}

FigureTable ConjunctionFigures(const ConjunctionChart& m) {
  FigureTable t{{"figure", "number", "count"}, {}};
  // The period is checked before its index is used as a subscript; one that is not recent reports
  // 0 draws.
  t.Add("draws", {std::to_string(IsRecentPeriod(m.timePeriod) ? PeriodDrawCount[PeriodIndex(m.timePeriod)] : 0)});
  t.Add("drawn", {std::to_string(m.TestedNumber), std::to_string(m.DrawnCount)});
  for (int n = 1; n <= 49; ++n)
    if (n != m.chart.skipped)
      t.Add("count", {std::to_string(n), std::to_string(m.chart.counts[static_cast<std::size_t>(n)])});
  return t;
}

}  // namespace tw
