#pragma once
// One number's running surplus or shortfall of draws from a picked start draw,
// for up to 600 draws: the line's points and texts computed without any window,
// and the paint that draws them.
#include <string>
#include <vector>

#include "data/figure_table.h"
#include "data/draw_record.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

inline constexpr int kTrendMaxDraws = 600;

struct TrendGraph {
  int span = 0;               // draws from the start draw to the last one, inclusive
  std::string spanLabel;      // "600  Draws", "1 Draw" or "<n>  Draws"
  int endIndex = 0;           // draw index of the last draw covered
  std::string endDateText;    // its date, two blanks after the weekday
  std::vector<Point> points;  // the line's points after its start at (7, 220)
  // After each draw of the line: whether the tested number came up, and the line's height
  // above its start (220 less the level before truncation).
  std::vector<bool> hits;
  std::vector<double> surplus;
};

// Draw indexes from calendarCursor up to 600 of them and below calendarLimit (and
// the end of the history) make one point each; a hit of testedNumber among bytes
// 1..bonusMode lifts the line by 49 / bonusMode - 1, a miss lowers it by 1.
TrendGraph ComputeTrendGraph(const DrawStore& store, int calendarCursor, int calendarLimit, int testedNumber,
                             BonusMode bonusMode);
// The figures the screen shows: the tested number, the number of draws of the line, then
// each draw's number, date, whether the tested number came up (1) or not (0) and the line's
// level after it, the running surplus: a hit adds 49 / bonusMode - 1, a miss takes 1 away.
FigureTable TrendFigures(const DrawStore& store, int calendarCursor, int calendarLimit, int testedNumber,
                         BonusMode bonusMode);

void PaintTrendGraph(Canvas& dc, const TrendGraph& graph, int testedNumber, BonusMode bonusMode,
                     const std::string& pickedDateText);

}  // namespace tw
