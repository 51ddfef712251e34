/*
 * Draws recent draws as columns and numbers as rows, in two layers: fixed captions and ticks, then
 * the parts that follow the bonus mode and the indicated number. The second layer can be painted
 * alone over an earlier picture, so a mark that no longer counts is painted light grey, the
 * background colour, rather than skipped. PatternsMarkColour makes that choice for the painted
 * grid and for the figure table alike, which keeps the two in step.
 */
#include "analyses/patterns.h"

#include "data/bonus_mode.h"
#include "draw/primitives.h"

namespace tw {

bool PatternsAcceptsPick(int y) { return y > kPatternsPickTop && y < kPatternsPickBottom; }

// Rows are 7 pixels high: y 24 to 30 give 1, 31 gives 2, and 366 gives 342 / 7 + 1 = 49. At 367
// the result would be 50, so PatternsAcceptsPick has to pass y first.
int PatternsPickedNumber(int y) { return (y - 24) / 7 + 1; }

std::string IndicatedNumberText(int number) {
  return number < 10 ? " " + std::to_string(number) + " " : std::to_string(number) + " ";
}

// The grey case is tested first, so a bonus number left out stays wiped even when it is the
// indicated number.
Color PatternsMarkColour(int k, int number, BonusMode bonusMode, int testedNumber) {
  if (k > CountedNumbers(bonusMode)) return LightGrey;  // the bonus mark wiped while bonus numbers are out
  return number == testedNumber ? Yellow : Purple;
}

void PaintPatternsFixed(Canvas& dc) {
  dc.SetBkColor(LightGrey);
  DrawFrame(dc, 1, 1, 636, 438, 3, Violet);
  for (int i = 1; i <= kRingSlots; ++i) {
    const int x = PatternsColumnX(i);
    DrawLine(dc, x, 369, x, 375, PenStyle::Solid, 1, Maroon);
  }
  dc.SetTextColor(Navy);
  Text(dc, 7, 376, "<-Two Years Ago");
  Text(dc, 569, 376, "Present->");
  Text(dc, 235, 5, "Bonus Numbers:");
  dc.SetTextColor(Blue);
  Text(dc, 260, 376, "Two Year Draws");
  dc.SetTextColor(Maroon);
  Text(dc, 480, 5, "Indicated Number:");
}

void PaintPatternsState(Canvas& dc, const DrawStore& store, BonusMode bonusMode, int testedNumber) {
  dc.SetBkColor(LightGrey);
  dc.SetTextColor(Blue);
  Text(dc, 350, 5, BonusModeText(bonusMode));
  dc.SetTextColor(Yellow);
  Text(dc, 604, 5, IndicatedNumberText(testedNumber));
  // Every mark is redrawn, so no trace of an earlier number or bonus mode is left.
  for (int i = 1; i <= kRingSlots; ++i) {
    const DrawRecord& r = store.RecentDraws(i);
    const int x = PatternsColumnX(i);
    for (int k = 1; k <= 7; ++k) {
      const int n = r[k];
      // Other values have no row: 0 would put its mark at y 18, above the grid.
      if (n < 1 || n > 49) continue;
      const int top = PatternsMarkTop(n);
      DrawFilledBox(dc, x, top, x + 1, top + 6, 1, PatternsMarkColour(k, n, bonusMode, testedNumber));
    }
  }
}

// Passing 0 as the tested number is harmless, since yellow and purple both count as a mark and
// only grey means none.
bool PatternsShowsMark(const DrawStore& store, int slot, int number, BonusMode bonusMode) {
  const DrawRecord& r = store.RecentDraws(slot);
  for (int k = 1; k <= 7; ++k)
    if (r[k] == number) return PatternsMarkColour(k, number, bonusMode, 0) != LightGrey;
  return false;
}

FigureTable PatternsFigures(const DrawStore& store, BonusMode bonusMode, int testedNumber) {
  FigureTable t{{"figure", "number"}, {}};
  // The draws' numbers name the columns, oldest first.
  for (int i = 1; i <= kRingSlots; ++i) t.header.push_back(std::to_string(store.TotalDraws() - kRingSlots + i));
  t.Add("draws", {std::to_string(kRingSlots)});
  t.Add("indicated", {std::to_string(testedNumber)});
  for (int n = 1; n <= 49; ++n) {
    std::vector<std::string> values = {std::to_string(n)};
    for (int i = 1; i <= kRingSlots; ++i) values.push_back(PatternsShowsMark(store, i, n, bonusMode) ? "1" : "0");
    t.Add("marks", std::move(values));
  }
  return t;
}

}  // namespace tw
