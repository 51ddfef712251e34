#include "analyses/randomness_check.h"

#include <algorithm>
#include <cmath>

#include "analyses/bar_chart.h"
#include "data/text_format.h"
#include "draw/primitives.h"
#include "draw/system_font.h"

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
// A count of 0 has no bar to speak of: a ring this many pixels across stands on the axis.
constexpr int kZeroRing = 7;

int BarX(int number) { return 12 * number + 39; }

// Rows above the axis for a count, truncated as every real-to-pixel conversion is.
int RowOf(double count, const RandomnessCheck& m) {
  return kRandomnessBarBase - static_cast<int>(std::trunc((count - m.scaleLow) * m.pixelsPerCount));
}

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

int TextWidthOf(const std::string& s) {
  int width = 0;
  for (const char c : s) width += SystemGlyph(static_cast<unsigned char>(c)).advance;
  return width;
}

// Words onto lines no wider than the text area.
std::vector<std::string> Wrapped(const std::string& text) {
  std::vector<std::string> lines(1);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
    if (!lines.back().empty() && TextWidthOf(joined) > kRandomnessTextRight - kRandomnessTextLeft)
      lines.push_back(word);
    else lines.back() = joined;
    start = end + 1;
  }
  return lines;
}

// Decimals that show p ≥ 0.001 to three significant digits: one more for each decade
// below 1, one fewer where the rounding reaches the next decade (0.09996 reads 0.100).
int SignificantDecimals(double p) {
  int decimals = 2 - static_cast<int>(std::floor(std::log10(p)));
  if (std::round(p * std::pow(10.0, decimals)) >= 1000) --decimals;
  return decimals;
}

// p to three significant digits for scripts: plain down to 0.0001, then as "1.23e-05".
std::string SignificantText(double p) {
  if (!(p > 0)) return "0";
  int exponent = static_cast<int>(std::floor(std::log10(p)));
  // The mantissa from the logarithm: 10^exponent itself may lie beyond a double's range.
  double mantissa = std::pow(10.0, std::log10(p) - exponent);
  if (std::round(mantissa * 100) >= 1000) mantissa /= 10, ++exponent;
  if (exponent >= -4) return FixedPoint(p, 2 - exponent);
  return FixedPoint(mantissa, 2) + "e-" + (exponent > -10 ? "0" : "") + std::to_string(-exponent);
}

