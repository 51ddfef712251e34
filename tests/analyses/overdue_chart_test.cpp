// Overdue chart: band scores, shift, scale and bars, as computed and as painted.
#include "analyses/overdue_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "draw/pixel_check.h"
#include "support/shared_values.h"
#include "overdue_chart_cases.h"

namespace tw {
namespace {

using namespace testing::overdue;

using testing::Rec;
using testing::RegionHas;
using testing::ShowsText;

const DrawStore& Embedded() {
  static const DrawStore store = EmbeddedStore();
  return store;
}

QImage Painted(const OverdueChart& m) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintOverdueChart(dc, m);
  return img;
}

// --- the embedded history ---

struct EmbeddedCase {
  int bonusMode;
  int scoreScale;
  std::vector<int> tallest;  // numbers with the tallest bar
  int tallestHeight;
};

std::string NameOf(const EmbeddedCase& c) { return c.bonusMode == 7 ? "WithBonus" : "WithoutBonus"; }
void PrintTo(const EmbeddedCase& c, std::ostream* os) { *os << NameOf(c); }

class OverdueEmbedded : public ::testing::TestWithParam<EmbeddedCase> {};

TEST_P(OverdueEmbedded, ScaleLowestAndTallestBars) {
  const EmbeddedCase& c = GetParam();
  const OverdueChart m = ComputeOverdueChart(Embedded(), testing::BonusCount(c.bonusMode));
  EXPECT_EQ(m.ScoreScale, c.scoreScale);
  EXPECT_EQ(m.LowScore, 0.0);

  // Number 34 is the hottest: its score is shifted to 0 and it shows only a stub.
  EXPECT_EQ(m.OverdueScore[34], 0.0);
  EXPECT_EQ(m.barHeight[34], 0);
  EXPECT_EQ(m.barTop[34], 356);
  for (int n = 1; n <= 49; ++n) EXPECT_GE(m.OverdueScore[static_cast<std::size_t>(n)], 0.0) << n;

  std::vector<int> tallest;
  const int top = *std::max_element(m.barHeight.begin() + 1, m.barHeight.end());
  for (int n = 1; n <= 49; ++n)
    if (m.barHeight[static_cast<std::size_t>(n)] == top) tallest.push_back(n);
  EXPECT_EQ(top, c.tallestHeight);
  EXPECT_EQ(tallest, c.tallest);
  for (int n : c.tallest) EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], 355 - c.tallestHeight) << n;
  for (int n = 1; n <= 49; ++n) EXPECT_EQ(m.barHeight[static_cast<std::size_t>(n)] % 4, 0) << n;
}

INSTANTIATE_TEST_SUITE_P(BothBonusModes, OverdueEmbedded,
                         ::testing::Values(EmbeddedCase{7, 78, {1, 30}, 324}, EmbeddedCase{6, 81, {30}, 328}),
                         [](const auto& tested) { return NameOf(tested.param); });

TEST(OverdueScores, HighScoreWithTheBonusIsNumberOne) {
  const OverdueChart m = ComputeOverdueChart(Embedded(), BonusMode::Included);
  EXPECT_NEAR(m.HighScore, 4.1955, 5e-5);
  EXPECT_EQ(*std::max_element(m.OverdueScore.begin() + 1, m.OverdueScore.end()), m.OverdueScore[1]);
  EXPECT_DOUBLE_EQ(m.ExpectedShare, 1.0 / 7);
  EXPECT_DOUBLE_EQ(ComputeOverdueChart(Embedded(), BonusMode::Excluded).ExpectedShare, 6.0 / 49);
}

// --- bands, divisors and weights on a small history ---

// 208 draws without number 40, except where `slots` say (RecentDraws slots 1..208);
// 40 stands among the regular numbers, or as the bonus when `asBonus`.
DrawStore WithFortyAt(const std::vector<int>& slots, bool asBonus) {
  std::vector<DrawRecord> h(208, Rec(1, 2, 3, 4, 5, 6, 7));
  for (int s : slots)
    h[static_cast<std::size_t>(s - 1)] = asBonus ? Rec(1, 2, 3, 4, 5, 6, 40) : Rec(35, 36, 37, 38, 39, 40, 41);
  return DrawStore(std::move(h));
}

struct BandCase {
  const char* name;
  std::vector<int> slots;
  bool asBonus;
  int bonusMode;
  double rawScore;  // of number 40, before the shift
};

void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class OverdueBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(OverdueBands, ScoreOfOneNumber) {
  const BandCase& c = GetParam();
  EXPECT_NEAR(RawOverdueScores(WithFortyAt(c.slots, c.asBonus), testing::BonusCount(c.bonusMode))[40], c.rawScore,
              1e-12);
}

