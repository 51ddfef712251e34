/*
 * Shows how often each pair of numbers was drawn together, as a triangle of coloured cells with a
 * legend, a list of the top pairs and details of one picked pair. ComputePairsScreen turns the
 * draws into shades and finished texts, and PaintPairs only lays them out. PairCellRect and
 * PairCellAt are inverses built on the same grid constants, so painting and clicking agree on
 * where a cell is. A PairCell has its lower number as the column and its higher one as the row.
 */
#include "analyses/pairs.h"

#include <algorithm>

#include "chart/bar_chart.h"
#include "data/period_draws.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kLastRow = 49;  // the highest number's row
constexpr int kLegendLeft = 184;
constexpr int kLegendTop = 26;
constexpr int kPanelLeft = 384;
constexpr int kLineStep = 16;
// The grid has 48 rows, for the higher numbers 2 to 49, so this lies 3 pixels below the last one.
constexpr int kLabelsY = kPairGridTop + (kLastRow - 1) * kPairCell + 3;

std::string FourPlaces(double p) { return p < 0.00005 ? "below 0.0001" : FixedPoint(p, 4); }

std::string PairName(int low, int high) { return std::to_string(low) + " and " + std::to_string(high); }

// Every cell of one shade with one pen: a vertical line six pixels wide, centred on the
// cell's fourth column, covers its six columns from its top row down to the gap.
void FillCells(Canvas& dc, const PairsScreen& m, PairShade shade) {
  // The previous pen is kept and selected again at the end, so later drawing does not inherit this
  // wide coloured one.
  const Pen previous = dc.SelectPen(Pen{PenStyle::Solid, kPairCell - 1, ShadeColour(shade)});
  for (int a = 1; a < kLastRow; ++a)
    for (int b = a + 1; b <= kLastRow; ++b) {
      if (m.shade[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] != shade) continue;
      const Rect r = PairCellRect({a, b});
      dc.MoveTo(r.left + 3, r.top);
      dc.LineTo(r.left + 3, r.bottom - 1);
    }
  dc.SelectPen(previous);
}

void CentredText(Canvas& dc, int centre, int y, const std::string& s) {
  Text(dc, centre - dc.TextWidth(s.data(), static_cast<int>(s.size())) / 2, y, s);
}

}  // namespace

// The far limits are tested before the nearer ones, because a count beyond a far limit is also
// beyond the near one and would otherwise get the milder shade. A count that meets both a high and
// a low limit is shown as high.
PairShade PairShades::Of(int count) const {
  if (count >= farAboveFrom) return PairShade::FarAbove;
  if (count >= aboveFrom) return PairShade::Above;
  if (count <= farBelowUpTo) return PairShade::FarBelow;
  if (count <= belowUpTo) return PairShade::Below;
  return PairShade::Near;
}

PairShades PairShadesFor(int draws, int perDraw) {
  // The limits are given by position: the two high ones with the far limit first, then the two low
  // ones with the far limit last. Swapping any of them would change the shades without a compile
  // error.
  return {PairCountRareFrom(kPairFarShare, draws, perDraw), PairCountRareFrom(kPairShare, draws, perDraw),
          PairCountRareUpTo(kPairShare, draws, perDraw), PairCountRareUpTo(kPairFarShare, draws, perDraw)};
}

Color ShadeColour(PairShade shade) {
  switch (shade) {
    case PairShade::FarBelow: return Navy;
    case PairShade::Below: return Blue;
    case PairShade::Near: return DarkGrey;
    case PairShade::Above: return Orange;
    case PairShade::FarAbove: return Red;
  }
  return DarkGrey;
}

// Columns start at the lower number 1 and rows at the higher number 2. The rectangle includes the
// one-pixel gap at its right and bottom: with cells of 7 pixels, the pair 3 and 10 starts 14
// pixels right of and 56 below the grid's corner.
Rect PairCellRect(PairCell c) {
  const int left = kPairGridLeft + (c.low - 1) * kPairCell;
  const int top = kPairGridTop + (c.high - 2) * kPairCell;
  return {left, top, left + kPairCell, top + kPairCell};
}

