/*
 * Follows one number's luck from a start draw as a line that rises on a hit and falls on a miss.
 * ComputeTrendGraph walks the draws once and fills points, hits and surplus in step, so one index
 * fits all three; PaintTrendGraph joins the points and TrendFigures lists the same values as a
 * table. The hit step is chosen so that a number drawn at its average rate ends where it began.
 */
#include "dated/trend_graph.h"

#include <algorithm>

#include "data/bonus_mode.h"
#include "data/calendar.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kZeroY = 220;
constexpr int kStartX = 7;
constexpr int kGridStep = 18;

std::string SpanLabel(int n) {
  // A longer span is cut to the 600 draws that the line can hold, and the label says so.
  if (n > kTrendMaxDraws) return "600  Draws";
  if (n == 1) return "1 Draw";
  return std::to_string(n) + "  Draws";
}

}  // namespace

TrendGraph ComputeTrendGraph(const DrawStore& store, int calendarCursor, int calendarLimit, int testedNumber,
                             BonusMode bonusMode) {
  const std::vector<DrawRecord>& history = store.DrawHistory();
  TrendGraph g;
  g.span = calendarLimit - calendarCursor;
  g.spanLabel = SpanLabel(g.span);
  // With a limit of 4000, a start at 3000 spans 1000 draws and ends at index 3599; a start at 3400
  // spans exactly 600 and ends at 3999.
  g.endIndex = g.span > kTrendMaxDraws ? calendarCursor + kTrendMaxDraws - 1 : calendarLimit - 1;
  g.endDateText = WideLongDateText(store.DateOfDraw(g.endIndex));

  // Never read past the history, whatever the limit says.
  const int limit = std::min(calendarLimit, static_cast<int>(history.size()));
  // Screen y grows downward, so a hit must be negative. With 7 counted numbers it is 1 - 7 = -6,
  // which six misses of +1 cancel.
  const double hitStep = 1.0 + (-49.0 / CountedNumbers(bonusMode));
  // Stays fractional from draw to draw; only the drawn point is truncated, so rounding does not
  // build up.
  double level = kZeroY;
  int x = kStartX;
  // The start index must not be negative, as only the upper end is checked here.
  for (int i = calendarCursor; i < calendarCursor + kTrendMaxDraws; ++i) {
    if (i >= limit) break;
    // Advanced before the point is stored, so 600 draws take x = 8 to 607, inside the grid's right
    // end at 610.
    ++x;
    const bool hit = history[static_cast<std::size_t>(i)].Contains(testedNumber, bonusMode);
    level += hit ? hitStep : 1.0;
    g.points.push_back({x, static_cast<int>(level)});  // truncation toward zero
    g.hits.push_back(hit);
    // With 7 counted numbers a first hit gives level 214 and surplus 6; a miss after it gives 215
    // and 5.
    g.surplus.push_back(kZeroY - level);
  }
  return g;
}

void PaintTrendGraph(Canvas& dc, const TrendGraph& g, int testedNumber, BonusMode bonusMode,
                     const std::string& pickedDateText) {
  dc.SetBkColor(LightGrey);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);

  dc.SetTextColor(Navy);
  Text(dc, 500, 5, "Tested Number:");
  Text(dc, 94, 5, "From:");
  Text(dc, 111, 20, "To:");
  Text(dc, 22, 35, "Bonus Numbers:");

  dc.SetTextColor(Purple);
  Text(dc, 10, 5, g.spanLabel);
  Text(dc, 140, 5, pickedDateText);
  Text(dc, 140, 20, g.endDateText);

  dc.SetTextColor(Blue);
  Text(dc, 610, 5, RightAligned(testedNumber, 2));
  Text(dc, 140, 35, BonusModeText(bonusMode));

  DrawLine(dc, 10, kZeroY, 610, kZeroY, PenStyle::Solid, 1, Blue);
  Text(dc, 624, 212, "0");

  for (int k = 1; k <= 9; ++k) {
    DrawLine(dc, 8, kZeroY + kGridStep * k, 610, kZeroY + kGridStep * k, PenStyle::Dot, 1, Yellow);
    DrawLine(dc, 8, kZeroY - kGridStep * k, 610, kZeroY - kGridStep * k, PenStyle::Dot, 1, Yellow);
    // The labels number the grid lines: one unit of surplus is one pixel, so "+ 1" stands at a
    // surplus of 18.
    Text(dc, 613, 212 - kGridStep * k, "+" + RightAligned(k, 2));
    Text(dc, 616, 212 + kGridStep * k, "-" + RightAligned(k, 2));
  }

  // Starting on the zero line makes the first segment show the first draw's own step.
  dc.MoveTo(kStartX, kZeroY);
  const Pen previous = dc.SelectPen({PenStyle::Solid, 4, Red});
  for (const Point& p : g.points) dc.LineTo(p.x, p.y);
  dc.SelectPen(previous);
}

FigureTable TrendFigures(const DrawStore& store, int calendarCursor, int calendarLimit, int testedNumber,
                         BonusMode bonusMode) {
  const TrendGraph g = ComputeTrendGraph(store, calendarCursor, calendarLimit, testedNumber, bonusMode);
  FigureTable t{{"figure", "draw", "date", "hit", "surplus"}, {}};
  t.Add("number", {std::to_string(testedNumber)});
  t.Add("draws", {std::to_string(g.points.size())});
  for (std::size_t i = 0; i < g.points.size(); ++i) {
    const int index = calendarCursor + static_cast<int>(i);
    // Draw numbers are shown counting from 1, while the store is indexed from 0.
    t.Add("draw", {std::to_string(index + 1), IsoDateText(store.DayOfDraw(index)), g.hits[i] ? "1" : "0",
                   FixedPoint(g.surplus[i], 4)});
  }
  return t;
}

}  // namespace tw
