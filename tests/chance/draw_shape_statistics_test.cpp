// The draw shapes: a small history worked out by hand, every exact distribution against
// a count over all 13,983,816 sets of six, the merged chi-square and the exact binomial
// on cases worked out apart, and fair histories by simulation at a short and a long
// period: no panel and not the verdict over them calls more than 5 % of them unusual.
#include "chance/draw_shape_statistics.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "fair_draws.h"

namespace tw {
namespace {

DrawRecord Draw(std::array<int, 7> v) { return testing::DrawOf(v); }

constexpr double kAllSets = 13983816;  // C(49, 6)

// Every set of six, counted once by nested loops: how many odd, how many 1–24, the sum,
// whether two are neighbours, how many of 1–6 (the overlap with one fixed draw).
struct Census {
  std::array<double, 7> odd{}, low{}, overlap{};
  std::array<double, 280> sum{};
  double neighbours = 0;
};

const Census& AllSets() {
  static const Census c = [] {
    Census t;
    std::array<int, 6> v{};
    for (v[0] = 1; v[0] <= 44; ++v[0])
      for (v[1] = v[0] + 1; v[1] <= 45; ++v[1])
        for (v[2] = v[1] + 1; v[2] <= 46; ++v[2])
          for (v[3] = v[2] + 1; v[3] <= 47; ++v[3])
            for (v[4] = v[3] + 1; v[4] <= 48; ++v[4]) {
              int odd = 0, low = 0, over = 0, s = 0;
              bool near = false;
              for (int i = 0; i < 5; ++i) {
                odd += v[static_cast<std::size_t>(i)] & 1;
                low += v[static_cast<std::size_t>(i)] <= 24;
                over += v[static_cast<std::size_t>(i)] <= 6;
                s += v[static_cast<std::size_t>(i)];
                near = near || (i > 0 && v[static_cast<std::size_t>(i)] == v[static_cast<std::size_t>(i - 1)] + 1);
              }
              for (int last = v[4] + 1; last <= 49; ++last) {
                ++t.odd[static_cast<std::size_t>(odd + (last & 1))];
                ++t.low[static_cast<std::size_t>(low + (last <= 24))];
                ++t.overlap[static_cast<std::size_t>(over + (last <= 6))];
                ++t.sum[static_cast<std::size_t>(s + last)];
                t.neighbours += near || last == v[4] + 1;
              }
            }
    return t;
  }();
  return c;
}

TEST(ShapeDistributions, EqualTheCountOverEverySetOfSix) {
  const Census& c = AllSets();
  for (std::size_t j = 0; j <= 6; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(OddChances()[j], c.odd[j] / kAllSets, 1e-15);
    EXPECT_NEAR(LowChances()[j], c.low[j] / kAllSets, 1e-15);
  }
  for (int s = 0; s <= 279; ++s)
    EXPECT_NEAR(SumChances()[static_cast<std::size_t>(s)], c.sum[static_cast<std::size_t>(s)] / kAllSets, 1e-15) << s;
  for (std::size_t b = 0; b < kSumBands.size(); ++b) {
    double ways = 0;
    for (int s = kSumBands[b].first; s <= kSumBands[b].last; ++s) ways += c.sum[static_cast<std::size_t>(s)];
    EXPECT_NEAR(SumBandChances()[b], ways / kAllSets, 1e-14) << b;
  }
  EXPECT_NEAR(ConsecutiveChance(), c.neighbours / kAllSets, 1e-14);
  const std::array<double, 4> repeats = {c.overlap[0], c.overlap[1], c.overlap[2],
                                         c.overlap[3] + c.overlap[4] + c.overlap[5] + c.overlap[6]};
  for (std::size_t r = 0; r < 4; ++r) EXPECT_NEAR(RepeatChances()[r], repeats[r] / kAllSets, 1e-14) << r;
}

TEST(ShapeDistributions, TheSumIsSymmetricAboutOneHundredFifty) {
  double mean = 0, total = 0;
  for (int s = kSumLowest; s <= kSumHighest; ++s) {
    const double p = SumChances()[static_cast<std::size_t>(s)];
    EXPECT_DOUBLE_EQ(p, SumChances()[static_cast<std::size_t>(300 - s)]) << s;
    mean += s * p;
    total += p;
  }
  EXPECT_NEAR(total, 1, 1e-12);
  EXPECT_NEAR(mean, 150, 1e-9);
  // The bands cover 21..279 once each.
  EXPECT_EQ(kSumBands.front().first, kSumLowest);
  EXPECT_EQ(kSumBands.back().last, kSumHighest);
  for (std::size_t b = 1; b < kSumBands.size(); ++b) EXPECT_EQ(kSumBands[b].first, kSumBands[b - 1].last + 1);
}

// Draw 2 shares 2, 4 and 6 with draw 1; draw 3 nothing with draw 2. The bonuses would
// change every panel if they were counted (7 makes 6–7 neighbours, 3 an odd number).
std::vector<DrawRecord> ThreeShapes() {
  return {Draw({1, 2, 3, 4, 5, 6, 9}), Draw({2, 4, 6, 8, 10, 12, 7}), Draw({25, 27, 29, 31, 33, 49, 3})};
}

TEST(ShapeFigures, ThreeDrawsWorkedOutByHand) {
  const ShapeFigures f = ComputeShapeFigures(ThreeShapes());
  EXPECT_EQ(f.draws, 3);
  EXPECT_EQ(f.odd, (std::array<int, 7>{1, 0, 0, 1, 0, 0, 1}));
  EXPECT_EQ(f.low, (std::array<int, 7>{1, 0, 0, 0, 0, 0, 2}));
  // Sums 21, 42 and 194.
  EXPECT_EQ(f.sumBands, (std::array<int, 7>{2, 0, 0, 0, 0, 1, 0}));
  EXPECT_NEAR(f.sumMean, (21 + 42 + 194) / 3.0, 1e-12);
  EXPECT_EQ(f.consecutive, 1);
  EXPECT_EQ(f.repeatPairs, 2);
  EXPECT_EQ(f.repeats, (std::array<int, 4>{1, 0, 0, 1}));
  // Three odd of six: C(25,3)·C(24,3) = 2300·2024 sets.
  EXPECT_NEAR(f.oddExpected[3], 3 * 2300.0 * 2024 / kAllSets, 1e-12);
  EXPECT_NEAR(f.lowExpected[6], 3 * 134596.0 / kAllSets, 1e-12);              // C(24,6)
  EXPECT_NEAR(f.consecutiveExpected, 3 * (1 - 7059052.0 / kAllSets), 1e-12);  // C(44,6)
  EXPECT_NEAR(f.repeatsExpected[0], 2 * 6096454.0 / kAllSets, 1e-12);         // C(43,6)
  EXPECT_NEAR(std::accumulate(f.repeatsExpected.begin(), f.repeatsExpected.end(), 0.0), 2, 1e-12);
  // Too few draws for any chi-square: each of those panels is one merged cell.
  EXPECT_EQ(f.tested, (std::array<bool, 5>{false, false, false, true, false}));
  EXPECT_EQ(f.chance[static_cast<std::size_t>(ShapePanel::Odd)], 1);
  EXPECT_EQ(f.chance[static_cast<std::size_t>(ShapePanel::Repeats)], 1);
  const double q = 1 - 7059052.0 / kAllSets;  // P(consecutive), one draw of three has them
  const double below = std::pow(1 - q, 3) + 3 * q * std::pow(1 - q, 2);
  EXPECT_NEAR(f.chance[static_cast<std::size_t>(ShapePanel::Consecutive)], std::min(1.0, 2 * below), 1e-12);
}

TEST(ShapeFigures, NoDrawsAndOneDraw) {
  const ShapeFigures none = ComputeShapeFigures({});
  EXPECT_EQ(none.repeatPairs, 0);
  EXPECT_EQ(none.sumMean, 0);
  EXPECT_EQ(none.VerdictChance(), 1);
  EXPECT_EQ(none.tested, (std::array<bool, 5>{}));
  EXPECT_FALSE(none.Unusual());
  const ShapeFigures one = ComputeShapeFigures(std::vector<DrawRecord>{Draw({1, 2, 3, 4, 5, 6, 7})});
  EXPECT_EQ(one.repeatPairs, 0);
  EXPECT_EQ(one.repeats, (std::array<int, 4>{}));
  EXPECT_EQ(one.repeatsExpected, (std::array<double, 4>{}));
}

TEST(MergedChiSquare, CellsMergeUntilEachExpectsFive) {
  struct Case {
    const char* name;
    std::vector<int> observed;
    std::vector<double> expected;
    double chance;  // worked out apart: one degree of freedom, P(χ² ≥ x) = erfc(√(x/2))
  };
  const std::vector<Case> cases = {
      {"two_cells_kept", {10, 20}, {15, 15}, std::erfc(std::sqrt((25.0 / 15 + 25.0 / 15) / 2))},
      // 1 + 2, then 3 + 10: cells 13 and 10; observed 18 and 5.
      {"from_the_end", {4, 4, 10, 5}, {1, 2, 10, 10}, std::erfc(std::sqrt((25.0 / 13 + 25.0 / 10) / 2))},
      // The middle 2 joins its smaller neighbour 6: cells 8 and 8; observed 2 and 14.
      {"middle_to_smaller_neighbour", {1, 1, 14}, {6, 2, 8}, std::erfc(std::sqrt((36.0 / 8 + 36.0 / 8) / 2))},
      {"one_cell_left", {3, 0}, {1, 2}, 1},
      {"nothing_at_all", {0, 0, 0}, {0, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(MergedChiSquareChance(c.observed, c.expected), c.chance, 1e-12);
  }
  // The same merging counts the cells left.
  EXPECT_EQ(MergedCellCount(std::vector<double>{15, 15}), 2);
  EXPECT_EQ(MergedCellCount(std::vector<double>{1, 2, 10, 10}), 2);
  EXPECT_EQ(MergedCellCount(std::vector<double>{6, 2, 8}), 2);
  EXPECT_EQ(MergedCellCount(std::vector<double>{1, 2}), 1);
  EXPECT_EQ(MergedCellCount(std::vector<double>{10, 10, 10}), 3);
  EXPECT_EQ(MergedCellCount(std::vector<double>{}), 0);
  // Three cells kept, two degrees of freedom: P(χ² ≥ x) = e^(−x/2).
  EXPECT_NEAR(MergedChiSquareChance(std::vector<int>{5, 10, 15}, std::vector<double>{10, 10, 10}), std::exp(-5.0 / 2),
              1e-12);
}

TEST(TwoSidedBinomial, DoublesTheTailOnTheCountsSide) {
  EXPECT_NEAR(TwoSidedBinomialChance(9, 10, 0.5), 2 * 11.0 / 1024, 1e-15);
  EXPECT_NEAR(TwoSidedBinomialChance(1, 10, 0.5), 2 * 11.0 / 1024, 1e-15);
  EXPECT_EQ(TwoSidedBinomialChance(5, 10, 0.5), 1);
  EXPECT_NEAR(TwoSidedBinomialChance(0, 4, 0.1), 1.0, 1e-15);  // 2 · 0.6561, capped
  EXPECT_NEAR(TwoSidedBinomialChance(4, 4, 0.1), 2e-4, 1e-15);
  EXPECT_EQ(TwoSidedBinomialChance(0, 0, 0.3), 1);
}

TEST(ShapeVerdict, FiveTimesTheSmallestChanceNamingItsPanel) {
  struct Case {
    std::array<double, 5> chance;
    ShapePanel panel;
    double verdict;
    bool unusual;
  };
  for (const Case& c : {Case{{0.5, 0.004, 0.2, 0.01, 0.9}, ShapePanel::Low, 0.02, true},
                        Case{{0.3, 0.3, 0.3, 0.3, 0.011}, ShapePanel::Repeats, 0.055, false},
                        // The panel mark, 0.0075, on both sides: 0.01 a panel (5 % over the five) no longer counts.
                        Case{{0.01, 0.3, 0.01, 0.3, 0.3}, ShapePanel::Odd, 0.05, false},
                        Case{{0.3, 0.0075, 0.3, 0.3, 0.3}, ShapePanel::Low, 0.0375, true},
                        Case{{0.3, 0.3, 0.3, 0.0076, 0.3}, ShapePanel::Consecutive, 0.038, false},
                        Case{{0.9, 0.9, 0.05, 0.9, 0.9}, ShapePanel::Sum, 0.25, false},
                        Case{{1, 1, 1, 1, 1}, ShapePanel::Odd, 1, false}}) {
    ShapeFigures f;
    f.chance = c.chance;
    EXPECT_EQ(f.MostUnusualPanel(), c.panel);
    EXPECT_NEAR(f.VerdictChance(), c.verdict, 1e-15);
    EXPECT_EQ(f.Unusual(), c.unusual);
  }
  EXPECT_STREQ(ShapePanelName(ShapePanel::Consecutive), "consecutive");
}

// A history of nothing but even numbers is unusual, and the verdict names its odd panel.
TEST(ShapeVerdict, EvenNumbersOnlyAreUnusual) {
  std::mt19937_64 rng(2);
  std::array<int, 24> even{};
  for (std::size_t i = 0; i < even.size(); ++i) even[i] = 2 * static_cast<int>(i) + 2;
  std::vector<DrawRecord> h;
  for (int i = 0; i < 104; ++i) {
    std::shuffle(even.begin(), even.end(), rng);
    std::array<int, 6> six{};
    std::copy_n(even.begin(), 6, six.begin());
    std::sort(six.begin(), six.end());
    h.push_back(Draw({six[0], six[1], six[2], six[3], six[4], six[5], 1}));
  }
  const ShapeFigures f = ComputeShapeFigures(h);
  EXPECT_EQ(f.odd[0], 104);
  EXPECT_TRUE(f.Unusual());
  EXPECT_EQ(f.MostUnusualPanel(), ShapePanel::Odd);
}

// Fair histories at a short and a long period: each panel's own chance is at most 5 % in
// no more than 5 % of them, and the verdict calls no more than 5 % unusual (both within
// three standard errors of the simulation: the five panels are nearly independent, so the
// verdict's own rate lies close to its bound).
TEST(ShapeSimulation, FalseAlarmsStayWithinFivePercent) {
  struct Case {
    int draws, histories;
  };
  std::mt19937_64 rng(6491);
  for (const Case c : {Case{52, 2000}, Case{1000, 2000}}) {
    SCOPED_TRACE(c.draws);
    std::array<int, kShapePanels> panelAlarms{};
    int alarms = 0;
    for (int i = 0; i < c.histories; ++i) {
      const ShapeFigures f = ComputeShapeFigures(testing::FairHistory(rng, c.draws));
      for (std::size_t p = 0; p < panelAlarms.size(); ++p) panelAlarms[p] += f.chance[p] <= 0.05 ? 1 : 0;
      alarms += f.Unusual() ? 1 : 0;
    }
    const double limit = 0.05 + 3 * std::sqrt(0.05 * 0.95 / c.histories);
    for (std::size_t p = 0; p < panelAlarms.size(); ++p) {
      SCOPED_TRACE(ShapePanelName(static_cast<ShapePanel>(p)));
      const double rate = static_cast<double>(panelAlarms[p]) / c.histories;
      EXPECT_LE(rate, limit);
      EXPECT_GT(rate, 0.01);  // a panel that never fires tests nothing
    }
    EXPECT_LE(static_cast<double>(alarms) / c.histories, limit);
  }
}

// Fair histories of 700 draws, where cells expecting few draws made the chi-square chances
// generous (at a mark of 0.01 a panel reached it in about 1.2 % of them and the verdict in
// 5.1 %): at the panel mark each panel stays within 1 % and the verdict below 5 %. The
// mark's margin is measured at every length by tools/shape_false_alarms.
TEST(ShapeSimulation, AtSevenHundredDrawsTheVerdictStaysBelowFivePercent) {
  constexpr int kHistories = 6000;
  std::mt19937_64 rng(70049);
  std::array<int, kShapePanels> marked{};
  int alarms = 0;
  for (int i = 0; i < kHistories; ++i) {
    const ShapeFigures f = ComputeShapeFigures(testing::FairHistory(rng, 700));
    for (std::size_t p = 0; p < marked.size(); ++p) marked[p] += f.chance[p] <= kShapePanelMark ? 1 : 0;
    alarms += f.Unusual() ? 1 : 0;
  }
  for (std::size_t p = 0; p < marked.size(); ++p)
    EXPECT_LE(static_cast<double>(marked[p]) / kHistories, 0.01 + 2 * std::sqrt(0.01 * 0.99 / kHistories))
        << ShapePanelName(static_cast<ShapePanel>(p));
  EXPECT_LT(static_cast<double>(alarms) / kHistories, 0.05);
  EXPECT_GT(alarms, 0);
}

}  // namespace
}  // namespace tw
