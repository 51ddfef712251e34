#pragma once
// Frequency analyzer (screen state 1): how often each number was drawn in the
// chosen recent period, as 49 bars over a scale starting at the smallest count.
#include <cstdint>
#include <string>

#include "chart/bar_chart.h"
#include "data/figure_table.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

struct FrequencyAnalysis {
  CountChart chart;  // counts are the HitCount of every number
  TimePeriod timePeriod = TimePeriod::PastTwoYears;
  BonusMode bonusMode = BonusMode::Included;
};

inline constexpr int kFrequencyBarHeight = 331;

// Times each number stands among the first `bonusMode` numbers of the period's draws.
NumberCounts FrequencyHitCount(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode);
FrequencyAnalysis ComputeFrequencyAnalysis(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode);
// The figures the screen shows: the period's draws, then each number's count.
FigureTable FrequencyFigures(const FrequencyAnalysis& m);
// "Past 2 Years (208 Draws)" ...; empty for a period the screen does not offer.
std::string FrequencyPeriodTitle(TimePeriod timePeriod);
void PaintFrequencyAnalysis(Canvas& dc, const FrequencyAnalysis& m);

}  // namespace tw
