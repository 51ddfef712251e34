#include "analyses/randomness_check.h"

#include <algorithm>
#include <cmath>

#include "analyses/bar_chart.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

// Scale labels end where their ticks start: five digits (a count of 32,767) still clear
// the border.
constexpr int kTickLeft = 38;
constexpr int kAxisX = 40;
constexpr int kLineRight = 630;
constexpr int kOutsideTextLeft = 350;
// Beyond this many numbers outside the band the screen names the first ones and counts
// the rest, so the line stays inside the border.
constexpr std::size_t kOutsideNamed = 6;

// Rows above the axis for a count, truncated as every real-to-pixel conversion is.
int RowOf(double count, const RandomnessCheck& m) {
  return kRandomnessBarBase - static_cast<int>(std::trunc((count - m.scaleLow) * m.pixelsPerCount));
}

// A chance to four places; one that would read 0.0000 says how small it is instead.
bool BelowFourPlaces(double p) { return p < 0.00005; }
std::string ChanceText(double p) { return BelowFourPlaces(p) ? "below 0.0001" : FixedPoint(p, 4); }

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

void ScaleChart(RandomnessCheck& m) {
  const RandomnessFigures& f = m.figures;
  int lowest = f.counts[1], highest = f.counts[1];
  for (int n = 2; n <= kLottoNumbers; ++n) {
    lowest = std::min(lowest, f.counts[static_cast<std::size_t>(n)]);
    highest = std::max(highest, f.counts[static_cast<std::size_t>(n)]);
  }
  // The band always fits, its lower line a little clear of the axis; below zero there
  // is nothing to show.
  const double top = std::max<double>(highest, f.bandHigh);
  const double bottom = std::min<double>(lowest, f.bandLow);
  m.scaleLow = std::max(0, static_cast<int>(std::floor(bottom - (top - bottom) / 20)));
  m.scaleHigh = static_cast<int>(std::ceil(top));
  if (m.scaleHigh <= m.scaleLow) m.scaleHigh = m.scaleLow + 1;
  m.pixelsPerCount = static_cast<double>(kRandomnessBarBase - kRandomnessBarTop) / (m.scaleHigh - m.scaleLow);

  for (int n = 1; n <= kLottoNumbers; ++n) {
    const int row = RowOf(f.counts[static_cast<std::size_t>(n)], m);
    m.barTop[static_cast<std::size_t>(n)] = row == kRandomnessBarBase ? kRandomnessBarBase + 1 : row;
  }
  for (int n : f.outside) m.barOutside[static_cast<std::size_t>(n)] = true;
  m.expectedY = RowOf(f.expected, m);
  m.bandHighY = RowOf(f.bandHigh, m);
  // A band reaching below zero has no lower line.
  m.bandLowY = f.bandLow >= m.scaleLow ? RowOf(f.bandLow, m) : 0;

  // Labels at least a text cell apart, on round values.
  int step = 1;
  for (const int next : {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000}) {
    if (step * m.pixelsPerCount >= 16) break;
    step = next;
  }
  for (int v = (m.scaleLow + step - 1) / step * step; v <= m.scaleHigh; v += step)
    m.labels.push_back({v, RowOf(v, m)});
}

}  // namespace

std::span<const DrawRecord> RandomnessPeriodDraws(const DrawStore& store, TimePeriod timePeriod) {
  const std::vector<DrawRecord>& all = store.DrawHistory();
  std::size_t take = all.size();
  if (IsRecentPeriod(timePeriod))
    take = std::min<std::size_t>(take, PeriodDrawCount[static_cast<std::size_t>(PeriodIndex(timePeriod))]);
  return std::span<const DrawRecord>(all).last(take);
}

std::string RandomnessPeriodTitle(TimePeriod timePeriod, int draws) {
  const std::string count = " (" + std::to_string(draws) + " Draws)";
  switch (timePeriod) {
    case TimePeriod::PastTwoYears: return "Past 2 Years" + count;
    case TimePeriod::PastYear: return "Past Year" + count;
    case TimePeriod::PastSixMonths: return "Past 6 Months" + count;
    case TimePeriod::PastThreeMonths: return "Past 3 Months" + count;
    case TimePeriod::PastSixWeeks: return "Past 6 Weeks" + count;
    default: return "Since Day One" + count;
  }
}

std::string OutsideList(const RandomnessFigures& f) {
  if (f.outside.empty()) return "none";
  std::string s;
  for (int n : f.outside) s += (s.empty() ? "" : " ") + std::to_string(n);
  return s;
}

std::string RandomnessVerdict(const RandomnessFigures& f) {
  std::vector<std::string> unusual;
  if (f.SpreadUnusual()) unusual.push_back("the spread");
  if (!f.outside.empty())
    unusual.push_back(Plural(static_cast<int>(f.outside.size()), "count", "counts") + " outside the band");
  if (f.AbsenceUnusual()) unusual.push_back("the absence of " + std::to_string(f.absentNumber));
  if (unusual.empty()) return "Nothing here is unusual for a fair draw.";
  std::string s = "Unusual for a fair draw (5 % level): ";
  for (std::size_t i = 0; i < unusual.size(); ++i) {
    if (i > 0) s += i + 1 == unusual.size() ? " and " : ", ";
    s += unusual[i];
  }
  return s + ".";
}

