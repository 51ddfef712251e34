#pragma once
// How often each number was drawn from Day One up to a picked draw: the counts,
// the value scale and its ticks, and the bars, computed without any window, and
// the paint that draws them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/figure_table.h"
#include "data/draw_record.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

struct FrequencyTick {
  int height = 0;         // pixels above the axis (y = 355 - height)
  int value = 0;          // the count the tick stands for
  bool labelled = false;  // a long tick with the value written beside it
};

struct FrequencyChart {
  std::array<std::uint16_t, 50> drawCounts{};  // [1..49]; [0] unused
  int max = 0;
  int min = 0;
  double scale = 0;  // pixels per count
  int labelStep = 1;
  std::vector<FrequencyTick> ticks;  // the drawn ticks, bottom to top
  std::array<int, 50> barTop{};      // [1..49]: y of each bar's free end
};

// Counts bytes 1..bonusMode of draw indexes 0..calendarCursor (clamped to the
// history). When every count is equal the chart is scaled as if the counts spanned
// one, so every bar is a one-pixel stub.
FrequencyChart ComputeFrequencyChart(const std::vector<DrawRecord>& history, int calendarCursor, BonusMode bonusMode);
// The figures the screen shows for the draws of `store` up to draw index `calendarCursor`:
// how many draws, the picked draw's date, then each number's count.
FigureTable FrequencyChartFigures(const DrawStore& store, int calendarCursor, BonusMode bonusMode);

// The whole chart, from the red-bordered box over the client area to the bars;
// `firstDateText` is the first draw's date, shown after "From:".
void PaintFrequencyChart(Canvas& dc, const FrequencyChart& chart, BonusMode bonusMode, const std::string& firstDateText,
                         const std::string& pickedSpanText);

}  // namespace tw
