/*
 * Turns the counts of the numbers 1 to 49 into bar geometry and paints the chart in separate
 * passes. ScaleCounts comes first; the scale and bar passes then read the CountChart it fills.
 * Bars, ticks and number labels line up because they share kBarBase and a column pitch of 12
 * pixels. The frame belongs before the other passes, since its filled box covers the chart area.
 */
#include "chart/bar_chart.h"

#include <string>

#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

CountChart ScaleCounts(const NumberCounts& counts, int skipped, int height) {
  CountChart c;
  c.counts = counts;
  c.skipped = skipped;
  std::int16_t maxCount = 1;
  std::int16_t minCount = 32000;
  for (int n = 1; n <= 49; ++n) {
    if (n == skipped) continue;
    const std::int16_t v = counts[static_cast<std::size_t>(n)];
    if (v > maxCount) maxCount = v;
    if (v < minCount) minCount = v;
  }
  c.maxCount = maxCount;
  c.minCount = minCount;
  const int range = maxCount - minCount;
  // All counts equal: treated as a range of 1, so the scale shows one step the full
  // height up and every bar is a stub; the division never sees a zero.
  const int scale = range > 0 ? static_cast<int>(static_cast<double>(height) / range) : height;
  // Truncation keeps the tallest bar within `height`: 300 pixels over a range of 40 give 7, so
  // 280. A range wider than `height` truncates to 0 and is raised to 1, and the bars then pass
  // `height`.
  c.barScale = scale > 0 ? scale : 1;
  // Keeps labelled values more than 16 pixels apart: at 7 pixels a unit the step is 3, so 21
  // pixels.
  c.labelStep = static_cast<int>(16.0 / c.barScale) + 1;
  for (int n = 1; n <= 49; ++n)
    c.barTop[static_cast<std::size_t>(n)] = BarTopFor(counts[static_cast<std::size_t>(n)], c);
  return c;
}

int BarTopFor(int count, const CountChart& chart) {
  const int h = (count - chart.minCount) * chart.barScale;
  return h == 0 ? kBarBase + 1 : kBarBase - h;
}

void PaintChartFrame(Canvas& dc) {
  dc.SetBkColor(LightGrey);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);
  DrawLine(dc, 38, kBarBase + 2, 630, kBarBase + 2, PenStyle::Solid, 3, DarkGreen);
  DrawLine(dc, 40, 5, 40, kBarBase + 1, PenStyle::Solid, 3, DarkGreen);
}

void PaintBonusHeading(Canvas& dc, BonusMode mode, const std::string& title) {
  dc.SetTextColor(Navy);
  Text(dc, 150, 5, "Bonus Numbers:");
  dc.SetTextColor(Blue);
  Text(dc, 265, 5, mode == BonusMode::Included ? "Included" : "Excluded");
  dc.SetTextColor(Maroon);
  Text(dc, 420, 5, title);
}

void PaintNumberLabels(Canvas& dc, int highlighted, Color highlightColour, Color colour) {
  bool first = true;
  Color current{};
  for (int n = 1; n <= 49; ++n) {
    const Color want = n == highlighted ? highlightColour : colour;
    // `first` forces the opening colour to be set, since the initial `current` says nothing about
    // the canvas.
    if (first || want != current) {
      dc.SetTextColor(want);
      current = want;
      first = false;
    }
    const std::string s = RightAligned(n, 2);
    dc.TextOut(12 * n + 35, 363, s.data(), 1);
    dc.TextOut(12 * n + 35, 376, s.data() + 1, 1);
  }
}

void PaintCountScale(Canvas& dc, const CountChart& chart, const CountScaleStyle& style) {
  dc.SetTextColor(style.labelColour);
  // A barScale of at least 1 is what ends this loop.
  for (int k = 1; k * chart.barScale < style.tickLimit; ++k) {
    const int y = k * chart.barScale;
    const int value = chart.minCount + k;
    // Tested on the value, not on k: from a minimum of 10 with a step of 3, the labels are 12, 15,
    // 18.
    if (value % chart.labelStep == 0) {
      Text(dc, 8, 347 - y, RightAligned(value, 3));
      DrawLine(dc, style.labelledTickLeft, 355 - y, style.tickRight, 355 - y, PenStyle::Solid, 1, Purple);
    } else if (style.plainTickLeft != 0) {
      DrawLine(dc, style.plainTickLeft, 355 - y, style.tickRight, 355 - y, PenStyle::Solid, 1, Purple);
    }
  }
  Text(dc, 8, style.baseLabelY, RightAligned(chart.minCount, 3));
}

void PaintBars(Canvas& dc, const CountChart& chart, const BarStyle& style) {
  std::array<bool, 50> guided{};
  // A bar at the minimum is a stub on the axis and gets no guide.
  for (int n = 1; n <= 49; ++n)
    guided[static_cast<std::size_t>(n)] = chart.counts[static_cast<std::size_t>(n)] != chart.minCount;
  PaintBarLines(dc, chart.barTop, guided, chart.skipped, style);
}

void PaintBarLines(Canvas& dc, const std::array<int, 50>& barTop, const std::array<bool, 50>& guided, int skipped,
                   const BarStyle& style) {
  for (int n = 49; n >= 1; --n) {
    if (n == skipped) continue;
    const int top = barTop[static_cast<std::size_t>(n)];
    const int x = 12 * n + 39;
    DrawLine(dc, x, kBarBase, x, top, PenStyle::Solid, 3, style.barColour);
    const int guideY = top + style.guideOffset;
    if (guided[static_cast<std::size_t>(n)])
      DrawLine(dc, style.guideLeft, guideY, x, guideY, PenStyle::Dot, 1, Magenta);
  }
}

}  // namespace tw
