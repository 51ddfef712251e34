#pragma once
// Patterns (screen state 6): the latest 208 draws as a grid, one column per draw
// (oldest on the left) and one row per number, with a mark wherever a number was
// drawn; the indicated number's marks are yellow. A click on a row indicates its
// number; the state-dependent parts are redrawn at once, never by invalidating.
#include <cstdint>
#include <string>

#include "data/figure_table.h"
#include "data/bonus_mode.h"
#include "data/draw_store.h"
#include "draw/canvas.h"

namespace tw {

// Rows of the grid: a click with y inside (23, 367) picks a number.
inline constexpr int kPatternsPickTop = 23;
inline constexpr int kPatternsPickBottom = 367;

// True when a left click at client y picks a row.
bool PatternsAcceptsPick(int y);
// The number whose row (its marks and the blank row above them) holds y; y in 24..366.
// A click that picks a row makes it the tested number at once.
int PatternsPickedNumber(int y);

// The indicated number in 3 characters: " 7 ", "12 ".
std::string IndicatedNumberText(int number);
// Colour of the mark of the k-th number (1..7) of a draw that is `number`.
Color PatternsMarkColour(int k, int number, BonusMode bonusMode, int testedNumber);
// Whether the grid shows a mark of `number` in RecentDraws slot `slot` (1..208).
bool PatternsShowsMark(const DrawStore& store, int slot, int number, BonusMode bonusMode);
// The figures the screen shows: the indicated number, then one row per number with a 1
// for each of the 208 draws (oldest first) where it has a mark, 0 where not.
FigureTable PatternsFigures(const DrawStore& store, BonusMode bonusMode, int testedNumber);

// Column x of RecentDraws slot i (1..208) and top y of number n's mark (1..49).
inline constexpr int PatternsColumnX(int slot) { return 3 * slot + 5; }
inline constexpr int PatternsMarkTop(int number) { return 7 * number + 18; }

// The fixed parts: border, ticks and captions.
void PaintPatternsFixed(Canvas& dc);
// The parts that depend on state: bonus text, indicated number, all 208 x 7 marks.
void PaintPatternsState(Canvas& dc, const DrawStore& store, BonusMode bonusMode, int testedNumber);

}  // namespace tw
