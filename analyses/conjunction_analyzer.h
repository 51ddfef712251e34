#pragma once
// Conjunction analyzer (screen state 3): for the draws of the chosen period that
// contain `TestedNumber`, how often every other number came out with it.
#include <cstdint>
#include <string>

#include "chart/bar_chart.h"
#include "data/figure_table.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

inline constexpr int kConjunctionBarHeight = 317;
inline constexpr std::int16_t kNoPendingClick = 1000;

struct ConjunctionChart {
  CountChart chart;  // counts are the PairCount of every number; the tested one is 0 and skipped
  std::int16_t TestedNumber = 1;
  std::int16_t DrawnCount = 0;  // draws of the period that contain the tested number
  TimePeriod timePeriod = TimePeriod::PastTwoYears;
  BonusMode bonusMode = BonusMode::Included;
};

// True when a click at (x, y) lies on the 49 columns of the chart.
bool IsConjunctionClick(int x, int y);
// The number whose column holds the pending click; `tested` when none is pending.
std::int16_t TestedNumberFromClick(std::int16_t conjunctionClickX, std::int16_t tested);

// Companion counts; `drawnCount` receives the draws containing the tested number.
NumberCounts ConjunctionPairCount(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode, int testedNumber,
                                  std::int16_t& drawnCount);
ConjunctionChart ComputeConjunctionChart(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode,
                                         int testedNumber);
// The figures the screen shows: the period's draws, those with the tested number, then the
// count of every other number drawn with it.
FigureTable ConjunctionFigures(const ConjunctionChart& m);
// "Past 2 Years - 208 Draws" ...; empty for a period the screen does not offer.
std::string ConjunctionPeriodTitle(TimePeriod timePeriod);
void PaintConjunctionChart(Canvas& dc, const ConjunctionChart& m);

}  // namespace tw
