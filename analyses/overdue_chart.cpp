#include "analyses/overdue_chart.h"

#include <cmath>
#include <limits>

#include "chart/bar_chart.h"
#include "data/bonus_mode.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

std::array<std::int16_t, 50> OverdueBandCount(const DrawStore& store, int band, BonusMode bonusMode) {
  std::array<std::int16_t, 50> count{};
  if (band < 1 || band > kOverdueBands) return count;
  const int mode = CountedNumbers(bonusMode);
  const int first = PeriodFirstSlot[static_cast<std::size_t>(band)];
  const int end = PeriodFirstSlot[static_cast<std::size_t>(band + 1)];
  for (int s = first; s < end; ++s) {
    const DrawRecord& r = store.RecentDraws(s);
    for (int k = 1; k <= mode; ++k) {
      const int v = r[k];
      if (v >= 1 && v <= 49) ++count[static_cast<std::size_t>(v)];
    }
  }
  return count;
}

std::array<double, 50> RawOverdueScores(const DrawStore& store, BonusMode bonusMode) {
  std::array<double, 50> score{};
  const double expectedShare = CountedNumbers(bonusMode) * (1.0 / 49);
  for (int j = 1; j <= kOverdueBands; ++j) {
    const std::array<std::int16_t, 50> count = OverdueBandCount(store, j, bonusMode);
    const double divisor = PeriodHalfCount[static_cast<std::size_t>(j)];
    for (int n = 1; n <= 49; ++n)
      score[static_cast<std::size_t>(n)] -= (count[static_cast<std::size_t>(n)] / divisor - expectedShare) * j;
  }
  return score;
}

int OverdueScoreScale(double spread) {
  // All scores equal leaves no spread to divide by; every bar is then a stub, so
  // any positive scale serves. A tiny spread is capped so the integer cannot overflow.
  if (!(spread > 0)) return 1;
  const double scale = std::trunc(kOverdueChartHeight / spread);
  if (scale >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return scale < 1 ? 1 : static_cast<int>(scale);
}

OverdueChart ComputeOverdueChart(const DrawStore& store, BonusMode bonusMode) {
  return OverdueChartFromScores(RawOverdueScores(store, bonusMode), bonusMode);
}

OverdueChart OverdueChartFromScores(const std::array<double, 50>& rawScores, BonusMode bonusMode) {
  OverdueChart m;
  m.bonusMode = bonusMode;
  m.ExpectedShare = CountedNumbers(bonusMode) * (1.0 / 49);
  m.OverdueScore = rawScores;

  double low = 0;
  double high = -200;
  for (int n = 1; n <= 49; ++n) {
    const double v = m.OverdueScore[static_cast<std::size_t>(n)];
    if (v < low) low = v;
    if (v > high) high = v;
  }
  if (low < 0) {
    high -= low;
    for (int n = 1; n <= 49; ++n) m.OverdueScore[static_cast<std::size_t>(n)] -= low;
    low = 0;
  }
  m.LowScore = low;
  m.HighScore = high;
  m.ScoreScale = OverdueScoreScale(high - low);

  const double q = m.ScoreScale * 0.25;
  for (int n = 1; n <= 49; ++n) {
    const double units = std::trunc(m.OverdueScore[static_cast<std::size_t>(n)] * q);
    // A spread beyond the chart leaves the scale at 1 and more units than the chart
    // holds: such bars stop at its top. A score that is not a number gets a stub.
    constexpr int kMostUnits = kOverdueChartHeight / 4;
    const int h = !(units > 0) ? 0 : 4 * (units < kMostUnits ? static_cast<int>(units) : kMostUnits);
    m.barHeight[static_cast<std::size_t>(n)] = h;
    m.barTop[static_cast<std::size_t>(n)] = h == 0 ? kBarBase + 1 : kBarBase - h;
  }
  return m;
}

void PaintOverdueChart(Canvas& dc, const OverdueChart& m) {
  PaintChartFrame(dc);
  PaintNumberLabels(dc, 0, Yellow, Yellow);
  dc.SetTextColor(Blue);
  Text(dc, 350, 5, BonusModeText(m.bonusMode));
  dc.SetTextColor(Navy);
  Text(dc, 235, 5, "Bonus Numbers:");

  // The rating scale is fixed: 33 pixels a unit whatever the data.
  for (int i = 0; i <= 10; ++i) {
    Text(dc, 18, 347 - 33 * i, RightAligned(i, 2));
    if (i >= 1) DrawLine(dc, 36, 355 - 33 * i, 39, 355 - 33 * i, PenStyle::Solid, 1, Blue);
  }

  // Every bar above a stub has its guide, on the row above its top.
  std::array<bool, 50> guided{};
  for (int n = 1; n <= 49; ++n) guided[static_cast<std::size_t>(n)] = m.barTop[static_cast<std::size_t>(n)] < kBarBase;
  PaintBarLines(dc, m.barTop, guided, 0, BarStyle{.guideLeft = 45, .barColour = Maroon, .guideOffset = -1});
}

FigureTable OverdueFigures(const OverdueChart& m) {
  FigureTable t{{"figure", "number", "score"}, {}};
  t.Add("draws", {std::to_string(kRingSlots)});
  t.Add("expected-share", {FixedPoint(m.ExpectedShare, 4)});
  for (int n = 1; n <= 49; ++n)
    t.Add("score", {std::to_string(n), FixedPoint(m.OverdueScore[static_cast<std::size_t>(n)], 4)});
  return t;
}

}  // namespace tw
