#pragma once
// The count chart shared by the frequency and conjunction screens: 49 vertical
// bars over a count scale that starts at the smallest count shown.
#include <array>
#include <cstdint>

#include <string>

#include "data/bonus_mode.h"
#include "draw/canvas.h"

namespace tw {

// y of a bar's foot, just above the x axis; a zero-height bar is a stub to 356.
inline constexpr int kBarBase = 355;

// Counts per number 1..49; index 0 is never shown.
using NumberCounts = std::array<std::int16_t, 50>;

struct CountChart {
  NumberCounts counts{};
  int skipped = 0;  // a number left out of the scale and the bars (0: none)
  std::int16_t maxCount = 1;
  std::int16_t minCount = 0;
  int barScale = 1;              // pixels per count unit, at least 1
  int labelStep = 1;             // count values that are multiples of it get a label
  std::array<int, 50> barTop{};  // y of each bar's top end (the line is drawn from 355 to it)
};

// Range, scale and bar tops of `counts` for a bar area `height` pixels tall.
// `skipped` (0 for none) takes no part in the range.
CountChart ScaleCounts(const NumberCounts& counts, int skipped, int height);

// y of the top end of a bar of `count`: 355 - h, or 356 for a zero-height stub.
int BarTopFor(int count, const CountChart& chart);

// Where and how the count scale left of the y axis is drawn.
struct CountScaleStyle {
  int tickLimit;         // heights below this get a tick
  int labelledTickLeft;  // left end of the tick of a labelled value
  int plainTickLeft;     // left end of an unlabelled tick; 0 draws none
  int tickRight;
  int baseLabelY;  // y of the minCount label
  Color labelColour;
};

struct BarStyle {
  int guideLeft;  // the dotted guide runs from here to the bar top
  Color barColour;
  int guideOffset = 0;  // rows from the bar top down to its guide (-1: the row above it)
};

// The chart's frame and axes, as every bar chart starts: the background colour
// LightGrey, the red-bordered box over the client area, the green x axis under the bars
// and the y axis left of them.
void PaintChartFrame(Canvas& dc);
// The heading of the screens that weigh counts against chance: the bonus mode in use and
// the period's title, on the top row.
void PaintBonusHeading(Canvas& dc, BonusMode mode, const std::string& title);
// Number labels 1..49 as two stacked characters under the bars; `highlighted` in
// its own colour (0: none).
void PaintNumberLabels(Canvas& dc, int highlighted, Color highlightColour, Color colour);
void PaintCountScale(Canvas& dc, const CountChart& chart, const CountScaleStyle& style);
// Bars from 49 down to 1, each over the guides of the higher numbers crossing it.
void PaintBars(Canvas& dc, const CountChart& chart, const BarStyle& style);
// The same for bars with tops `barTop[1..49]`, each with its guide where `guided` says;
// `skipped` (0: none) has no bar.
void PaintBarLines(Canvas& dc, const std::array<int, 50>& barTop, const std::array<bool, 50>& guided, int skipped,
                   const BarStyle& style);

}  // namespace tw
