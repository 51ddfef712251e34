// Pairs: the built-in history's cells, top pairs and texts read off the painted screen
// against counts made here; where a click and each arrow key lead; the longest history of
// one repeated draw still fits.
#include "analyses/pairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chance/pair_reference.h"
#include "chance/randomness_reference.h"
#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "support/text_checks.h"

namespace tw {
namespace {

using testing::Format;
using testing::ShowsText;

QImage Painted(const PairsScreen& m) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintPairs(dc, m);
  return img;
}

const DrawStore& BuiltIn() {
  static const DrawStore store = EmbeddedStore();
  return store;
}

// Every pair's count over the latest `length` draws (0: all), from each draw's numbers as bits.
struct Counted {
  int draws = 0;
  std::array<std::array<int, 50>, 50> n{};
};
Counted CountPairs(const std::vector<DrawRecord>& h, int length, int k) {
  Counted c;
  const std::size_t first = length == 0 ? 0 : h.size() - static_cast<std::size_t>(length);
  c.draws = static_cast<int>(h.size() - first);
  for (std::size_t i = first; i < h.size(); ++i) {
    std::uint64_t bits = 0;
    for (int j = 1; j <= k; ++j) bits |= std::uint64_t{1} << h[i][j];
    for (int a = 1; a <= 49; ++a)
      for (int b = a + 1; b <= 49; ++b)
        if ((bits >> a & 1) && (bits >> b & 1)) ++c.n[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
  }
  return c;
}

double AtLeast(int c, int n, double p) { return testing::BinomialAtLeast(c, n, p); }

struct PeriodCase {
  int period, length, bonus;
  const char* title;
};

class PairsBuiltIn : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(PairsBuiltIn, CellsAndTextsReadOffTheScreen) {
  const PeriodCase& c = GetParam();
  const Counted x = CountPairs(BuiltIn().DrawHistory(), c.length, c.bonus);
  const double p = c.bonus * (c.bonus - 1) / 2352.0;
  const double e = x.draws * p, sigma = std::sqrt(x.draws * p * (1 - p));
  struct Pair {
    int a, b, n;
  };
  std::vector<Pair> pairs;
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 49; ++b)
      pairs.push_back({a, b, x.n[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]});
  std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& l, const Pair& r) { return l.n > r.n; });

  const PairsScreen m = ComputePairsScreen(BuiltIn(), static_cast<TimePeriod>(c.period),
                                           static_cast<BonusMode>(c.bonus), {pairs[0].a, pairs[0].b});
  const QImage img = Painted(m);
  EXPECT_TRUE(ShowsText(img, 150, 5, "Bonus Numbers:", Navy));
  EXPECT_TRUE(ShowsText(img, 265, 5, c.bonus == 7 ? "Included" : "Excluded", Blue));
  EXPECT_TRUE(ShowsText(img, 420, 5, c.title, Maroon));

  // Each cell in its shade: the colour of its count's distance from E in standard deviations.
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 49; ++b) {
      const double z = (x.n[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] - e) / sigma;
      const Color want = z <= -2 ? Navy : z <= -1 ? Blue : z < 1 ? DarkGrey : z < 2 ? Orange : Red;
      const int left = 34 + 7 * (a - 1), top = 26 + 7 * (b - 2);
      ASSERT_EQ(PixelOf(img, left + 1, top + 1), want) << a << " " << b;
      ASSERT_EQ(PixelOf(img, left + 5, top + 5), want) << a << " " << b;
      // The gap right of it and under it stays clear, but round the picked pair.
      if (a != pairs[0].a || b != pairs[0].b) {
        const bool besidePicked = (a == pairs[0].a - 1 && b == pairs[0].b) || (a == pairs[0].a && b == pairs[0].b - 1);
        if (!besidePicked) {
          ASSERT_EQ(PixelOf(img, left + 6, top + 3), LightGrey) << a << " " << b;
        }
      }
    }

  EXPECT_TRUE(ShowsText(img, 384, 26, "Most frequent pairs", Navy));
  for (int i = 0; i < 10; ++i) {
    const Pair& q = pairs[static_cast<std::size_t>(i)];
    const std::string line = std::to_string(q.a) + " and " + std::to_string(q.b) + ": " + std::to_string(q.n) +
                             (q.n == 1 ? " time " : " times");
    EXPECT_TRUE(ShowsText(img, 384, 42 + 16 * i, line, Purple)) << line;
  }
  EXPECT_TRUE(ShowsText(img, 384, 218, "Expected for each pair: " + Format("%.2f", e), Blue));
  const double bound = std::min(1.0, 1176 * AtLeast(pairs[0].n, x.draws, p));
  const Color boundColour = bound <= 0.05 ? Red : Navy;
  EXPECT_TRUE(ShowsText(img, 384, 234, "Chance some pair of the 1,176 reaches", boundColour));
  const std::string most = std::to_string(pairs[0].n) + " in a fair history: " +
                           (bound >= 0.01 ? "at most " + Format("%.2f", bound) : "at most " + Format("%.4f", bound));
  EXPECT_TRUE(ShowsText(img, 384, 250, most, boundColour)) << most;
  EXPECT_TRUE(
      ShowsText(img, 384, 282, "Pair " + std::to_string(pairs[0].a) + " and " + std::to_string(pairs[0].b), Maroon));
  EXPECT_TRUE(
      ShowsText(img, 384, 298, "Count " + std::to_string(pairs[0].n) + ", expected " + Format("%.2f", e), Navy));
  const std::string chance = "Chance of a count so high: " + Format("%.4f", AtLeast(pairs[0].n, x.draws, p));
  EXPECT_TRUE(ShowsText(img, 384, 314, chance, Navy)) << chance;
  // The picked pair's outline in the gaps round it.
  const int left = 34 + 7 * (pairs[0].a - 1), top = 26 + 7 * (pairs[0].b - 2);
  for (const auto& [px, py] : {std::pair{left - 1, top - 1}, std::pair{left + 6, top + 3}, std::pair{left + 3, top + 6},
                               std::pair{left - 1, top + 6}})
    EXPECT_EQ(PixelOf(img, px, py), Black) << px << " " << py;
}

