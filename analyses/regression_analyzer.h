#pragma once
// Regression analyzer (screen state 2): the draws of the last two years that
// contain `TestedNumber`, and for five nested periods ending at the newest draw a
// least-squares line through the number's hits (1) and misses (0).
#include <array>
#include <cstdint>
#include <string>

#include "data/figure_table.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

inline constexpr int kRegressionPeriods = 5;
inline constexpr int kHitHeight = 270;  // pixels of a hit line, and of a fitted value of 1

struct RegressionRow {
  int period = 0;     // 1..5
  int firstSlot = 0;  // s: the period's draws are slots s..208
  int length = 0;     // n
  std::string label;
  Color colour{};
  int textY = 0;

  double meanX = 0, meanY = 0, sxy = 0, sxx = 0, syy = 0;
  double slope = 0, intercept = 0, covariance = 0, sdX = 0, sdY = 0, correlation = 0;
  double lineStart = 0, lineEnd = 0;
  bool hasCorrelation = false;  // false when the number was drawn in none or all of the draws

  // The texts as drawn: padded and cut to their widths.
  std::string factorText;       // 7 characters
  std::string correlationText;  // 8
  std::string percentText;      // 9, in braces with a percent sign
  std::string frequencyText;    // 6, with a percent sign
  std::string expectedText;     // 8

  int Y0 = 0, Y1 = 0;  // 270 x lineStart and 270 x lineEnd, each truncated toward zero
  int lineX1 = 0, lineY1 = 0, lineX2 = 0, lineY2 = 0;
};

struct RegressionChart {
  std::int16_t TestedNumber = 1;
  BonusMode bonusMode = BonusMode::Included;
  std::array<std::uint8_t, kRingSlots + 1> drawHit{};  // [1..208]; [0] stays 0
  std::array<RegressionRow, kRegressionPeriods> rows{};
};

// drawHit[i] is 1 when `testedNumber` is among the first `bonusMode` numbers of slot i.
std::array<std::uint8_t, kRingSlots + 1> RegressionDrawHit(const DrawStore& store, int testedNumber,
                                                           BonusMode bonusMode);
// Statistics, texts and line of period `k` (1..5) over the hits.
RegressionRow RegressionRowFor(const std::array<std::uint8_t, kRingSlots + 1>& drawHit, int k, BonusMode bonusMode);
RegressionChart ComputeRegressionChart(const DrawStore& store, int testedNumber, BonusMode bonusMode);
// The figures the screen shows: the positions (1 the oldest of the latest 208 draws) of the
// draws with the tested number, then each period's figures as its row writes them.
FigureTable RegressionFigures(const RegressionChart& m);
void PaintRegressionChart(Canvas& dc, const RegressionChart& m);

}  // namespace tw
