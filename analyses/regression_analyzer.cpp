/*
 * Turns the last kRingSlots draws into a chart of one number's hits and five fitted trend lines.
 * ComputeRegressionChart marks the hits once, then hands the same marks to RegressionRowFor for
 * each period, which leaves statistics, finished texts and pixel coordinates in a row.
 * PaintRegressionChart and RegressionFigures do no statistics of their own: both read that chart,
 * so the screen and the figure table show the same rounded values.
 */
#include "analyses/regression_analyzer.h"

#include <cmath>

#include "data/bonus_mode.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

struct PeriodRowDef {
  const char* label;
  Color colour;
};

// The order is a rule: entry k - 1 names the period that PeriodFirstSlot and PeriodDrawCount hold
// at index k, so moving a period means changing all of them together.
constexpr std::array<PeriodRowDef, kRegressionPeriods> kRows = {{
    {"Past 2 Years", Blue},
    {"Past Year", DarkGreen},
    {"Past 6 Months", DarkGrey},
    {"Past 3 Months", Red},
    {"Past 6 Weeks", Magenta},
}};

// Shortens from the right and leaves shorter strings alone, so padding has to come first for a
// text to reach its fixed width.
std::string Cut(std::string s, std::size_t width) {
  if (s.size() > width) s.resize(width);
  return s;
}

const char* const kNoCorrelation = "--.---";

}  // namespace

std::array<std::uint8_t, kRingSlots + 1> RegressionDrawHit(const DrawStore& store, int testedNumber,
                                                           BonusMode bonusMode) {
  std::array<std::uint8_t, kRingSlots + 1> hit{};
  for (int i = 1; i <= kRingSlots; ++i)
    if (store.RecentDraws(i).Contains(testedNumber, bonusMode)) hit[static_cast<std::size_t>(i)] = 1;
  return hit;
}

RegressionRow RegressionRowFor(const std::array<std::uint8_t, kRingSlots + 1>& drawHit, int k, BonusMode bonusMode) {
  RegressionRow r;
  r.period = k;
  r.firstSlot = PeriodFirstSlot[static_cast<std::size_t>(k)];
  r.length = PeriodDrawCount[static_cast<std::size_t>(k)];
  r.label = kRows[static_cast<std::size_t>(k - 1)].label;
  r.colour = kRows[static_cast<std::size_t>(k - 1)].colour;
  r.textY = 15 * k + 3;

  const int s = r.firstSlot;
  // The sums run over slots s to kRingSlots but the means divide by n, so the two period tables
  // must agree. Here x is a draw's place in the period: for 12 draws, 1 to 12, with mean 78 / 12 =
  // 6.5 and sxx = 143.
  const double n = r.length;
  double sumX = 0, sumY = 0;
  for (int i = s; i <= kRingSlots; ++i) {
    sumX += i - s + 1;
    sumY += drawHit[static_cast<std::size_t>(i)];
  }
  r.meanX = sumX / n;
  r.meanY = sumY / n;
  for (int i = s; i <= kRingSlots; ++i) {
    const double dx = (i - s + 1) - r.meanX;
    const double dy = drawHit[static_cast<std::size_t>(i)] - r.meanY;
    // The dx sum to zero, so the sum of dx * dy is that of dx * y: half-integers, added
    // exactly. A flat trend then has a slope of exactly 0, never a rounding residue whose
    // sign the texts would show as "-0.00".
    r.sxy += dx * drawHit[static_cast<std::size_t>(i)];
    r.sxx += dx * dx;
    r.syy += dy * dy;
  }
  r.slope = r.sxy / r.sxx;  // n >= 12, so sxx > 0
  r.intercept = r.meanY - r.slope * r.meanX;
  r.covariance = r.sxy / n;
  r.sdX = std::sqrt(r.sxx / n);
  r.sdY = std::sqrt(r.syy / n);
  // Comparing with exactly 0 works here: with all misses or all hits meanY is exactly 0 or 1, so
  // each dy is 0. It also guards the divisions by sdX and sdY below.
  r.hasCorrelation = r.sdX != 0 && r.sdY != 0;
  std::string correlation = kNoCorrelation;
  std::string percent = kNoCorrelation;
  if (r.hasCorrelation) {
    r.correlation = (r.covariance / r.sdX) / r.sdY;
    correlation = FixedPoint(r.correlation, 4);
    // The squared correlation as a percentage: a correlation of 0.2 gives 4.000, and so does -0.2.
    percent = FixedPoint((r.correlation * r.correlation) * 100, 3);
  }
  r.lineStart = r.intercept;
  // lineStart is the fit at x = 0, one step before the period's first draw, and lineEnd the fit at
  // x = n, so the line spans n whole steps.
  r.lineEnd = n * r.slope + r.intercept;

  const double rise = (r.lineEnd - r.lineStart) / n;
  // The factor is the slope per 1000 draws: 0.0015 is written as 1.50.
  const std::string factor = std::fabs(rise) < 10.0 ? FixedPoint(rise * 1000, 2) : " ---.--";

  r.correlationText = Cut(PadLeft(correlation, 8), 8);
  r.percentText = Cut("{" + PadLeft(percent, 6) + "%}", 9);
  r.factorText = Cut(PadLeft(factor, 7), 7);
  r.frequencyText = Cut(PadLeft(FixedPoint(r.meanY * 100, 2), 5) + "%", 6);
  // The fair share of draws for one number: 7 / 49 with the bonus number, 6 / 49 without.
  r.expectedText = bonusMode == BonusMode::Included ? "{14.29%}" : "{12.24%}";

  r.Y0 = static_cast<int>(kHitHeight * r.lineStart);
  r.Y1 = static_cast<int>(kHitHeight * r.lineEnd);
  // Each line ends at its own base, 34 pixels apart from 297 (k = 1) up to 161 (k = 5), so its
  // height shows the trend and not the hit rate. Fits of 0.125 and 0.25 give Y0 = 33 and Y1 = 67,
  // so the first line starts 34 pixels lower, at 331.
  const int base = 365 - 34 * (k + 1);
  r.lineX1 = 3 * s + 6;
  r.lineY1 = base + (r.Y1 - r.Y0);
  r.lineX2 = 629;
  r.lineY2 = base;
  return r;
}

