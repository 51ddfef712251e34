#pragma once
// Overdue chart (screen state 4): every number rated by how far its appearances in
// the latest 208 draws fall short of its expected share, recent draws weighing more,
// as 49 bars over a fixed rating scale from 0 ("HOT") to 10 ("COLD").
#include <array>
#include <cstdint>
#include <string>

#include "data/figure_table.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

inline constexpr int kOverdueBands = 5;
inline constexpr int kOverdueChartHeight = 331;  // pixels the highest score may reach

struct OverdueChart {
  BonusMode bonusMode = BonusMode::Included;
  double ExpectedShare = 0;
  std::array<double, 50> OverdueScore{};  // [1..49], shifted so the lowest is 0
  double LowScore = 0;
  double HighScore = 0;
  int ScoreScale = 1;               // pixels per score unit, at least 1
  std::array<int, 50> barHeight{};  // multiples of 4
  std::array<int, 50> barTop{};     // 355 - height, or 356 for a stub
};

// Appearances of every number in RecentDraws slots of band j (1..5), bytes 1..bonusMode.
std::array<std::int16_t, 50> OverdueBandCount(const DrawStore& store, int band, BonusMode bonusMode);
// Score before the shift to a lowest score of 0.
std::array<double, 50> RawOverdueScores(const DrawStore& store, BonusMode bonusMode);
OverdueChart ComputeOverdueChart(const DrawStore& store, BonusMode bonusMode);
// The figures the screen shows: the expected share and each number's score, 0 the hottest.
FigureTable OverdueFigures(const OverdueChart& m);
// Shift, scale and bars of raw scores ([1..49]).
OverdueChart OverdueChartFromScores(const std::array<double, 50>& rawScores, BonusMode bonusMode);
// Pixels per score unit for a score range of `spread`; never below 1, also for no spread.
int OverdueScoreScale(double spread);

void PaintOverdueChart(Canvas& dc, const OverdueChart& m);

}  // namespace tw
