/*
 * Turns the shape statistics of a period's draws into ready-made texts and paints them as five
 * small tables with a verdict below. ComputeDrawShapesScreen does all the formatting, so
 * PaintDrawShapes only places strings and picks colours. The ShapePanel value is the common index:
 * it selects the panel view, its chance and its tested flag, and its order is the order from top
 * to bottom on the screen.
 */
#include "analyses/draw_shapes.h"

#include "data/period_draws.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kLineStep = 16;

// Below 0.00005 four decimals would round to 0.0000 and read as impossible, so a bound is printed
// instead: 0.00003 becomes "below 0.0001".
std::string PanelChanceText(double p) {
  return "chance " + (p < 0.00005 ? std::string("below 0.0001") : FixedPoint(p, 4));
}

template <class T>
std::vector<std::string> Counts(const T& values) {
  std::vector<std::string> out;
  for (const auto v : values) out.push_back(std::to_string(v));
  return out;
}

template <class T>
std::vector<std::string> Expected(const T& values) {
  std::vector<std::string> out;
  for (const double v : values) out.push_back(FixedPoint(v, 2));
  return out;
}

// Column heads 0 to n - 1. The odd and low panels ask for 7, because a draw of six numbers can
// hold 0 to 6 of either kind.
std::vector<std::string> Heads(int n) {
  std::vector<std::string> out;
  for (int j = 0; j < n; ++j) out.push_back(std::to_string(j));
  return out;
}

// Each panel's title, which the verdict names it by too.
const char* PanelTitle(ShapePanel p) {
  switch (p) {
    case ShapePanel::Odd: return "Odd numbers in a draw";
    case ShapePanel::Low: return "Low numbers (1-24) in a draw";
    case ShapePanel::Sum: return "Sum of the six numbers";
    case ShapePanel::Consecutive: return "Two numbers next to each other";
    case ShapePanel::Repeats: return "Numbers from the draw before";
  }
  return "";
}

// Measures the text first and starts it that far left of `right`, so figures of different lengths
// line up at their last digit.
void RightText(Canvas& dc, int right, int y, const std::string& s) {
  Text(dc, right - dc.TextWidth(s.data(), static_cast<int>(s.size())), y, s);
}

}  // namespace

// The unusual verdict ends in a comma because DrawShapesVerdictChance continues the sentence on
// the next line; the two have to be shown together and in that order.
std::string DrawShapesVerdict(const ShapeFigures& f) {
  if (!f.Unusual()) return "Nothing here is unusual for a fair draw.";
  return std::string("Unusual for a fair draw: ") + PanelTitle(f.MostUnusualPanel()) + ",";
}

std::string DrawShapesVerdictChance(const ShapeFigures& f) {
  if (!f.Unusual()) return "";
  return "its chance over the five panels " +
         (f.VerdictChance() < 0.00005 ? std::string("below 0.0001") : FixedPoint(f.VerdictChance(), 4)) + ".";
}

