// Pairs: the built-in history's cells, top pairs and texts read off the painted screen
// against counts made here; where a click and each arrow key lead; the longest history of
// one repeated draw still fits.
#include "analyses/pairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chance/pair_reference.h"
#include "chance/randomness_reference.h"
#include "chart_pixel_checks.h"
#include "data/history_csv.h"
#include "chance/fair_draws.h"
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
  // Filled only where the first index is the lower number; [b][a] stays 0, so a reader must order
  // the pair.
  std::array<std::array<int, 50>, 50> n{};
};
// `length` may not exceed the history's size, or the unsigned subtraction wraps. `k` is how many
// numbers of a draw take part: 6 stops before the seventh, the bonus, and 7 takes it in.
Counted CountPairs(const std::vector<DrawRecord>& h, int length, int k) {
  Counted c;
  const std::size_t first = length == 0 ? 0 : h.size() - static_cast<std::size_t>(length);
  c.draws = static_cast<int>(h.size() - first);
  for (std::size_t i = first; i < h.size(); ++i) {
    // A bit per number makes the order inside a draw irrelevant: a bonus of 3 after a regular 40
    // still counts as the pair 3 and 40.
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
  const double e = x.draws * p;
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

  // Each cell in its shade: how rare a count so high, or so low, is for one pair.
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 49; ++b) {
      const int n = x.n[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
      const double high = AtLeast(n, x.draws, p), low = 1 - AtLeast(n + 1, x.draws, p);
      const Color want = high < 1.0 / 40  ? Red
                         : high < 1.0 / 6 ? Orange
                         : low < 1.0 / 40 ? Navy
                         : low < 1.0 / 6  ? Blue
                                          : DarkGrey;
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

  // The legend says each shade's share in words, from the highest counts down.
  EXPECT_TRUE(ShowsText(img, 184, 26, "How often one pair of a fair", Navy));
  EXPECT_TRUE(ShowsText(img, 184, 42, "history has so rare a count:", Navy));
  const std::pair<const char*, Color> legend[] = {{"fewer than 1 in 40, high", Red},
                                                  {"fewer than 1 in 6, high", Orange},
                                                  {"1 in 6 or more", DarkGrey},
                                                  {"fewer than 1 in 6, low", Blue},
                                                  {"fewer than 1 in 40, low", Navy}};
  for (int i = 0; i < 5; ++i) {
    const int y = 58 + 16 * i;
    EXPECT_TRUE(ShowsText(img, 196, y, legend[i].first, Navy)) << legend[i].first;
    EXPECT_EQ(PixelOf(img, 185, y + 6), legend[i].second) << legend[i].first;
  }
  EXPECT_TRUE(ShowsText(img, 184, 142, "Row: the higher number,", Navy));
  EXPECT_TRUE(ShowsText(img, 184, 158, "column: the lower.", Navy));

  EXPECT_TRUE(ShowsText(img, 384, 26, "Most frequent pairs", Navy));
  for (int i = 0; i < 10; ++i) {
    const Pair& q = pairs[static_cast<std::size_t>(i)];
    const std::string line = std::to_string(q.a) + " and " + std::to_string(q.b) + ": " + std::to_string(q.n) +
                             (q.n == 1 ? " time " : " times");
    EXPECT_TRUE(ShowsText(img, 384, 42 + 16 * i, line, Purple)) << line;
  }
  EXPECT_TRUE(ShowsText(img, 384, 218, "Expected for each pair: " + Format("%.2f", e), Blue));
  // The chance itself is checked against simulated histories with the figures; here, that
  // the screen writes the one for this top count, in the colour of its mark.
  const double chance = PairMaximumChance(pairs[0].n, x.draws, c.bonus);
  const Color chanceColour = chance <= 0.05 ? Red : Navy;
  EXPECT_TRUE(ShowsText(img, 384, 234, "Chance some pair of the 1,176 reaches", chanceColour));
  const std::string most =
      std::to_string(pairs[0].n) + " in a fair history: " + (chance < 0.005 ? "below 0.01" : Format("%.2f", chance));
  EXPECT_TRUE(ShowsText(img, 384, 250, most, chanceColour)) << most;
  EXPECT_TRUE(
      ShowsText(img, 384, 282, "Pair " + std::to_string(pairs[0].a) + " and " + std::to_string(pairs[0].b), Maroon));
  EXPECT_TRUE(
      ShowsText(img, 384, 298, "Count " + std::to_string(pairs[0].n) + ", expected " + Format("%.2f", e), Navy));
  const std::string own = "Chance of a count so high: " + Format("%.4f", AtLeast(pairs[0].n, x.draws, p));
  EXPECT_TRUE(ShowsText(img, 384, 314, own, Navy)) << own;
  // Picked as the top pair: said beside its own chance.
  EXPECT_TRUE(ShowsText(img, 384, 330, "A top pair: read the line above.", Navy));
  EXPECT_TRUE(ShowsText(img, 384, 354, "Click a cell, or move to one", Navy));
  EXPECT_TRUE(ShowsText(img, 384, 370, "with the arrow keys.", Navy));
  // The picked pair's outline in the gaps round it.
  const int left = 34 + 7 * (pairs[0].a - 1), top = 26 + 7 * (pairs[0].b - 2);
  for (const auto& [px, py] : {std::pair{left - 1, top - 1}, std::pair{left + 6, top + 3}, std::pair{left + 3, top + 6},
                               std::pair{left - 1, top + 6}})
    EXPECT_EQ(PixelOf(img, px, py), Black) << px << " " << py;
}

// The 12-draw case is the sparse end: e is 0.21 and sigma 0.46, so a count of 0 is already
// DarkGrey, 1 is Orange and 2 is Red, and neither Navy nor Blue can appear.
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
  // A column step changes the lower number and a row step the higher. A step that would break 1 <=
  // low < high <= 49 leaves the cell as it is: {7, 8} moved up would be 7 and 7, {1, 49} moved
  // down would need a 50.
  for (const Case& c : {Case{{5, 20}, 1, 0, {6, 20}}, Case{{5, 20}, -1, 0, {4, 20}}, Case{{5, 20}, 0, -1, {5, 19}},
                        Case{{5, 20}, 0, 1, {5, 21}}, Case{{1, 2}, -1, 0, {1, 2}}, Case{{1, 2}, 0, -1, {1, 2}},
                        Case{{1, 2}, 1, 0, {1, 2}}, Case{{7, 8}, 0, -1, {7, 8}}, Case{{48, 49}, 0, 1, {48, 49}},
                        Case{{48, 49}, 1, 0, {48, 49}}, Case{{1, 49}, 0, 1, {1, 49}}}) {
    EXPECT_EQ(MovePairCell(c.from, c.dColumn, c.dRow), c.to) << c.from.low << " " << c.from.high;
  }
}

TEST(PairMaximum, ChanceIsWrittenToTheTwoPlacesItIsGoodFor) {
  EXPECT_EQ(PairMaximumText(1), "1.00");
  EXPECT_EQ(PairMaximumText(0.3149), "0.31");
  EXPECT_EQ(PairMaximumText(0.0123), "0.01");
  EXPECT_EQ(PairMaximumText(0.005), "0.01");
  EXPECT_EQ(PairMaximumText(0.00499), "below 0.01");
  EXPECT_EQ(PairMaximumText(0), "below 0.01");
}

// The picked pair's line: a side named only where its tail is the smaller and the count is
// not the likeliest; the top-pair line only for a pair of the top count. The built-in
// history's 513 draws expect 9.16 a pair with the bonus, 6.54 without; 21 and 40 came up
// 20 times with the bonus, which no other pair did.
TEST(PairsPicked, SaysASideOnlyWhereOneIsTheRarerAndTheTopPairSaysSo) {
  struct Case {
    BonusMode bonus;
    PairCell pair;
  };
  for (const Case& c :
       {Case{BonusMode::Included, {1, 2}}, Case{BonusMode::Included, {21, 40}}, Case{BonusMode::Excluded, {21, 40}},
        Case{BonusMode::Included, {3, 17}}, Case{BonusMode::Excluded, {30, 31}}, Case{BonusMode::Included, {48, 49}}}) {
    const int k = c.bonus == BonusMode::Included ? 7 : 6;
    const Counted x = CountPairs(BuiltIn().DrawHistory(), 0, k);
    const int n = x.n[static_cast<std::size_t>(c.pair.low)][static_cast<std::size_t>(c.pair.high)];
    int top = 0;
    for (const auto& row : x.n)
      for (const int v : row) top = std::max(top, v);
    const double p = k * (k - 1) / 2352.0;
    const double high = AtLeast(n, x.draws, p), low = 1 - AtLeast(n + 1, x.draws, p);
    // The likeliest counts: those whose chance is not below either neighbour's.
    const double here = AtLeast(n, x.draws, p) - AtLeast(n + 1, x.draws, p);
    const double below = n == 0 ? 0 : AtLeast(n - 1, x.draws, p) - AtLeast(n, x.draws, p);
    const double above = AtLeast(n + 1, x.draws, p) - AtLeast(n + 2, x.draws, p);
    const bool likeliest = here >= below * (1 - 1e-9) && here >= above * (1 - 1e-9);
    const std::string want = likeliest || high == low ? "A usual count for a fair history"
                             : high < low             ? "Chance of a count so high: " + Format("%.4f", high)
                                                      : "Chance of a count so low: " + Format("%.4f", low);
    const PairsScreen m = ComputePairsScreen(BuiltIn(), TimePeriod::SinceDayOne, c.bonus, c.pair);
    SCOPED_TRACE(m.pickedText + ", count " + std::to_string(n));
    const QImage img = Painted(m);
    EXPECT_TRUE(ShowsText(img, 384, 314, want, Navy)) << want;
    if (n == top) {
      EXPECT_TRUE(ShowsText(img, 384, 330, "A top pair: read the line above.", Navy));
    } else {
      EXPECT_TRUE(m.pickedTopText.empty());
    }
  }
}

// The colour mark of the top count's chance, red at 1 in 20 or less, on either side of it.
TEST(PairsMark, TopCountChanceIsRedAtOneInTwentyAndNavyAboveIt) {
  PairsScreen m = ComputePairsScreen(BuiltIn(), TimePeriod::SinceDayOne, BonusMode::Included, {1, 2});
  for (const auto& [chance, colour] : {std::pair{0.0001, Red}, std::pair{1.0 / 60, Red}, std::pair{0.0499, Red},
                                       std::pair{0.05, Red}, std::pair{0.0501, Navy}, std::pair{0.3, Navy}}) {
    m.figures.mostChance = chance;
    const QImage img = Painted(m);
    EXPECT_TRUE(ShowsText(img, 384, 234, "Chance some pair of the 1,176 reaches", colour)) << chance;
    EXPECT_TRUE(ShowsText(img, 384, 250, m.boundText2, colour)) << chance;
  }
}

// On fair histories each shade takes no more of the cells than its legend says, at short
// and long periods and in both modes: red (so high in fewer than 1 history in 40) at most
// 1 in 40 of them, red and orange (fewer than 1 in 6) at most 1 in 6, and so below. Each
// history's share is one sample; the bound allows three standard errors of their mean.
TEST(PairsShades, EachShadeTakesNoMoreCellsOfFairHistoriesThanItsLegendSays) {
  std::mt19937_64 rng(40061176);
  for (const auto& [length, histories] : {std::pair{12, 600}, std::pair{26, 600}, std::pair{52, 400},
                                          std::pair{208, 200}, std::pair{513, 120}, std::pair{3828, 40}}) {
    for (const int k : {6, 7}) {
      SCOPED_TRACE(::testing::Message() << length << " draws, k " << k);
      const PairShades shades = PairShadesFor(length, k);
      // Shares of red, red or orange, navy, navy or blue, each history one sample.
      std::array<std::vector<double>, 4> shares;
      for (int h = 0; h < histories; ++h) {
        const PairFigures f = ComputePairFigures(testing::FairHistory(rng, length), k, 0);
        std::array<int, 4> n{};
        for (int a = 1; a <= 49; ++a)
          for (int b = a + 1; b <= 49; ++b) {
            const PairShade s = shades.Of(f.Count(a, b));
            n[0] += s == PairShade::FarAbove;
            n[1] += s == PairShade::FarAbove || s == PairShade::Above;
            n[2] += s == PairShade::FarBelow;
            n[3] += s == PairShade::FarBelow || s == PairShade::Below;
          }
        for (int i = 0; i < 4; ++i)
          shares[static_cast<std::size_t>(i)].push_back(n[static_cast<std::size_t>(i)] / 1176.0);
      }
      const double stated[4] = {1.0 / 40, 1.0 / 6, 1.0 / 40, 1.0 / 6};
      for (int i = 0; i < 4; ++i) {
        const std::vector<double>& v = shares[static_cast<std::size_t>(i)];
        double mean = 0, square = 0;
        for (const double x : v) mean += x / v.size();
        for (const double x : v) square += (x - mean) * (x - mean) / (v.size() - 1);
        EXPECT_LE(mean, stated[i] + 3 * std::sqrt(square / v.size())) << "shade " << i;
        // Not idle: at the long periods every shade does come up.
        if (length >= 513) {
          EXPECT_GT(mean, stated[i] / 5) << "shade " << i;
        }
      }
    }
  }
}

// One draw over and over: every count far from expected, and the texts still in place.
TEST(PairsExtremes, TheLongestHistoryOfOneRepeatedDrawFitsTheLayout) {
  const DrawStore store(std::vector<DrawRecord>(32767, testing::Rec(1, 2, 3, 4, 5, 6, 7)));
  const PairsScreen m = ComputePairsScreen(store, TimePeriod::SinceDayOne, BonusMode::Included, {1, 2});
  EXPECT_EQ(m.topLines.front(), "1 and 2: 32767 times");
  EXPECT_EQ(m.boundText2, "32767 in a fair history: below 0.01");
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
  EXPECT_LE(384 + width(m.pickedTopText), 634);
  // The legend stays clear of the list and of the cells.
  for (const std::string s :
       {"How often one pair of a fair", "history has so rare a count:", "Row: the higher number,"})
    EXPECT_LE(184 + width(s), 380) << s;
  for (const std::string s : {"fewer than 1 in 40, high", "fewer than 1 in 6, high", "fewer than 1 in 40, low"})
    EXPECT_LE(196 + width(s), 380) << s;
}

}  // namespace
}  // namespace tw
