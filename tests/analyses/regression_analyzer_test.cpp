// Regression analyzer: hits, the five period fits and their texts, lines and painting.
#include "analyses/regression_analyzer.h"

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "draw/pixel_check.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::Rec;
using testing::ShowsText;

const DrawRecord kFiller = Rec(10, 11, 12, 13, 14, 15, 16);
const DrawRecord kWithSeven = Rec(7, 20, 21, 22, 23, 24, 25);

// Number 7 in the 1st, 5th and 12th of the newest 12 draws, nowhere else.
DrawStore WorkedExample() {
  std::vector<DrawRecord> last(12, kFiller);
  last[0] = last[4] = last[11] = kWithSeven;
  return testing::StoreEndingWith(last, kFiller);
}

const RegressionRow& Row(const RegressionChart& m, int k) { return m.rows[static_cast<std::size_t>(k - 1)]; }

TEST(RegressionRow, TwelveDrawWorkedExample) {
  const RegressionChart m = ComputeRegressionChart(WorkedExample(), 7, BonusMode::Included);
  const RegressionRow& r = Row(m, 5);
  EXPECT_EQ(r.firstSlot, 197);
  EXPECT_EQ(r.length, 12);
  EXPECT_DOUBLE_EQ(r.meanX, 6.5);
  EXPECT_DOUBLE_EQ(r.meanY, 0.25);
  EXPECT_NEAR(r.sxy, -1.5, 1e-12);
  EXPECT_NEAR(r.sxx, 143, 1e-12);
  EXPECT_NEAR(r.syy, 2.25, 1e-12);
  EXPECT_NEAR(r.slope, -0.0104895, 1e-7);
  EXPECT_NEAR(r.correlation, -0.083624, 1e-6);
  EXPECT_EQ(r.factorText, " -10.49");
  EXPECT_EQ(r.correlationText, " -0.0836");
  EXPECT_EQ(r.percentText, "{ 0.699%}");
  EXPECT_EQ(r.frequencyText, "25.00%");
  EXPECT_EQ(r.expectedText, "{14.29%}");
  EXPECT_EQ(r.Y0, 85);
  EXPECT_EQ(r.Y1, 51);
  EXPECT_EQ((std::array{r.lineX1, r.lineY1, r.lineX2, r.lineY2}), (std::array{597, 127, 629, 161}));
}

struct EmbeddedRow {
  int period;
  const char *factor, *correlation, *percent, *frequency;
};

TEST(RegressionRow, EmbeddedHistoryNumberOneWithBonus) {
  const RegressionChart m = ComputeRegressionChart(EmbeddedStore(), 1, BonusMode::Included);
  for (const EmbeddedRow& e : {EmbeddedRow{1, "   0.11", "  0.0200", "{ 0.040%}", "11.54%"},
                               EmbeddedRow{2, "  -0.70", " -0.0662", "{ 0.438%}", "11.54%"},
                               EmbeddedRow{3, "  -0.68", " -0.0385", "{ 0.148%}", " 7.69%"},
                               EmbeddedRow{4, "  -6.84", " -0.1925", "{ 3.704%}", " 7.69%"},
                               EmbeddedRow{5, "   0.00", "  --.---", "{--.---%}", " 0.00%"}}) {
    const RegressionRow& r = Row(m, e.period);
    SCOPED_TRACE(e.period);
    EXPECT_EQ(r.factorText, e.factor);
    EXPECT_EQ(r.correlationText, e.correlation);
    EXPECT_EQ(r.percentText, e.percent);
    EXPECT_EQ(r.frequencyText, e.frequency);
  }
  // A falling trend whose end value is negative: each end truncates toward zero.
  const RegressionRow& r4 = Row(m, 4);
  EXPECT_EQ(r4.Y0, 45);
  EXPECT_EQ(r4.Y1, -2);
  EXPECT_EQ((std::array{r4.lineX1, r4.lineY1, r4.lineX2, r4.lineY2}), (std::array{555, 148, 629, 195}));
  // Not drawn in the last 12: the line lies flat on its base height.
  const RegressionRow& r5 = Row(m, 5);
  EXPECT_EQ((std::array{r5.lineX1, r5.lineY1, r5.lineX2, r5.lineY2}), (std::array{597, 161, 629, 161}));
}

