#pragma once
// Skipping habit table (screen state 9): for the tested number, how many times it
// skipped exactly s draws (0..98, and 99 or more) between two appearances, over the
// full history; a period only selects which closing appearances are counted.
#include <array>
#include <cstdint>
#include <string>

#include "data/figure_table.h"
#include "data/bonus_mode.h"
#include "data/calendar.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

inline constexpr int kSkipCells = 100;  // [99] holds every skip of 99 draws or more

struct SkippingTable {
  std::array<std::int16_t, kSkipCells> SkipCount{};
  int SkipScanEnd = -1;  // last DrawHistory index scanned: the newest draw
  int PeriodLength = 0;  // draws of the period whose appearances close a counted skip
  std::int16_t TestedNumber = 1;
  BonusMode bonusMode = BonusMode::Included;
  TimePeriod timePeriod = TimePeriod::PastTwoYears;
  DrawDate FirstDate;  // the first draw's, named by the caption of all draws
};

// Draws of the period: 208, 104, 52, 26, 12, or all but day one (`skipScanEnd`); 0 otherwise.
int SkipPeriodLength(TimePeriod timePeriod, int skipScanEnd);
SkippingTable ComputeSkippingTable(const DrawStore& store, int testedNumber, BonusMode bonusMode,
                                   TimePeriod timePeriod);
// The figures the screen shows: the draws whose appearances close a skip, then how often
// the number skipped each count of draws (99: 99 or more).
FigureTable SkippingFigures(const SkippingTable& t);

// The caption right of the draw count, with its blanks; empty for no known period.
// All draws (period 6) are counted since `firstDate`.
std::string SkippingPeriodCaption(TimePeriod timePeriod, const DrawDate& firstDate);
// The tested number right-aligned in 2, then two blanks.
std::string SkippingNumberText(int number);

// Top-left of the count text of cell (row, column) and the box that wipes its digits.
inline constexpr int SkipCellTextX(int column) { return 40 * column + 147; }
inline constexpr int SkipCellTextY(int row) { return 30 * row + 70; }
inline constexpr Rect SkipCellWipe(int row, int column) {
  return Rect{40 * column + 147, 30 * row + 73, 40 * column + 172, 30 * row + 83};
}

// Border, grid, headings and labels.
void PaintSkippingFixed(Canvas& dc);
// Number, bonus text, every cell and the period caption (with the draw count for all draws).
void PaintSkippingState(Canvas& dc, const SkippingTable& t);

}  // namespace tw