// Band j weighs j; a band without number 40 adds j times the expected share.
INSTANTIATE_TEST_SUITE_P(
    Embedded, OverdueBands,
    ::testing::Values(
        // Three appearances in the newest 12 draws cost 5 x (3/6 - 1/7), about 1.79 ...
        BandCase{"ThreeInBandFive", {197, 202, 208}, false, 7, 10.0 / 7 - 5 * (3.0 / 6 - 1.0 / 7)},
        // ... the same three in the oldest 104 raise the score by 1 x (1/7 - 3/104), about 0.11.
        BandCase{"ThreeInBandOne", {1, 50, 104}, false, 7, 14.0 / 7 + (1.0 / 7 - 3.0 / 104)},
        BandCase{"FirstOfBandTwo", {105}, false, 7, 13.0 / 7 - 2 * (1.0 / 52 - 1.0 / 7)},
        BandCase{"LastOfBandThree", {182}, false, 7, 12.0 / 7 - 3 * (1.0 / 26 - 1.0 / 7)},
        // Band 4 holds 14 draws but is divided by 13.
        BandCase{"BothEndsOfBandFour", {183, 196}, false, 7, 11.0 / 7 - 4 * (2.0 / 13 - 1.0 / 7)},
        BandCase{"NeverDrawn", {}, false, 7, 15.0 / 7},
        BandCase{"BonusCountsWhenIncluded", {200}, true, 7, 10.0 / 7 - 5 * (1.0 / 6 - 1.0 / 7)},
        BandCase{"BonusLeftOutWhenExcluded", {200}, true, 6, 15 * 6.0 / 49},
        BandCase{"RegularWhenExcluded", {197, 198}, false, 6, 10 * 6.0 / 49 - 5 * (2.0 / 6 - 6.0 / 49)}),
    [](const auto& tested) { return std::string(tested.param.name); });

// --- shift and scale ---

struct ScaleCase {
  double spread;
  int scale;
};

TEST(OverdueScoreScale, TruncatesAndNeverFallsBelowOneOrOverflows) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const ScaleCase& c :
       {ScaleCase{4.1955, 78}, ScaleCase{331.0, 1}, ScaleCase{332.0, 1}, ScaleCase{1000.0, 1}, ScaleCase{2.0, 165},
        ScaleCase{0.0, 1}, ScaleCase{-0.0, 1}, ScaleCase{nan, 1}, ScaleCase{1e-300, std::numeric_limits<int>::max()}}) {
    SCOPED_TRACE(c.spread);
    EXPECT_EQ(OverdueScoreScale(c.spread), c.scale);
  }
}

TEST(OverdueShift, NegativeScoresMoveUpSoTheLowestIsZero) {
  std::array<double, 50> raw{};
  for (int n = 1; n <= 49; ++n) raw[static_cast<std::size_t>(n)] = 1.0;
  raw[5] = -2.0;
  raw[9] = 3.0;
  const OverdueChart m = OverdueChartFromScores(raw, BonusMode::Included);
  EXPECT_EQ(m.OverdueScore[5], 0.0);
  EXPECT_EQ(m.OverdueScore[9], 5.0);
  EXPECT_EQ(m.OverdueScore[1], 3.0);
  EXPECT_EQ(m.HighScore, 5.0);
  EXPECT_EQ(m.ScoreScale, 66);     // trunc(331 / 5)
  EXPECT_EQ(m.barHeight[9], 328);  // 4 x trunc(5 x 16.5)
  EXPECT_EQ(m.barHeight[1], 196);  // 4 x trunc(3 x 16.5)
}

TEST(OverdueShift, ScoresAllPositiveKeepZeroAsTheLowEnd) {
  std::array<double, 50> raw{};
  for (int n = 1; n <= 49; ++n) raw[static_cast<std::size_t>(n)] = 2.0;
  raw[3] = 4.0;
  const OverdueChart m = OverdueChartFromScores(raw, BonusMode::Included);
  EXPECT_EQ(m.LowScore, 0.0);
  EXPECT_EQ(m.OverdueScore[1], 2.0);  // not moved down to 0
  EXPECT_EQ(m.ScoreScale, 82);
  EXPECT_EQ(m.barHeight[1], 164);  // 4 x trunc(2 x 20.5)
  EXPECT_EQ(m.barHeight[3], 328);
}

TEST(OverdueShift, ASpreadBeyondTheChartKeepsTheColdestBarsAtTheTop) {
  // Spread 400 leaves the scale at its floor of 1 (a quarter unit per pixel row of 4):
  // the bars that would rise above the chart stop at its top instead of vanishing.
  std::array<double, 50> raw{};
  raw[2] = 400.0;
  raw[3] = 200.0;
  raw[4] = 331.0;
  raw[5] = 332.0;
  const OverdueChart m = OverdueChartFromScores(raw, BonusMode::Included);
  ASSERT_EQ(m.ScoreScale, 1);
  struct Case {
    int number;
    int height;
  };
  for (const Case& c : {Case{1, 0}, Case{3, 200}, Case{4, 328}, Case{5, 328}, Case{2, 328}}) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(m.barHeight[static_cast<std::size_t>(c.number)], c.height);
    EXPECT_EQ(m.barTop[static_cast<std::size_t>(c.number)], c.height == 0 ? 356 : 355 - c.height);
  }
  const QImage img = Painted(m);
  EXPECT_EQ(PixelOf(img, BarX(2), 28), Maroon);
  EXPECT_EQ(PixelOf(img, BarX(2), 27), LightGrey);
}

