#include "analyses/randomness_check.h"

#include <algorithm>
#include <cmath>

#include "chance/chance_text.h"
#include "chart/bar_chart.h"
#include "data/period_draws.h"
#include "data/text_format.h"
#include "draw/primitives.h"
#include "draw/text_width.h"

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

// Bars stand 12 pixels apart, from x 51 for number 1 to x 627 for number 49, just inside
// kLineRight.
int BarX(int number) { return 12 * number + 39; }

// Rows above the axis for a count, truncated as every real-to-pixel conversion is.
int RowOf(double count, const RandomnessCheck& m) {
  return kRandomnessBarBase - static_cast<int>(std::trunc((count - m.scaleLow) * m.pixelsPerCount));
}

// The words of `text` onto new lines no wider than `width`, appended to `lines`.
void AppendWrapped(const std::string& text, int width, std::vector<std::string>& lines) {
  lines.emplace_back();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    const std::string word = text.substr(start, end - start);
    const std::string joined = lines.back().empty() ? word : lines.back() + " " + word;
    if (!lines.back().empty() && TextWidthOf(joined) > width) lines.push_back(word);
    else lines.back() = joined;
    start = end + 1;
  }
}

// A text onto lines no wider than the text area. One too long for a line breaks after
// each "; " first, so that a clause such as "chance of ...: below 0.001" stays whole.
std::vector<std::string> Wrapped(const std::string& text) {
  constexpr int kWidth = kRandomnessTextRight - kRandomnessTextLeft;
  if (TextWidthOf(text) <= kWidth) return {text};
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("; ", start);
    end = end == std::string::npos ? text.size() : end + 1;
    AppendWrapped(text.substr(start, end - start), kWidth, lines);
    start = end + 1;
  }
  return lines;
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

RandomnessCheck ComputeRandomnessCheck(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode) {
  RandomnessCheck m;
  m.timePeriod = timePeriod;
  m.bonusMode = bonusMode == BonusMode::Excluded ? BonusMode::Excluded : BonusMode::Included;
  m.figures = ComputeRandomnessFigures(PeriodDraws(store, timePeriod), CountedNumbers(m.bonusMode));
  const RandomnessFigures& f = m.figures;
  m.countsLines = Wrapped(CountsText(f));
  m.absenceLines = Wrapped(AbsenceText(f));
  const int lines = kRandomnessFixedLines + static_cast<int>(m.countsLines.size() + m.absenceLines.size());
  m.barAreaTop = kRandomnessFirstLineY + lines * kRandomnessLineStep + kRandomnessChartGap;
  ScaleChart(m);

  m.title = PeriodTitle(timePeriod, f.draws);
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
  dc.SetTextColor(f.CountsUnusual() ? Red : Navy);
  for (const std::string& line : m.countsLines) {
    y += kRandomnessLineStep;
    Text(dc, kRandomnessTextLeft, y, line);
  }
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
