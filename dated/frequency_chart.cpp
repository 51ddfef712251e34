#include "dated/frequency_chart.h"

#include <algorithm>

#include "data/bonus_mode.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kAxisY = 355;
constexpr int kFullHeight = 331;  // the most drawn number's bar
constexpr int kTickCeiling = 350;
constexpr int kTickSkip = 335;  // ticks this high would run into the heading

int BarX(int n) { return 12 * n + 39; }

}  // namespace

FrequencyChart ComputeFrequencyChart(const std::vector<DrawRecord>& history, int calendarCursor, int bonusMode) {
  FrequencyChart m;
  const int last = std::min(calendarCursor, static_cast<int>(history.size()) - 1);
  for (int i = 0; i <= last; ++i) {
    const DrawRecord& r = history[static_cast<std::size_t>(i)];
    for (int k = 1; k <= bonusMode; ++k) ++m.DrawCounts[r[k]];
  }

  m.max = 1;
  m.min = 32000;
  for (int n = 1; n <= 49; ++n) {
    m.max = std::max<int>(m.max, m.DrawCounts[static_cast<std::size_t>(n)]);
    m.min = std::min<int>(m.min, m.DrawCounts[static_cast<std::size_t>(n)]);
  }

  // Equal counts have no range to scale; a range of one keeps every bar a stub.
  const int range = std::max(m.max - m.min, 1);
  m.scale = static_cast<double>(kFullHeight) / range;
  if (m.scale < 0.1) m.scale = 0.1;
  m.labelStep = static_cast<int>(16 / m.scale) + 1;

  // Tick heights accumulate the scale step by step, as the axis is walked upward.
  double a = 0;
  int h = 0;
  int v = m.min;
  while (h + m.scale < kTickCeiling) {
    a += m.scale;
    h = static_cast<int>(a);
    ++v;
    if (h >= kTickSkip) continue;
    m.ticks.push_back({h, v, v % m.labelStep == 0});
  }

  for (int n = 1; n <= 49; ++n) {
    const int height = static_cast<int>((m.DrawCounts[static_cast<std::size_t>(n)] - m.min) * m.scale);
    int top = kAxisY - height;
    if (top == kAxisY) top = kAxisY + 1;  // a least-drawn number points one pixel down
    m.barTop[static_cast<std::size_t>(n)] = top;
  }
  return m;
}

void PaintFrequencyChart(Canvas& dc, const FrequencyChart& m, int bonusMode, const std::string& firstDateText,
                         const std::string& pickedSpanText) {
  dc.SetBkColor(LightGrey);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);
  DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, DarkGreen);

  dc.SetTextColor(Yellow);
  for (int n = 1; n <= 49; ++n) {
    const std::string label = RightAligned(n, 2);
    Text(dc, 12 * n + 35, 363, label.substr(0, 1));
    Text(dc, 12 * n + 35, 376, label.substr(1, 1));
  }

  dc.SetTextColor(Navy);
  Text(dc, 50, 5, "Number of Times Numbers Drawn");
  Text(dc, 5, 395, "From:");
  Text(dc, 22, 415, "To:");
  Text(dc, 325, 5, "Bonus Numbers:");

  dc.SetTextColor(Blue);
  Text(dc, 440, 5, BonusModeText(bonusMode));
  Text(dc, 51, 395, firstDateText);
  Text(dc, 51, 415, pickedSpanText);

  DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, DarkGreen);

  dc.SetTextColor(Purple);
  for (const FrequencyTick& t : m.ticks) {
    const int y = kAxisY - t.height;
    if (t.labelled) {
      Text(dc, 3, 347 - t.height, RightAligned(t.value, 4));
      DrawLine(dc, 35, y, 39, y, PenStyle::Solid, 1, Purple);
    } else {
      DrawLine(dc, 37, y, 39, y, PenStyle::Solid, 1, Purple);
    }
  }
  Text(dc, 3, kAxisY, RightAligned(m.min, 4));

  for (int n = 49; n >= 1; --n) {
    const int x = BarX(n);
    const int top = m.barTop[static_cast<std::size_t>(n)];
    DrawLine(dc, x, kAxisY, x, top, PenStyle::Solid, 3, Purple);
    if (m.DrawCounts[static_cast<std::size_t>(n)] != m.min) DrawLine(dc, 41, top, x, top, PenStyle::Dot, 1, Magenta);
  }
}

}  // namespace tw
