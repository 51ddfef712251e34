#pragma once
// Randomness check (screen state 14): how unusual the counts of the chosen period are
// for a fair draw. The 49 counts as bars, the expected count as a line, the band that
// holds all 49 counts of a fair draw at least 59 times in 60, bars outside it in their
// own colour (and then the verdict calls the view unusual); below the heading the view's
// verdict and the figures it weighs, in words.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "chance/randomness_statistics.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

inline constexpr int kRandomnessBarBase = 355;    // a bar's foot; a zero-height bar is a stub to 356
inline constexpr int kRandomnessTextLeft = 46;    // right of the y axis
inline constexpr int kRandomnessTextRight = 630;  // clear of the border
inline constexpr int kRandomnessFirstLineY = 23;
inline constexpr int kRandomnessLineStep = 16;
// Verdict, band and spread; the count farthest out and the absence take as many lines as
// their numbers need.
inline constexpr int kRandomnessFixedLines = 3;
// Rows between the last text line and the highest a bar or a band line reaches.
inline constexpr int kRandomnessChartGap = 5;

struct RandomnessScaleLabel {
  int value = 0;
  int y = 0;  // the tick's row
};

struct RandomnessCheck {
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
  BonusMode bonusMode = BonusMode::Included;
  RandomnessFigures figures;

  int barAreaTop = 0;  // the highest row a bar or a band line reaches, below the texts
  // The bar area shows counts from scaleLow (at the axis) to scaleHigh (at its top).
  int scaleLow = 0;
  int scaleHigh = 1;
  double pixelsPerCount = 1;
  std::vector<RandomnessScaleLabel> labels;  // bottom to top
  std::array<int, 50> barTop{};              // [1..49]: the row a bar's line is drawn to
  std::array<bool, 50> barOutside{};         // [1..49]: the count lies outside the band
  int expectedY = 0;
  // The band's lines lie half a count outside its limits, so a bar that crosses one is
  // outside the band. No lower line when the band starts at 0.
  int bandLowY = 0;
  int bandHighY = 0;

  std::string title;                      // period and number of draws
  std::string verdict;                    // the view's one verdict
  std::string bandText;                   // expected count and band
  std::string outsideText;                // the numbers outside the band
  std::vector<std::string> countsLines;   // every number farthest out, its count and chance
  std::string spreadText;                 // chi-square, degrees of freedom, p
  std::vector<std::string> absenceLines;  // the longest absence, every number absent so long, its chance
};

RandomnessCheck ComputeRandomnessCheck(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode);

void PaintRandomnessCheck(Canvas& dc, const RandomnessCheck& m);

}  // namespace tw