TEST(OverdueShift, EqualScoresGiveStubsAndAPositiveScale) {
  for (double v : {0.0, -1.25}) {
    SCOPED_TRACE(v);
    std::array<double, 50> raw{};
    for (int n = 1; n <= 49; ++n) raw[static_cast<std::size_t>(n)] = v;
    const OverdueChart m = OverdueChartFromScores(raw, BonusMode::Excluded);
    EXPECT_GE(m.ScoreScale, 1);
    for (int n = 1; n <= 49; ++n) {
      EXPECT_EQ(m.barHeight[static_cast<std::size_t>(n)], 0) << n;
      EXPECT_EQ(m.barTop[static_cast<std::size_t>(n)], 356) << n;
    }
    // Only stubs: no guide anywhere, nothing above the base line.
    const QImage img = Painted(m);
    EXPECT_FALSE(RegionHas(img, Rect{41, 3, 630, 356}, Magenta));
    EXPECT_FALSE(RegionHas(img, Rect{41, 3, 630, 354}, Maroon));
    EXPECT_EQ(PixelOf(img, BarX(20), 355), Maroon);
  }
}

// --- the picture ---

TEST(OverduePaint, TallestBarsWithGuidesAboveTheirTopsAndAStubForTheHottest) {
  struct Case {
    int bonusMode;
    int number;
    const char* rows;  // of the bar's three columns: 324 rows up from the base with the bonus, 328 without
    int top;
    bool rightmost;  // no other guide runs on past this bar in its row
  };
  for (const Case& c :
       {Case{7, 30, "32..355", 31, true}, Case{7, 1, "32..355", 31, false}, Case{6, 30, "28..355", 27, true}}) {
    SCOPED_TRACE(::testing::Message() << c.bonusMode << " " << c.number);
    const QImage img = Painted(ComputeOverdueChart(Embedded(), testing::BonusCount(c.bonusMode)));
    const int x = BarX(c.number);
    // Painted after the guides of higher numbers, so none of them cuts through it; its
    // base row is 355 and the axis below keeps its top row 356.
    for (int dx : {-1, 0, 1}) {
      EXPECT_EQ(testing::RowsOf(img, x + dx, Maroon), c.rows) << dx;
      EXPECT_EQ(PixelOf(img, x + dx, 356), DarkGreen) << dx;
    }
    // The dotted guide runs from the y axis to just before the bar, one row above its top.
    EXPECT_EQ(PixelOf(img, 45, c.top - 1), Magenta);
    EXPECT_EQ(PixelOf(img, x - 2, c.top - 1), Magenta);
    if (c.rightmost) {
      EXPECT_FALSE(RegionHas(img, Rect{x + 2, c.top - 1, 630, c.top}, Magenta));
    }
    EXPECT_FALSE(RegionHas(img, Rect{41, c.top - 3, 630, c.top - 1}, Magenta));

    // The hottest number's stub is the single row 355 on top of the axis.
    const int hot = BarX(34);
    for (int dx : {-1, 0, 1}) EXPECT_EQ(testing::RowsOf(img, hot + dx, Maroon), "355..355") << dx;
    EXPECT_EQ(PixelOf(img, hot, 356), DarkGreen);
  }
}

TEST(OverduePaint, FixedRatingScaleAxesAndTexts) {
  for (int bonusMode : {7, 6}) {
    SCOPED_TRACE(bonusMode);
    const QImage img = Painted(ComputeOverdueChart(Embedded(), testing::BonusCount(bonusMode)));
    for (int i = 0; i <= 10; ++i) {
      SCOPED_TRACE(i);
      EXPECT_TRUE(ShowsText(img, 18, 347 - 33 * i, i < 10 ? " " + std::to_string(i) : "10", Navy));
      for (int x = 36; x <= 38 && i > 0; ++x) EXPECT_EQ(PixelOf(img, x, 355 - 33 * i), Blue) << x;
    }
    EXPECT_EQ(PixelOf(img, 39, 355 - 33), DarkGreen);  // the tick stops at the y axis
    EXPECT_TRUE(ShowsText(img, 350, 5, bonusMode == 7 ? "Included" : "Excluded", Blue));
    EXPECT_TRUE(ShowsText(img, 235, 5, "Bonus Numbers:", Navy));
    for (int n = 1; n <= 49; ++n) EXPECT_TRUE(testing::ShowsNumberLabel(img, n, Yellow)) << n;
    EXPECT_EQ(PixelOf(img, 1, 200), Red);
    EXPECT_EQ(PixelOf(img, 3, 200), LightGrey);
    EXPECT_EQ(PixelOf(img, 40, 5), DarkGreen);
    EXPECT_EQ(PixelOf(img, 600, 357), DarkGreen);
  }
}

}  // namespace
}  // namespace tw