std::vector<std::string> RandomnessReportLines(const RandomnessFigures& f) {
  return {"draws " + std::to_string(f.draws),
          "chi2 " + FixedPoint(f.chiSquare, 4),
          "df " + std::to_string(kCountDegreesOfFreedom),
          "p " + FixedPoint(f.pValue, 4),
          "absent " + std::to_string(f.absentNumber) + " " + std::to_string(f.absentDraws) + " " +
              FixedPoint(f.absenceChance, 4),
          "outside " + OutsideList(f)};
}

RandomnessCheck ComputeRandomnessCheck(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode) {
  RandomnessCheck m;
  m.TimePeriod = timePeriod;
  m.BonusMode = bonusMode == BonusMode::Excluded ? BonusMode::Excluded : BonusMode::Included;
  m.figures = ComputeRandomnessFigures(RandomnessPeriodDraws(store, timePeriod), CountedNumbers(m.BonusMode));
  const RandomnessFigures& f = m.figures;
  ScaleChart(m);

  m.title = RandomnessPeriodTitle(timePeriod, f.draws);
  m.bandText = "Expected count " + FixedPoint(f.expected, 2) + ", band " + FixedPoint(std::max(0.0, f.bandLow), 2) +
               " to " + FixedPoint(f.bandHigh, 2);
  std::string list = OutsideList(f);
  if (f.outside.size() > kOutsideNamed) {
    list.clear();
    for (std::size_t i = 0; i + 1 < kOutsideNamed; ++i) list += std::to_string(f.outside[i]) + " ";
    list += "and " + std::to_string(f.outside.size() - (kOutsideNamed - 1)) + " more";
  }
  m.outsideText = "Outside the band: " + list;
  m.spreadText = "Chi-square " + FixedPoint(f.chiSquare, 4) + " with " + std::to_string(kCountDegreesOfFreedom) +
                 " degrees of freedom: p " + (BelowFourPlaces(f.pValue) ? "" : "= ") + ChanceText(f.pValue);
  m.absenceText = "Longest absent: " + std::to_string(f.absentNumber) + ", for " +
                  Plural(f.absentDraws, "draw", "draws") + "; chance of an absence so long: " +
                  ChanceText(f.absenceChance);
  m.verdict = RandomnessVerdict(f);
  return m;
}

void PaintRandomnessCheck(Canvas& dc, const RandomnessCheck& m) {
  PaintChartFrame(dc);
  PaintNumberLabels(dc, 0, Yellow, Yellow);

  dc.SetTextColor(Navy);
  Text(dc, 150, 5, "Bonus Numbers:");
  dc.SetTextColor(Blue);
  Text(dc, 265, 5, m.BonusMode == BonusMode::Included ? "Included" : "Excluded");
  dc.SetTextColor(Maroon);
  Text(dc, 420, 5, m.title);

  const RandomnessFigures& f = m.figures;
  int y = kRandomnessFirstLineY;
  dc.SetTextColor(Blue);
  Text(dc, kRandomnessTextLeft, y, m.bandText);
  dc.SetTextColor(f.outside.empty() ? Navy : Red);
  Text(dc, kOutsideTextLeft, y, m.outsideText);
  y += kRandomnessLineStep;
  dc.SetTextColor(f.SpreadUnusual() ? Red : Navy);
  Text(dc, kRandomnessTextLeft, y, m.spreadText);
  y += kRandomnessLineStep;
  dc.SetTextColor(f.AbsenceUnusual() ? Red : Navy);
  Text(dc, kRandomnessTextLeft, y, m.absenceText);
  y += kRandomnessLineStep;
  dc.SetTextColor(f.Unusual() ? Red : DarkGreen);
  Text(dc, kRandomnessTextLeft, y, m.verdict);

  dc.SetTextColor(Navy);
  for (const RandomnessScaleLabel& l : m.labels) {
    const std::string v = std::to_string(l.value);
    Text(dc, kTickLeft - dc.TextWidth(v.data(), static_cast<int>(v.size())), l.y - 8, v);
    DrawLine(dc, kTickLeft, l.y, kAxisX - 1, l.y, PenStyle::Solid, 1, Purple);
  }

  // The band and the expected count first, so the bars stand whole over them.
  DrawLine(dc, kAxisX + 2, m.bandHighY, kLineRight, m.bandHighY, PenStyle::Dot, 1, Blue);
  if (m.bandLowY != 0) DrawLine(dc, kAxisX + 2, m.bandLowY, kLineRight, m.bandLowY, PenStyle::Dot, 1, Blue);
  DrawLine(dc, kAxisX + 2, m.expectedY, kLineRight, m.expectedY, PenStyle::Solid, 1, Blue);
  for (int n = 1; n <= kLottoNumbers; ++n) {
    const int x = 12 * n + 39;
    DrawLine(dc, x, kRandomnessBarBase, x, m.barTop[static_cast<std::size_t>(n)], PenStyle::Solid, 3,
             m.barOutside[static_cast<std::size_t>(n)] ? Red : Purple);
  }
}

}  // namespace tw