TEST(RegressionRow, NumberInEveryDrawOfAPeriod) {
  const DrawStore store = testing::StoreEndingWith(std::vector<DrawRecord>(12, kWithSeven), kFiller);
  const RegressionChart m = ComputeRegressionChart(store, 7, BonusMode::Excluded);
  const RegressionRow& r = Row(m, 5);
  EXPECT_EQ(r.frequencyText, "100.00");  // the percent sign is cut off
  EXPECT_EQ(r.correlationText, "  --.---");
  EXPECT_EQ(r.percentText, "{--.---%}");
  EXPECT_EQ(r.factorText, "   0.00");
  EXPECT_EQ(r.expectedText, "{12.24%}");
  EXPECT_EQ(r.lineY1, 161);
  // In the 26 draws the number came in the newest 12 only: a rising trend, so the
  // left end hangs below the right one.
  EXPECT_GT(Row(m, 4).lineY1, Row(m, 4).lineY2);
  EXPECT_EQ(Row(m, 4).factorText.size(), 7u);
}

TEST(RegressionDrawHit, BonusNumberHitsOnlyWhenIncluded) {
  // Newest draw: 7 as the bonus; the one before: 7 as a regular number.
  const DrawStore store = testing::StoreEndingWith({kWithSeven, Rec(1, 2, 3, 4, 5, 6, 7)}, kFiller);
  const auto with = RegressionDrawHit(store, 7, BonusMode::Included);
  const auto without = RegressionDrawHit(store, 7, BonusMode::Excluded);
  EXPECT_EQ(with[207], 1);
  EXPECT_EQ(with[208], 1);
  EXPECT_EQ(without[207], 1);
  EXPECT_EQ(without[208], 0);
  int hits = 0;
  for (auto h : with) hits += h;
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(with[0], 0);
}

TEST(RegressionPaint, HitLinesSpanTheWholeTwoYearsWhateverThePeriods) {
  // 7 in the oldest, a middle and the newest of the 208 draws.
  std::vector<DrawRecord> last(208, kFiller);
  last[0] = last[103] = last[207] = kWithSeven;
  const RegressionChart m =
      ComputeRegressionChart(testing::StoreEndingWith(last, kFiller, 300), 7, BonusMode::Included);
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintRegressionChart(dc, m);
  for (int slot = 1; slot <= 208; ++slot) {
    const bool hit = slot == 1 || slot == 104 || slot == 208;
    EXPECT_EQ(m.drawHit[static_cast<std::size_t>(slot)], hit ? 1 : 0) << slot;
    EXPECT_EQ(PixelOf(img, 3 * slot + 6, 300) == Purple, hit) << slot;
  }
}

// --- painting ---

QImage Painted(const RegressionChart& m) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintRegressionChart(dc, m);
  return img;
}

struct NearZeroCase {
  int slotA, slotB;  // the two of the newest 208 draws that hold 7
  const char *factor, *correlation;
};

// Over the 208 draws x runs 1..208 about its mean 104.5, so sxx = 208(208^2 - 1)/12 = 749892 and,
// for two hits, sxy = a + b - 209. Hits at 100 and 108 fall by one: a factor of
// -1000/749892 = -0.00133 and a correlation of -1/sqrt(749892 (2 - 4/208)) = -0.00082.
// Hits at 2 and 207 are level: exactly 0, with no sign.
TEST(RegressionRow, ASlightlyFallingNumberKeepsItsMinusSignAndALevelOneHasNone) {
  for (const NearZeroCase& c :
       {NearZeroCase{100, 108, "  -0.00", " -0.0008"}, NearZeroCase{2, 207, "   0.00", "  0.0000"}}) {
    SCOPED_TRACE(::testing::Message() << c.slotA << " " << c.slotB);
    std::vector<DrawRecord> last(208, kFiller);
    last[static_cast<std::size_t>(c.slotA - 1)] = last[static_cast<std::size_t>(c.slotB - 1)] = kWithSeven;
    const RegressionChart m = ComputeRegressionChart(testing::StoreEndingWith(last, kFiller), 7, BonusMode::Included);
    const RegressionRow& r = Row(m, 1);
    EXPECT_DOUBLE_EQ(r.sxx, 749892);
    EXPECT_EQ(r.sxy, c.slotA + c.slotB - 209);
    EXPECT_EQ(r.factorText, c.factor);
    EXPECT_EQ(r.correlationText, c.correlation);
    EXPECT_EQ(r.percentText, "{ 0.000%}");

    const QImage img = Painted(m);
    EXPECT_TRUE(ShowsText(img, 205, 18, c.factor, Blue, 15));
    EXPECT_TRUE(ShowsText(img, 310, 18, c.correlation, Blue, 15));
  }
}