std::optional<PairCell> PairCellAt(int x, int y) {
  // This has to come before the divisions: integer division rounds toward zero, so a point just
  // left of or above the grid would otherwise fall into the first column or row.
  if (x < kPairGridLeft || y < kPairGridTop) return std::nullopt;
  const int column = (x - kPairGridLeft) / kPairCell, row = (y - kPairGridTop) / kPairCell;
  // The last pixel column and row of each cell are the gap between cells and belong to no pair.
  if ((x - kPairGridLeft) % kPairCell == kPairCell - 1 || (y - kPairGridTop) % kPairCell == kPairCell - 1)
    return std::nullopt;
  // Undoes PairCellRect: an offset of 15 across and 58 down gives column 2 and row 8, the pair 3
  // and 10. The check that follows rejects the empty half of the square and points past its far
  // edges.
  const PairCell c{column + 1, row + 2};
  if (!IsPairCell(c)) return std::nullopt;
  return c;
}

bool IsPairCell(PairCell c) { return c.low >= 1 && c.high <= kLastRow && c.low < c.high; }

// A step that would leave the triangle is refused as a whole and the cell stays where it was: from
// 48 and 49, one column to the right would give 49 and 49, which is no pair.
PairCell MovePairCell(PairCell c, int dColumn, int dRow) {
  const PairCell to{c.low + dColumn, c.high + dRow};
  return IsPairCell(to) ? to : c;
}

std::string PairMaximumText(double p) { return p < 0.005 ? "below 0.01" : FixedPoint(p, 2); }

