/*
 * Counts how often each number was drawn in a period and presents the counts as a bar chart and as
 * a table of figures. FrequencyHitCount collects the raw counts, ComputeFrequencyAnalysis scales
 * them to the chart height, and the painter and the table both read the resulting
 * FrequencyAnalysis without going back to the store.
 */
#include "analyses/frequency_analyzer.h"

#include "data/bonus_mode.h"
#include "data/period_draws.h"
#include "draw/primitives.h"

namespace tw {

NumberCounts FrequencyHitCount(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode) {
  NumberCounts hits{};
  for (int i = FirstSlotOf(timePeriod); i <= kRingSlots; ++i) {
    const DrawRecord& r = store.RecentDraws(i);
    for (int j = 1; j <= CountedNumbers(bonusMode); ++j) {
      const int v = r[j];
      // The check keeps a value outside 1..49 from being used as a subscript; such an entry is
      // simply not counted, and element 0 stays 0.
      if (v >= 1 && v <= 49) ++hits[static_cast<std::size_t>(v)];
    }
  }
  return hits;
}

FrequencyAnalysis ComputeFrequencyAnalysis(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode) {
  FrequencyAnalysis m;
  m.timePeriod = timePeriod;
  m.bonusMode = bonusMode;
  // The 0 stands where the conjunction chart passes its tested number. No number is 0, so all 49
  // take part here.
  m.chart = ScaleCounts(FrequencyHitCount(store, timePeriod, bonusMode), 0, kFrequencyBarHeight);
  return m;
}

std::string FrequencyPeriodTitle(TimePeriod timePeriod) {
  switch (timePeriod) {
    case TimePeriod::PastTwoYears: return "Past 2 Years (208 Draws)";
    case TimePeriod::PastYear: return "Past Year (104 Draws)";
    case TimePeriod::PastSixMonths: return "Past 6 Months (52 Draws)";
    case TimePeriod::PastThreeMonths: return "Past 3 Months (26 Draws)";
    case TimePeriod::PastSixWeeks: return "Past 6 Weeks (12 Draws)";
    default: return {};
  }
}

void PaintFrequencyAnalysis(Canvas& dc, const FrequencyAnalysis& m) {
  PaintChartFrame(dc);
  PaintNumberLabels(dc, 0, Yellow, Yellow);
  dc.SetTextColor(Blue);
  Text(dc, 265, 5, BonusModeText(m.bonusMode));
  dc.SetTextColor(Maroon);
  // A period without a title leaves this part of the heading blank, while the chart is still
  // painted.
  if (const std::string title = FrequencyPeriodTitle(m.timePeriod); !title.empty()) Text(dc, 450, 5, title);
  dc.SetTextColor(Navy);
  Text(dc, 150, 5, "Bonus Numbers:");
  PaintCountScale(dc, m.chart,
                  CountScaleStyle{.tickLimit = 335,
                                  .labelledTickLeft = 35,
                                  .plainTickLeft = 37,
                                  .tickRight = 39,
                                  .baseLabelY = 350,
                                  .labelColour = Navy});
  PaintBars(dc, m.chart, BarStyle{.guideLeft = 41, .barColour = Purple});
}

FigureTable FrequencyFigures(const FrequencyAnalysis& m) {
  FigureTable t{{"figure", "number", "count"}, {}};
  // This is the period's nominal length from the table, not a count of the draws read; a period
  // that is not recent gives 0 and the table is not touched.
  t.Add("draws", {std::to_string(IsRecentPeriod(m.timePeriod) ? PeriodDrawCount[PeriodIndex(m.timePeriod)] : 0)});
  for (int n = 1; n <= 49; ++n)
    t.Add("count", {std::to_string(n), std::to_string(m.chart.counts[static_cast<std::size_t>(n)])});
  return t;
}

}  // namespace tw