TEST(RegressionPaint, HitLinesTicksAndPeriodLines) {
  const QImage img = Painted(ComputeRegressionChart(WorkedExample(), 7, BonusMode::Included));
  for (int i = 1; i <= 208; ++i) {
    const bool hit = i == 197 || i == 201 || i == 208;
    SCOPED_TRACE(i);
    EXPECT_EQ(PixelOf(img, 3 * i + 6, 100) == Purple, hit);
    // Each draw tick: columns 3i+5 and 3i+6, the three rows 368..370.
    for (int x : {3 * i + 5, 3 * i + 6}) {
      for (int y = 368; y <= 370; ++y) EXPECT_EQ(PixelOf(img, x, y), Navy) << x << "," << y;
      EXPECT_EQ(PixelOf(img, x, 367), LightGrey) << x;
      EXPECT_EQ(PixelOf(img, x, 371), LightGrey) << x;
    }
    EXPECT_EQ(PixelOf(img, 3 * i + 7, 369), LightGrey);
  }
  // The newest draw's hit line: 270 rows, 96..365, in columns 629 and 630 (the steep period
  // lines that end at x 629 cross the first of them).
  EXPECT_EQ(testing::RowsOf(img, 630, Purple), "96..365");
  for (int y : {96, 365}) EXPECT_EQ(PixelOf(img, 629, y), Purple) << y;
  for (int y : {95, 366}) EXPECT_EQ(PixelOf(img, 629, y), LightGrey) << y;
  // Period 5: from (597, 127) up to (629, 161), Magenta, drawn last.
  EXPECT_EQ(PixelOf(img, 597, 127), Magenta);
  EXPECT_TRUE(testing::RegionHas(img, Rect{626, 159, 630, 161}, Magenta));
  EXPECT_FALSE(testing::RegionHas(img, Rect{590, 120, 638, 126}, Magenta));
  // Periods 1 to 4 end on their base heights.
  const Color colours[] = {Blue, DarkGreen, DarkGrey, Red};
  for (int k = 1; k <= 4; ++k) {
    const int base = 365 - 34 * (k + 1);
    EXPECT_TRUE(testing::RegionHas(img, Rect{626, base - 1, 629, base + 2}, colours[k - 1])) << k;
  }

  const QImage embedded = Painted(ComputeRegressionChart(EmbeddedStore(), 1, BonusMode::Included));
  EXPECT_EQ(PixelOf(embedded, 555, 148), Red);
  EXPECT_EQ(PixelOf(embedded, 628, 195), Red);
}

TEST(RegressionPaint, TextsStandInTheirRowsAndColours) {
  // Number 24, whose period lines all stay below the rows of texts.
  const RegressionChart m = ComputeRegressionChart(EmbeddedStore(), 24, BonusMode::Excluded);
  const QImage img = Painted(m);
  EXPECT_TRUE(ShowsText(img, 230, 375, "Frequency and Regression Chart", Maroon));
  EXPECT_TRUE(ShowsText(img, 10, 3, "Tested Time-Period", Navy));
  EXPECT_TRUE(ShowsText(img, 7, 375, "<-Two Years Ago", Navy));
  EXPECT_TRUE(ShowsText(img, 569, 375, "Present->", Navy));
  EXPECT_TRUE(ShowsText(img, 500, 3, "Tested Number:", Navy));
  EXPECT_TRUE(ShowsText(img, 235, 3, "Bonus Numbers:", Navy));
  EXPECT_TRUE(ShowsText(img, 350, 3, "Excluded", Yellow));
  EXPECT_TRUE(ShowsText(img, 610, 3, "24", Yellow));
  struct Label {
    const char* text;
    Color colour;
  };
  const Label labels[] = {{"Past 2 Years", Blue},
                          {"Past Year", DarkGreen},
                          {"Past 6 Months", DarkGrey},
                          {"Past 3 Months", Red},
                          {"Past 6 Weeks", Magenta}};
  for (int k = 1; k <= 5; ++k) {
    const RegressionRow& r = Row(m, k);
    const int y = 15 * k + 3;
    const Color c = labels[k - 1].colour;
    SCOPED_TRACE(k);
    // Rows stand 15 pixels apart: the row below overwrites the last row of a text's cells.
    const int rows = 15;
    EXPECT_TRUE(ShowsText(img, 10, y, labels[k - 1].text, c, rows));
    EXPECT_TRUE(ShowsText(img, 130, y, "Reg.Factor=", c, rows));
    EXPECT_TRUE(ShowsText(img, 205, y, r.factorText, c, rows));
    EXPECT_TRUE(ShowsText(img, 280, y, "Cor=", c, rows));
    EXPECT_TRUE(ShowsText(img, 310, y, r.correlationText, c, rows));
    EXPECT_TRUE(ShowsText(img, 370, y, r.percentText, c, rows));
    EXPECT_TRUE(ShowsText(img, 470, y, "Freq=", c, rows));
    EXPECT_TRUE(ShowsText(img, 510, y, r.frequencyText, c, rows));
    EXPECT_TRUE(ShowsText(img, 570, y, "{12.24%}", c, rows));  // 6 of 49 numbers a draw
  }
}

