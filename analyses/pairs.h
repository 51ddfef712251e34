#pragma once
// Pairs: how often each of the 1,176 pairs of numbers came up together in the chosen
// period, against a fair draw. A triangle of cells, one a pair, shaded by how rare its
// count is for one pair of a fair history, with a legend; the ten most frequent pairs and
// the chance that some pair reaches the top count in a fair history; the picked pair's
// count, expected count and own chance.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chance/pair_statistics.h"
#include "data/bonus_mode.h"
#include "data/draw_store.h"
#include "data/time_period.h"
#include "draw/canvas.h"

namespace tw {

// Cell (low, high) of the triangle: column low − 1, row high − 2, each kPairCell pixels.
inline constexpr int kPairCell = 7;
inline constexpr int kPairGridLeft = 34;
inline constexpr int kPairGridTop = 26;

struct PairCell {
  int low = 1;
  int high = 2;
  bool operator==(const PairCell&) const = default;
};

// How rare a pair's count is for one pair of a fair history: FarAbove when a count so high
// comes in fewer than 1 fair history in 40, Above in fewer than 1 in 6, and the same below.
enum class PairShade { FarBelow, Below, Near, Above, FarAbove };
inline constexpr double kPairFarShare = 1.0 / 40;
inline constexpr double kPairShare = 1.0 / 6;
// The counts where each shade starts, for one length of history and bonus mode.
struct PairShades {
  int farAboveFrom = 0, aboveFrom = 0;    // the least count of each
  int belowUpTo = -1, farBelowUpTo = -1;  // the largest count of each; −1: none can be
  PairShade Of(int count) const;
};
PairShades PairShadesFor(int draws, int perDraw);
Color ShadeColour(PairShade shade);

// A pair of the triangle: 1 ≤ low < high ≤ 49.
bool IsPairCell(PairCell c);
// The cell's rectangle, exclusive right and bottom; its colour fills all but the last
// column and row, which keep the gap.
Rect PairCellRect(PairCell c);
// The cell at a client point; nullopt off the triangle and in its gaps.
std::optional<PairCell> PairCellAt(int x, int y);
// The cell a keyboard arrow moves to: one column (dColumn) or row (dRow) on, staying on
// the triangle (the cell stays where the move would leave it).
PairCell MovePairCell(PairCell c, int dColumn, int dRow);

struct PairsScreen {
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
  BonusMode bonusMode = BonusMode::Included;
  PairFigures figures;
  PairCell picked;
  std::array<std::array<PairShade, 50>, 50> shade{};  // [low][high]

  std::string title;                   // period and number of draws
  std::vector<std::string> topLines;   // "21 and 40   20 times", most frequent first
  std::string expectedText;            // "Expected for each pair: 9.16"
  std::string boundText1, boundText2;  // the chance that some pair reaches the top count
  std::string pickedText, pickedCountText, pickedChanceText;
  std::string pickedTopText;  // when the picked pair has the top count: its chance was picked by looking
};

PairsScreen ComputePairsScreen(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode, PairCell picked);

// The chance that some pair reaches the top count, to the two places it is good for:
// "0.43", "below 0.01".
std::string PairMaximumText(double p);

void PaintPairs(Canvas& dc, const PairsScreen& m);

}  // namespace tw