PairsScreen ComputePairsScreen(const DrawStore& store, TimePeriod timePeriod, BonusMode bonusMode, PairCell picked) {
  PairsScreen m;
  m.timePeriod = timePeriod;
  // Anything other than Excluded is treated as Included, so the counts and the heading are based
  // on the same one of two modes.
  m.bonusMode = bonusMode == BonusMode::Excluded ? BonusMode::Excluded : BonusMode::Included;
  m.figures = ComputePairFigures(PeriodDraws(store, timePeriod), CountedNumbers(m.bonusMode));
  const PairFigures& f = m.figures;
  m.picked = IsPairCell(picked) ? picked : PairCell{};
  const PairShades shades = PairShadesFor(f.draws, f.perDraw);
  // Only the half with a < b is filled, the same half FillCells reads; together that is 49 * 48 /
  // 2 = 1,176 pairs.
  for (int a = 1; a < kLastRow; ++a)
    for (int b = a + 1; b <= kLastRow; ++b)
      m.shade[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = shades.Of(f.Count(a, b));

  m.title = PeriodTitle(timePeriod, f.draws);
  for (const PairCount& p : f.top)
    m.topLines.push_back(PairName(p.low, p.high) + ": " + std::to_string(p.count) +
                         (p.count == 1 ? " time" : " times"));
  m.expectedText = "Expected for each pair: " + FixedPoint(f.expected, 2);
  // The first entry of the list is taken as the highest count, so f.top has to be sorted from the
  // most frequent down. An empty list gives 0.
  const int most = f.top.empty() ? 0 : f.top[0].count;
  m.boundText1 = "Chance some pair of the 1,176 reaches";
  m.boundText2 = std::to_string(most) + " in a fair history: " + PairMaximumText(f.mostChance);

  const int count = f.Count(m.picked.low, m.picked.high);
  m.pickedText = "Pair " + PairName(m.picked.low, m.picked.high);
  m.pickedCountText = "Count " + std::to_string(count) + ", expected " + FixedPoint(f.expected, 2);
  const PairOwnChance own = OwnChanceOfPair(count, f.draws, f.perDraw);
  m.pickedChanceText = own.side == PairSide::Usual
                           ? "A usual count for a fair history"
                           : std::string("Chance of a count so ") + (own.side == PairSide::High ? "high" : "low") +
                                 ": " + FourPlaces(own.chance);
  // The chance above is that of a single pair named beforehand, which understates how easily the
  // best of 1,176 gets that high, so a top pair is referred to the chance for the maximum. Without
  // the test for count > 0, a history with no draws would make each pair a top pair.
  if (count > 0 && count == most) m.pickedTopText = "A top pair: read the line above.";
  return m;
}

void PaintPairs(Canvas& dc, const PairsScreen& m) {
  // The frame, and a clean inside: the cursor's old outline goes with it.
  dc.SetBkColor(LightGrey);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);

  PaintBonusHeading(dc, m.bonusMode, m.title);

  for (const PairShade shade :
       {PairShade::FarBelow, PairShade::Below, PairShade::Near, PairShade::Above, PairShade::FarAbove})
    FillCells(dc, m, shade);
  const Rect cursor = PairCellRect(m.picked);
  // The outline runs in the gaps around the cell, one pixel before its left and top edges and on
  // its own last column and row, so it hides no colour.
  DrawFrame(dc, cursor.left - 1, cursor.top - 1, cursor.right - 1, cursor.bottom - 1, 1, Black);

  dc.SetTextColor(Navy);
  // The labels stand beside column 1, whose first row is the higher number 2. The column labels
  // further down end at 48, the largest lower number.
  for (const int b : {2, 10, 20, 30, 40, 49}) {
    const std::string v = std::to_string(b);
    const Rect r = PairCellRect({1, b});
    Text(dc, kPairGridLeft - 3 - dc.TextWidth(v.data(), static_cast<int>(v.size())), r.top + 3 - 8, v);
  }
  for (const int a : {1, 10, 20, 30, 40, 48}) {
    const Rect r = PairCellRect({a, kLastRow});
    CentredText(dc, r.left + 3, kLabelsY + 4, std::to_string(a));
  }

  // The legend in the triangle's empty corner, from the highest counts down.
  dc.SetTextColor(Navy);
  Text(dc, kLegendLeft, kLegendTop, "How often one pair of a fair");
  Text(dc, kLegendLeft, kLegendTop + kLineStep, "history has so rare a count:");
  static const char* const kLegend[5] = {"fewer than 1 in 40, high", "fewer than 1 in 6, high", "1 in 6 or more",
                                         "fewer than 1 in 6, low", "fewer than 1 in 40, low"};
  for (int i = 0; i < 5; ++i) {
    const int y = kLegendTop + (i + 2) * kLineStep;
    // The cast relies on the shades being numbered 0 to 4 from FarBelow to FarAbove: i = 0 gives
    // 4, the colour for the first legend text, and i = 4 gives 0 for the last.
    const Color c = ShadeColour(static_cast<PairShade>(4 - i));
    DrawLine(dc, kLegendLeft + 3, y + 5, kLegendLeft + 3, y + 11, PenStyle::Solid, kPairCell - 1, c);
    dc.SetTextColor(Navy);
    Text(dc, kLegendLeft + 12, y, kLegend[i]);
  }
  Text(dc, kLegendLeft, kLegendTop + 7 * kLineStep + 4, "Row: the higher number,");
  Text(dc, kLegendLeft, kLegendTop + 8 * kLineStep + 4, "column: the lower.");

  int y = kPairGridTop;
  dc.SetTextColor(Navy);
  Text(dc, kPanelLeft, y, "Most frequent pairs");
  dc.SetTextColor(Purple);
  for (const std::string& line : m.topLines) Text(dc, kPanelLeft, y += kLineStep, line);
  // A fixed position, so the texts below do not move with the length of the list. Up to eleven
  // pair lines fit above it.
  y = kPairGridTop + 12 * kLineStep;
  dc.SetTextColor(Blue);
  Text(dc, kPanelLeft, y, m.expectedText);
  dc.SetTextColor(m.figures.MostUnusual() ? Red : Navy);
  Text(dc, kPanelLeft, y += kLineStep, m.boundText1);
  Text(dc, kPanelLeft, y += kLineStep, m.boundText2);
  y += 2 * kLineStep;
  dc.SetTextColor(Maroon);
  Text(dc, kPanelLeft, y, m.pickedText);
  dc.SetTextColor(Navy);
  Text(dc, kPanelLeft, y += kLineStep, m.pickedCountText);
  Text(dc, kPanelLeft, y += kLineStep, m.pickedChanceText);
  // y is not advanced here, so the hint below keeps its place whether or not this line is shown.
  if (!m.pickedTopText.empty()) Text(dc, kPanelLeft, y + kLineStep, m.pickedTopText);
  // Half a line apart from the top-pair line, and clear of the buttons.
  y += 2 * kLineStep + kLineStep / 2;
  Text(dc, kPanelLeft, y, "Click a cell, or move to one");
  Text(dc, kPanelLeft, y += kLineStep, "with the arrow keys.");
}

}  // namespace tw