RegressionChart ComputeRegressionChart(const DrawStore& store, int testedNumber, BonusMode bonusMode) {
  RegressionChart m;
  m.TestedNumber = static_cast<std::int16_t>(testedNumber);
  m.bonusMode = bonusMode;
  m.drawHit = RegressionDrawHit(store, testedNumber, bonusMode);
  for (int k = 1; k <= kRegressionPeriods; ++k)
    m.rows[static_cast<std::size_t>(k - 1)] = RegressionRowFor(m.drawHit, k, bonusMode);
  return m;
}

void PaintRegressionChart(Canvas& dc, const RegressionChart& m) {
  dc.SetBkColor(LightGrey);
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);
  dc.SetTextColor(Maroon);
  Text(dc, 230, 375, "Frequency and Regression Chart");
  dc.SetTextColor(Navy);
  Text(dc, 10, 3, "Tested Time-Period");
  Text(dc, 7, 375, "<-Two Years Ago");
  Text(dc, 569, 375, "Present->");
  Text(dc, 500, 3, "Tested Number:");
  Text(dc, 235, 3, "Bonus Numbers:");
  // Slot i stands at x = 3 * i + 6, from 9 to 630. The hit lines and lineX1 use the same formula
  // and must change with it.
  for (int i = 1; i <= kRingSlots; ++i) DrawLine(dc, 3 * i + 6, 368, 3 * i + 6, 371, PenStyle::Solid, 2, Navy);
  dc.SetTextColor(Yellow);
  Text(dc, 350, 3, BonusModeText(m.bonusMode));
  Text(dc, 610, 3, RightAligned(m.TestedNumber, 2));
  for (int i = 1; i <= kRingSlots; ++i)
    if (m.drawHit[static_cast<std::size_t>(i)]) DrawLine(dc, 3 * i + 6, 365, 3 * i + 6, 95, PenStyle::Solid, 2, Purple);
  // Drawn after the hits so that the trend lines lie on top of them.
  for (const RegressionRow& r : m.rows) {
    dc.SetTextColor(r.colour);
    Text(dc, 10, r.textY, r.label);
    Text(dc, 280, r.textY, "Cor=");
    Text(dc, 310, r.textY, r.correlationText);
    Text(dc, 370, r.textY, r.percentText);
    Text(dc, 130, r.textY, "Reg.Factor=");
    Text(dc, 205, r.textY, r.factorText);
    Text(dc, 470, r.textY, "Freq=");
    Text(dc, 510, r.textY, r.frequencyText);
    Text(dc, 570, r.textY, r.expectedText);
    DrawLine(dc, r.lineX1, r.lineY1, r.lineX2, r.lineY2, PenStyle::Solid, 3, r.colour);
  }
}

namespace {
// A text of the row as a figure: without the blanks that pad it and the braces and percent
// sign around it.
std::string Figure(const std::string& text) {
  std::string f;
  for (const char c : text)
    if (c != ' ' && c != '{' && c != '}' && c != '%') f += c;
  return f;
}
}  // namespace

FigureTable RegressionFigures(const RegressionChart& m) {
  FigureTable t{{"figure", "period", "draws", "factor", "correlation", "percent", "frequency", "expected"}, {}};
  t.Add("draws", {std::to_string(kRingSlots)});
  t.Add("number", {std::to_string(m.TestedNumber)});
  for (int i = 1; i <= kRingSlots; ++i)
    if (m.drawHit[static_cast<std::size_t>(i)]) t.Add("hit", {std::to_string(i)});
  for (const RegressionRow& r : m.rows)
    t.Add("period",
          {std::to_string(r.period), std::to_string(r.length), Figure(r.factorText), Figure(r.correlationText),
           Figure(r.percentText), Figure(r.frequencyText), Figure(r.expectedText)});
  return t;
}

}  // namespace tw
