/*
 * Counts how often each number came up to a picked draw and turns the counts into bars, axis ticks
 * and a table of figures. ComputeFrequencyChart does the arithmetic without drawing;
 * PaintFrequencyChart and FrequencyChartFigures both build on its result, so screen and table show
 * the same counts. Heights are measured from the smallest count, not from zero, so the bars show
 * differences between numbers rather than totals.
 */
#include "dated/frequency_chart.h"

#include <algorithm>

#include "chart/bar_chart.h"
#include "data/bonus_mode.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kFullHeight = 331;  // the most drawn number's bar
constexpr int kTickCeiling = 350;
constexpr int kTickSkip = 335;  // ticks this high would run into the heading

}  // namespace

FrequencyChart ComputeFrequencyChart(const std::vector<DrawRecord>& history, int calendarCursor, BonusMode bonusMode) {
  FrequencyChart m;
  // An empty history gives -1, so the loop is skipped and the counts stay 0.
  const int last = std::min(calendarCursor, static_cast<int>(history.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const DrawRecord& r = history[static_cast<std::size_t>(i)];
    // The drawn number itself is the index, so it must lie within 0..49.
    for (int k = 1; k <= CountedNumbers(bonusMode); ++k) ++m.drawCounts[r[k]];
  }

  m.max = 1;
  m.min = 32000;
  for (int n = 1; n <= 49; ++n) {
    m.max = std::max<int>(m.max, m.drawCounts[static_cast<std::size_t>(n)]);
    m.min = std::min<int>(m.min, m.drawCounts[static_cast<std::size_t>(n)]);
  }

  // Equal counts have no range to scale; a range of one keeps every bar a stub.
  const int range = std::max(m.max - m.min, 1);
  // Counts from 200 to 240 give a range of 40 and 8.275 pixels per count.
  m.scale = static_cast<double>(kFullHeight) / range;
  // Takes effect once the range passes 3310, and keeps the tick loop advancing.
  if (m.scale < 0.1) m.scale = 0.1;
  // Keeps labels at least 16 pixels apart: at 8.275 pixels per count the step is 1 + 1 = 2, or
  // 16.55 pixels.
  m.labelStep = static_cast<int>(16 / m.scale) + 1;

  // Tick heights accumulate the scale step by step, as the axis is walked upward.
  double a = 0;
  // `a` keeps the fractions and `h` is cut from it afresh, so rounding errors do not add up along
  // the axis.
  int h = 0;
  int v = m.min;
  while (h + m.scale < kTickCeiling) {
    a += m.scale;
    h = static_cast<int>(a);
    ++v;
    if (h >= kTickSkip) continue;
    // Labels fall on multiples of the step, not on steps from the minimum: with a minimum of 201
    // and a step of 2 the first label is 202.
    m.ticks.push_back({h, v, v % m.labelStep == 0});
  }

  for (int n = 1; n <= 49; ++n) {
    // With a minimum of 200 and a scale of 8.275, a count of 210 gives 82 pixels and a top at y =
    // 273.
    const int height = static_cast<int>((m.drawCounts[static_cast<std::size_t>(n)] - m.min) * m.scale);
    int top = kBarBase - height;
    if (top == kBarBase) top = kBarBase + 1;  // a least-drawn number points one pixel down
    m.barTop[static_cast<std::size_t>(n)] = top;
  }
  return m;
}

void PaintFrequencyChart(Canvas& dc, const FrequencyChart& m, BonusMode bonusMode, const std::string& firstDateText,
                         const std::string& pickedSpanText) {
  PaintChartFrame(dc);
  PaintNumberLabels(dc, 0, Yellow, Yellow);

  dc.SetTextColor(Navy);
  Text(dc, 50, 5, "Number of Times Numbers Drawn");
  Text(dc, 5, 395, "From:");
  Text(dc, 22, 415, "To:");
  Text(dc, 325, 5, "Bonus Numbers:");

  dc.SetTextColor(Blue);
  Text(dc, 440, 5, BonusModeText(bonusMode));
  Text(dc, 51, 395, firstDateText);
  Text(dc, 51, 415, pickedSpanText);

  dc.SetTextColor(Purple);
  for (const FrequencyTick& t : m.ticks) {
    const int y = kBarBase - t.height;
    if (t.labelled) {
      // The text starts 8 pixels above its tick line, which puts it beside the tick.
      Text(dc, 3, 347 - t.height, RightAligned(t.value, 4));
      DrawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, Purple);
    } else {
      DrawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, Purple);
    }
  }
  // The axis itself stands for the smallest count, which has no entry in `ticks`.
  Text(dc, 3, kBarBase, RightAligned(m.min, 4));

  std::array<bool, 50> guided{};
  // Numbers at the minimum have only a stub and get no guide line.
  for (int n = 1; n <= 49; ++n)
    guided[static_cast<std::size_t>(n)] = m.drawCounts[static_cast<std::size_t>(n)] != m.min;
  PaintBarLines(dc, m.barTop, guided, 0, BarStyle{.guideLeft = 41, .barColour = Purple});
}

FigureTable FrequencyChartFigures(const DrawStore& store, int calendarCursor, BonusMode bonusMode) {
  const FrequencyChart m = ComputeFrequencyChart(store.DrawHistory(), calendarCursor, bonusMode);
  // The same clamp as in the count, so the number of draws and the end date match what was
  // counted.
  const int last = std::min(calendarCursor, store.TotalDraws() - 1);
  FigureTable t{{"figure", "number", "count"}, {}};
  t.Add("draws", {std::to_string(last + 1)});
  t.Add("from", {IsoDateText(store.DayOfDraw(0))});
  t.Add("to", {IsoDateText(store.DayOfDraw(last))});
  for (int n = 1; n <= 49; ++n)
    t.Add("count", {std::to_string(n), std::to_string(m.drawCounts[static_cast<std::size_t>(n)])});
  return t;
}

}  // namespace tw