INSTANTIATE_TEST_SUITE_P(Periods, PairsBuiltIn,
                         ::testing::Values(PeriodCase{6, 0, 7, "Since Day One (513 Draws)"},
                                           PeriodCase{6, 0, 6, "Since Day One (513 Draws)"},
                                           PeriodCase{1, 208, 7, "Past 2 Years (208 Draws)"},
                                           PeriodCase{3, 52, 6, "Past 6 Months (52 Draws)"},
                                           PeriodCase{5, 12, 7, "Past 6 Weeks (12 Draws)"}));

TEST(PairCells, EveryCellIsFoundAtItsPixelsAndNowhereElse) {
  int found = 0;
  for (int y = 0; y < 440; ++y)
    for (int x = 0; x < 638; ++x) {
      const std::optional<PairCell> c = PairCellAt(x, y);
      if (!c) continue;
      ++found;
      const Rect r = PairCellRect(*c);
      ASSERT_TRUE(x >= r.left && x < r.right - 1 && y >= r.top && y < r.bottom - 1) << x << " " << y;
      ASSERT_LT(c->low, c->high);
    }
  EXPECT_EQ(found, 1176 * 36);  // six by six pixels each; the gaps pick nothing
  EXPECT_EQ(PairCellAt(34, 26), (PairCell{1, 2}));
  EXPECT_EQ(PairCellAt(34 + 7 * 47 + 5, 26 + 7 * 47 + 5), (PairCell{48, 49}));
  EXPECT_FALSE(PairCellAt(34 + 7, 26).has_value());  // (2, 2) is no pair
  EXPECT_FALSE(PairCellAt(34 + 6, 26).has_value());  // a gap
}

TEST(PairCells, ArrowsMoveOnTheTriangleAndStopAtItsEdges) {
  struct Case {
    PairCell from;
    int dColumn, dRow;
    PairCell to;
  };
  for (const Case& c : {Case{{5, 20}, 1, 0, {6, 20}}, Case{{5, 20}, -1, 0, {4, 20}}, Case{{5, 20}, 0, -1, {5, 19}},
                        Case{{5, 20}, 0, 1, {5, 21}}, Case{{1, 2}, -1, 0, {1, 2}}, Case{{1, 2}, 0, -1, {1, 2}},
                        Case{{1, 2}, 1, 0, {1, 2}}, Case{{7, 8}, 0, -1, {7, 8}}, Case{{48, 49}, 0, 1, {48, 49}},
                        Case{{48, 49}, 1, 0, {48, 49}}, Case{{1, 49}, 0, 1, {1, 49}}}) {
    EXPECT_EQ(MovePairCell(c.from, c.dColumn, c.dRow), c.to) << c.from.low << " " << c.from.high;
  }
}

TEST(PairBound, NeverOverstatesTheChance) {
  EXPECT_EQ(PairBoundText(1), "at most 1.00");
  EXPECT_EQ(PairBoundText(0.3149), "at most 0.31");
  EXPECT_EQ(PairBoundText(0.0123), "at most 0.01");
  EXPECT_EQ(PairBoundText(0.00987), "at most 0.0099");
  EXPECT_EQ(PairBoundText(0.00004), "below 0.0001");
}

// One draw over and over: every count far from expected, and the texts still in place.
TEST(PairsExtremes, TheLongestHistoryOfOneRepeatedDrawFitsTheLayout) {
  const DrawStore store(std::vector<DrawRecord>(32767, testing::Rec(1, 2, 3, 4, 5, 6, 7)));
  const PairsScreen m = ComputePairsScreen(store, TimePeriod::SinceDayOne, BonusMode::Included, {1, 2});
  EXPECT_EQ(m.topLines.front(), "1 and 2: 32767 times");
  EXPECT_EQ(m.boundText2, "32767 in a fair history: below 0.0001");
  EXPECT_EQ(m.pickedChanceText, "Chance of a count so high: below 0.0001");
  const QImage img = Painted(m);
  EXPECT_EQ(PixelOf(img, 35, 27), Red);                             // 1 and 2
  EXPECT_EQ(PixelOf(img, 34 + 7 * 20 + 1, 26 + 7 * 30 + 1), Navy);  // 21 and 32: never
  QImage scratch = NewSurface();
  RasterCanvas dc(scratch);
  auto width = [&](const std::string& s) { return dc.TextWidth(s.data(), static_cast<int>(s.size())); };
  for (const std::string& s : {m.title}) EXPECT_LE(420 + width(s), 634) << s;
  for (const std::string& s : m.topLines) EXPECT_LE(384 + width(s), 634) << s;
  for (const std::string& s :
       {m.expectedText, m.boundText1, m.boundText2, m.pickedText, m.pickedCountText, m.pickedChanceText})
    EXPECT_LE(384 + width(s), 634) << s;
  // The legend stays clear of the list and of the cells.
  EXPECT_LE(196 + width("within 1 SD of expected"), 384);
  EXPECT_LE(184 + width("SD: the spread of one count"), 384);
}

}  // namespace
}  // namespace tw