TEST(RegressionPaint, EmbeddedNumberOneReadsAsItsFiguresWithTheirBlanks) {
  const QImage img = Painted(ComputeRegressionChart(EmbeddedStore(), 1, BonusMode::Included));
  struct Row {
    Color colour;
    const char *label, *factor, *correlation, *percent, *frequency;
  };
  const Row rows[] = {{Blue, "Past 2 Years", "   0.11", "  0.0200", "{ 0.040%}", "11.54%"},
                      {DarkGreen, "Past Year", "  -0.70", " -0.0662", "{ 0.438%}", "11.54%"},
                      {DarkGrey, "Past 6 Months", "  -0.68", " -0.0385", "{ 0.148%}", " 7.69%"},
                      {Red, "Past 3 Months", "  -6.84", " -0.1925", "{ 3.704%}", " 7.69%"},
                      {Magenta, "Past 6 Weeks", "   0.00", "  --.---", "{--.---%}", " 0.00%"}};
  for (int k = 1; k <= 5; ++k) {
    const Row& r = rows[k - 1];
    const int y = 15 * k + 3;
    SCOPED_TRACE(k);
    const std::pair<int, const char*> texts[] = {{10, r.label},  {130, "Reg.Factor="}, {205, r.factor},
                                                 {280, "Cor="},  {310, r.correlation}, {370, r.percent},
                                                 {470, "Freq="}, {510, r.frequency},   {570, "{14.29%}"}};
    for (const auto& [x, text] : texts)
      EXPECT_TRUE(ShowsText(img, x, y, text, r.colour, 15)) << x << " '" << text << "'";
  }
  EXPECT_TRUE(ShowsText(img, 350, 3, "Included", Yellow, 15));
  EXPECT_TRUE(ShowsText(img, 610, 3, " 1", Yellow, 15));
}

// Each text ends before the next thing beside it, with the widest figures it can show.
TEST(RegressionPaint, TextsFitBeforeTheirNeighbours) {
  struct Fit {
    int x;
    const char* text;
    int endBefore;
  };
  const Fit fits[] = {
      {10, "Tested Time-Period", 235},
      {235, "Bonus Numbers:", 350},
      {350, "Excluded", 500},
      {350, "Included", 500},
      {500, "Tested Number:", 610},
      {610, "49", 635},
      {10, "Past 6 Months", 130},
      {10, "Past 3 Months", 130},
      {130, "Reg.Factor=", 205},
      {205, " -10.49", 280},
      {205, " ---.--", 280},
      {280, "Cor=", 310},
      {310, " -1.0000", 370},
      {310, "  --.---", 370},
      {370, "{100.000%", 470},
      {370, "{--.---%}", 470},
      {470, "Freq=", 510},
      {510, "100.00", 570},
      {570, "{14.29%}", 635},
      {570, "{12.24%}", 635},
      {7, "<-Two Years Ago", 230},
      {230, "Frequency and Regression Chart", 569},
      {569, "Present->", 635},
  };
  for (const Fit& f : fits) EXPECT_LE(testing::TextCells(f.x, 0, f.text).right, f.endBefore) << "'" << f.text << "'";
}

}  // namespace
}  // namespace tw