void ScaleChart(RandomnessCheck& m) {
  const RandomnessFigures& f = m.figures;
  int lowest = f.counts[1], highest = f.counts[1];
  for (int n = 2; n <= kLottoNumbers; ++n) {
    lowest = std::min(lowest, f.counts[static_cast<std::size_t>(n)]);
    highest = std::max(highest, f.counts[static_cast<std::size_t>(n)]);
  }
  // The band's lines always fit, the lower one a little clear of the axis; below zero
  // there is nothing to show.
  const double bandTop = f.band.high + 0.5, bandBottom = f.band.low - 0.5;
  const double top = std::max<double>(highest, bandTop);
  const double bottom = std::min<double>(lowest, f.band.low > 0 ? bandBottom : 0);
  m.scaleLow = std::max(0, static_cast<int>(std::floor(bottom - (top - bottom) / 20)));
  m.scaleHigh = static_cast<int>(std::ceil(top));
  if (m.scaleHigh <= m.scaleLow) m.scaleHigh = m.scaleLow + 1;
  m.pixelsPerCount = static_cast<double>(kRandomnessBarBase - m.barAreaTop) / (m.scaleHigh - m.scaleLow);

  for (int n = 1; n <= kLottoNumbers; ++n) {
    const int row = RowOf(f.counts[static_cast<std::size_t>(n)], m);
    m.barTop[static_cast<std::size_t>(n)] = row == kRandomnessBarBase ? kRandomnessBarBase + 1 : row;
  }
  for (int n : f.outside) m.barOutside[static_cast<std::size_t>(n)] = true;
  m.expectedY = RowOf(f.expected, m);
  m.bandHighY = RowOf(bandTop, m);
  m.bandLowY = f.band.low > 0 ? RowOf(bandBottom, m) : 0;

  // Labels at least a text cell apart, on round values.
  int step = 1;
  for (const int next : {2, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 5000}) {
    if (step * m.pixelsPerCount >= 16) break;
    step = next;
  }
  for (int v = (m.scaleLow + step - 1) / step * step; v <= m.scaleHigh; v += step) m.labels.push_back({v, RowOf(v, m)});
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

std::string ChanceText(double p) {
  if (!(p >= 0.001)) return "below 0.001";
  return FixedPoint(p, SignificantDecimals(p));
}

std::string OutsideList(const RandomnessFigures& f) {
  if (f.outside.empty()) return "none";
  std::string s;
  for (int n : f.outside) s += (s.empty() ? "" : " ") + std::to_string(n);
  return s;
}

std::string NumberList(const std::vector<int>& numbers) {
  std::string s;
  for (int n : numbers) s += (s.empty() ? "" : ", ") + std::to_string(n);
  return s;
}

std::string AbsenceText(const RandomnessFigures& f) {
  const std::string head = f.absentDraws == f.draws && f.draws > 1
                               ? "Absent all " + std::to_string(f.draws) + " draws: "
                               : "Longest absent, for " + Plural(f.absentDraws, "draw", "draws") + ": ";
  const std::string tail =
      f.absenceTooShort ? "; " + Plural(f.draws, "draw is", "draws are") + " too few for any absence to be unusual."
                        : "; chance of an absence so long: " + ChanceText(f.absenceChance);
  return head + NumberList(f.absentNumbers) + tail;
}

std::string RandomnessVerdict(const RandomnessFigures& f) {
  std::string subject;
  switch (f.verdictFigure) {
    case RandomnessFigure::None: return "Nothing in this view is unusual for a fair draw: no chance below 1 in 60.";
    case RandomnessFigure::Counts: subject = "the count of " + std::to_string(f.extremeNumber); break;
    case RandomnessFigure::Spread: subject = "the spread"; break;
    case RandomnessFigure::Absence:
      subject = f.absentNumbers.size() == 1 ? "the absence of " + std::to_string(f.absentNumbers.front())
                                            : "the absence of " + std::to_string(f.absentNumbers.size()) + " numbers";
      break;
  }
  return "Unusual for a fair draw in this view: " + subject + ", chance " + ChanceText(f.verdictChance) + ".";
}

std::vector<std::string> RandomnessReportLines(const RandomnessFigures& f) {
  std::string absent = "absent " + std::to_string(f.absentDraws);
  for (int n : f.absentNumbers) absent += " " + std::to_string(n);
  return {"draws " + std::to_string(f.draws),
          "chi2 " + FixedPoint(f.chiSquare, 4),
          "df " + std::to_string(kCountDegreesOfFreedom),
          "p " + FixedPoint(f.pValue, 4),
          absent,
          "absence " + FixedPoint(f.absenceChance, 4),
          "outside " + OutsideList(f),
          "band " + std::to_string(f.band.low) + " " + std::to_string(f.band.high),
          f.Unusual()
              ? std::string("verdict unusual ") + FigureWord(f.verdictFigure) + " " + SignificantText(f.verdictChance)
              : std::string("verdict usual")};
}

RandomnessCheck ComputeRandomnessCheck(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode) {
  RandomnessCheck m;
  m.timePeriod = timePeriod;
  m.bonusMode = bonusMode == BonusMode::Excluded ? BonusMode::Excluded : BonusMode::Included;
  m.figures = ComputeRandomnessFigures(RandomnessPeriodDraws(store, timePeriod), CountedNumbers(m.bonusMode));
  const RandomnessFigures& f = m.figures;
  m.absenceLines = Wrapped(AbsenceText(f));
  m.barAreaTop = kRandomnessFirstLineY +
                 (kRandomnessFixedLines + static_cast<int>(m.absenceLines.size())) * kRandomnessLineStep +
                 kRandomnessChartGap;
  ScaleChart(m);

  m.title = RandomnessPeriodTitle(timePeriod, f.draws);
  m.verdict = RandomnessVerdict(f);
  m.bandText = "Expected count " + FixedPoint(f.expected, 2) + ", band " + std::to_string(f.band.low) + " to " +
               std::to_string(f.band.high);
  std::string list = OutsideList(f);
  if (f.outside.size() > kOutsideNamed) {
    list.clear();
    for (std::size_t i = 0; i + 1 < kOutsideNamed; ++i) list += std::to_string(f.outside[i]) + " ";
    list += "and " + std::to_string(f.outside.size() - (kOutsideNamed - 1)) + " more";
  }
  m.outsideText = "Outside the band: " + list;
  m.countsText = "Farthest out: " + std::to_string(f.extremeNumber) + ", drawn " +
                 Plural(f.counts[static_cast<std::size_t>(f.extremeNumber)], "time", "times") +
                 "; chance of a count so far out: " + ChanceText(f.countsChance);
  m.spreadText = "Chi-square " + FixedPoint(f.chiSquare, 2) + " with " + std::to_string(kCountDegreesOfFreedom) +
                 " degrees of freedom: p " + (f.pValue < 0.001 ? "" : "= ") + ChanceText(f.pValue);
  return m;
}

void PaintRandomnessCheck(Canvas& dc, const RandomnessCheck& m) {
  PaintChartFrame(dc);
  PaintNumberLabels(dc, 0, Yellow, Yellow);

  PaintBonusHeading(dc, m.bonusMode, m.title);

  const RandomnessFigures& f = m.figures;
  int y = kRandomnessFirstLineY;
  dc.SetTextColor(f.Unusual() ? Red : DarkGreen);
  Text(dc, kRandomnessTextLeft, y, m.verdict);
  y += kRandomnessLineStep;
  dc.SetTextColor(Blue);
  Text(dc, kRandomnessTextLeft, y, m.bandText);
  dc.SetTextColor(f.outside.empty() ? Navy : Red);
  Text(dc, kOutsideTextLeft, y, m.outsideText);
  y += kRandomnessLineStep;
  dc.SetTextColor(f.CountsUnusual() ? Red : Navy);
  Text(dc, kRandomnessTextLeft, y, m.countsText);
  y += kRandomnessLineStep;
  dc.SetTextColor(f.SpreadUnusual() ? Red : Navy);
  Text(dc, kRandomnessTextLeft, y, m.spreadText);
  dc.SetTextColor(f.AbsenceUnusual() ? Red : Navy);
  for (const std::string& line : m.absenceLines) {
    y += kRandomnessLineStep;
    Text(dc, kRandomnessTextLeft, y, line);
  }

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
    const int x = BarX(n);
    const Color colour = m.barOutside[static_cast<std::size_t>(n)] ? Red : Purple;
    DrawLine(dc, x, kRandomnessBarBase, x, m.barTop[static_cast<std::size_t>(n)], PenStyle::Solid, 3, colour);
    if (f.counts[static_cast<std::size_t>(n)] == 0)
      DrawFrame(dc, x - kZeroRing / 2, kRandomnessBarBase + 1 - kZeroRing, x + kZeroRing / 2, kRandomnessBarBase, 1,
                colour);
  }
}

}  // namespace tw