DrawShapesScreen ComputeDrawShapesScreen(const DrawStore& store, TimePeriod timePeriod) {
  DrawShapesScreen m;
  m.timePeriod = timePeriod;
  m.figures = ComputeShapeFigures(PeriodDraws(store, timePeriod));
  const ShapeFigures& f = m.figures;
  m.title = PeriodTitle(timePeriod, f.draws);

  auto& odd = m.panels[static_cast<std::size_t>(ShapePanel::Odd)];
  odd.name = PanelTitle(ShapePanel::Odd);
  odd.heads = Heads(7);
  odd.seen = Counts(f.odd);
  odd.fair = Expected(f.oddExpected);

  auto& low = m.panels[static_cast<std::size_t>(ShapePanel::Low)];
  low.name = PanelTitle(ShapePanel::Low);
  low.heads = Heads(7);
  low.seen = Counts(f.low);
  low.fair = Expected(f.lowExpected);

  auto& sum = m.panels[static_cast<std::size_t>(ShapePanel::Sum)];
  sum.name = PanelTitle(ShapePanel::Sum);
  // The heads come from kSumBands itself, so the labels follow any change to the bands; the seen
  // and fair counts must have one entry for each band.
  for (const SumBand& b : kSumBands) sum.heads.push_back(std::to_string(b.first) + "-" + std::to_string(b.last));
  sum.seen = Counts(f.sumBands);
  sum.fair = Expected(f.sumBandsExpected);
  // The fair mean is 150 because the numbers 1 to 49 average 25 and six are summed.
  sum.note = "mean " + FixedPoint(f.sumMean, 2) + " (fair 150)";

  auto& next = m.panels[static_cast<std::size_t>(ShapePanel::Consecutive)];
  next.name = PanelTitle(ShapePanel::Consecutive);
  next.heads = {"with", "without"};
  // Only the draws with neighbouring numbers are counted in the figures; the second column is the
  // rest of the period. With 208 draws of which 100 have neighbours, the columns read 100 and 108,
  // and the expected values are split in the same way.
  next.seen = Counts(std::array<int, 2>{f.consecutive, f.draws - f.consecutive});
  next.fair = Expected(std::array<double, 2>{f.consecutiveExpected, f.draws - f.consecutiveExpected});

  auto& repeats = m.panels[static_cast<std::size_t>(ShapePanel::Repeats)];
  repeats.name = PanelTitle(ShapePanel::Repeats);
  repeats.heads = {"0", "1", "2", "3 or more"};
  repeats.seen = Counts(f.repeats);
  repeats.fair = Expected(f.repeatsExpected);
  // Repeats compare a draw with the one before it, so this panel has its own base, the number of
  // pairs compared, and not the number of draws.
  repeats.note = "over " + std::to_string(f.repeatPairs) + (f.repeatPairs == 1 ? " pair of draws" : " pairs of draws");

  for (std::size_t p = 0; p < m.panels.size(); ++p)
    m.panels[p].chanceText = f.tested[p] ? PanelChanceText(f.chance[p]) : "too few draws to test";
  // At most one panel is marked, the same one DrawShapesVerdict names, so the red chance text and
  // the verdict point to the same panel.
  if (f.Unusual()) m.panels[static_cast<std::size_t>(f.MostUnusualPanel())].named = true;
  m.verdict = DrawShapesVerdict(f);
  m.verdictChance = DrawShapesVerdictChance(f);
  return m;
}

void PaintDrawShapes(Canvas& dc, const DrawShapesScreen& m) {
  dc.SetBkColor(LightGrey);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);
  dc.SetTextColor(Blue);
  Text(dc, kShapeTextLeft, 5, "The six regular numbers; the bonus number is left out");
  dc.SetTextColor(Maroon);
  Text(dc, 420, 5, m.title);

  for (std::size_t p = 0; p < m.panels.size(); ++p) {
    const ShapePanelView& v = m.panels[p];
    const int y = kShapePanelTop + static_cast<int>(p) * kShapePanelStep;
    dc.SetTextColor(Navy);
    Text(dc, kShapeTextLeft, y, v.name);
    dc.SetTextColor(v.named ? Red : Navy);
    Text(dc, kShapeTextLeft, y + kLineStep, v.chanceText);
    dc.SetTextColor(Navy);
    if (!v.note.empty()) Text(dc, kShapeTextLeft, y + 2 * kLineStep, v.note);
    Text(dc, kShapeRowLabelLeft, y + kLineStep, "seen");
    Text(dc, kShapeRowLabelLeft, y + 2 * kLineStep, "fair");
    // The heads set the number of columns, and seen and fair are read with the same index, so both
    // need at least as many entries. Four columns end at x 258, 351, 444 and 537; seven are set
    // closer and end at 630.
    for (std::size_t j = 0; j < v.heads.size(); ++j) {
      const int right = ShapeColumnRight(static_cast<int>(j), static_cast<int>(v.heads.size()));
      dc.SetTextColor(Navy);
      RightText(dc, right, y, v.heads[j]);
      dc.SetTextColor(Purple);
      RightText(dc, right, y + kLineStep, v.seen[j]);
      dc.SetTextColor(Blue);
      RightText(dc, right, y + 2 * kLineStep, v.fair[j]);
    }
    // A rule under each panel but the last.
    if (p + 1 < m.panels.size())
      DrawLine(dc, kShapeTextLeft, y + kShapePanelStep - 10, 626, y + kShapePanelStep - 10, PenStyle::Dot, 1, DarkGrey);
  }
  dc.SetTextColor(m.figures.Unusual() ? Red : DarkGreen);
  int y = kShapeVerdictY;
  Text(dc, kShapeTextLeft, y, m.verdict);
  // y moves down only when there is a second verdict line, so the explanation below closes up when
  // nothing is unusual.
  if (!m.verdictChance.empty()) Text(dc, kShapeTextLeft, y += kLineStep, m.verdictChance);
  dc.SetTextColor(Navy);
  Text(dc, kShapeTextLeft, y += kLineStep,
       "A fair history is called unusual here less than 5 times in 100: a panel counts only");
  Text(dc, kShapeTextLeft, y + kLineStep, "when its own chance is " + FixedPoint(kShapePanelMark, 4) + " or less.");
}

}  // namespace tw
