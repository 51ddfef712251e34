// The pair counts: a small history worked out by hand, the binomial tails against a
// pmf summed term by term, and fair histories by simulation: the bound on the most
// frequent pair and each pair's own chance call fair histories unusual no more often
// than they say.
#include "chance/pair_statistics.h"

#include <cmath>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "fair_draws.h"
#include "pair_reference.h"

namespace tw {
namespace {

DrawRecord Draw(std::array<int, 7> v) { return testing::DrawOf(v); }

// The second draw's bonus (3) is lower than its regular numbers, so counting it with
// them must not take the draw's order for the pair's.
std::vector<DrawRecord> ThreeDraws() {
  return {Draw({1, 2, 3, 4, 5, 6, 7}), Draw({1, 2, 10, 20, 30, 40, 3}), Draw({1, 2, 3, 11, 12, 13, 49})};
}

double TailAtLeast(int c, int n, double p) { return testing::BinomialAtLeast(c, n, p); }

TEST(PairFigures, ThreeDrawsWithoutTheBonus) {
  const PairFigures f = ComputePairFigures(ThreeDraws(), 6);
  EXPECT_EQ(f.draws, 3);
  EXPECT_EQ(f.perDraw, 6);
  EXPECT_EQ(f.Count(1, 2), 3);
  EXPECT_EQ(f.Count(3, 1), 2);  // either order
  EXPECT_EQ(f.Count(2, 3), 2);
  EXPECT_EQ(f.Count(3, 10), 0);  // only with the bonus
  EXPECT_EQ(f.Count(1, 7), 0);
  EXPECT_EQ(f.Count(5, 5), 0);
  int total = 0;
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 49; ++b) total += f.Count(a, b);
  EXPECT_EQ(total, 3 * 15);
  EXPECT_DOUBLE_EQ(f.expected, 3.0 * 30 / 2352);
  const std::vector<PairCount> top = {{1, 2, 3}, {1, 3, 2},  {2, 3, 2},  {1, 4, 1},  {1, 5, 1},
                                      {1, 6, 1}, {1, 10, 1}, {1, 11, 1}, {1, 12, 1}, {1, 13, 1}};
  EXPECT_EQ(f.top, top);
  // Top count 3 in three draws: every draw, p³; 1,176 of them.
  const double p = 30.0 / 2352;
  EXPECT_NEAR(f.mostChance, 1176 * p * p * p, 1e-12);
  EXPECT_TRUE(f.MostUnusual());
}

TEST(PairFigures, ThreeDrawsWithTheBonus) {
  const PairFigures f = ComputePairFigures(ThreeDraws(), 7);
  EXPECT_EQ(f.Count(1, 3), 3);
  EXPECT_EQ(f.Count(3, 10), 1);
  EXPECT_EQ(f.Count(13, 49), 1);
  int total = 0;
  for (int a = 1; a <= 49; ++a)
    for (int b = a + 1; b <= 49; ++b) total += f.Count(a, b);
  EXPECT_EQ(total, 3 * 21);
  EXPECT_DOUBLE_EQ(f.expected, 3.0 * 42 / 2352);
  const std::vector<PairCount> top = {{1, 2, 3}, {1, 3, 3}, {2, 3, 3},  {1, 4, 1},  {1, 5, 1},
                                      {1, 6, 1}, {1, 7, 1}, {1, 10, 1}, {1, 11, 1}, {1, 12, 1}};
  EXPECT_EQ(f.top, top);
  EXPECT_EQ(ComputePairFigures(ThreeDraws(), 7, 2).top, std::vector<PairCount>(top.begin(), top.begin() + 2));
  EXPECT_EQ(ComputePairFigures(ThreeDraws(), 7, 5000).top.size(), 1176u);
}

TEST(PairFigures, BoundIsCappedAtOneAndIsOneWithoutDraws) {
  // One draw: the top count 1 has chance p each, 1,176 p = 15 > 1.
  EXPECT_EQ(ComputePairFigures(std::vector<DrawRecord>{Draw({1, 2, 3, 4, 5, 6, 7})}, 6).mostChance, 1);
  const PairFigures none = ComputePairFigures({}, 7);
  EXPECT_EQ(none.mostChance, 1);
  EXPECT_EQ(none.expected, 0);
  EXPECT_EQ(none.top.size(), 10u);
  EXPECT_FALSE(none.MostUnusual());
}

TEST(PairChances, TailsMatchThePmfSummedTermByTerm) {
  struct Case {
    int count, draws, perDraw;
  };
  for (const Case& c : {Case{0, 12, 6}, Case{1, 12, 6}, Case{3, 52, 7}, Case{9, 513, 6}, Case{18, 513, 7},
                        Case{30, 2000, 7}, Case{40, 2000, 6}, Case{13, 2000, 6}}) {
    SCOPED_TRACE(::testing::Message() << c.count << " of " << c.draws << " k " << c.perDraw);
    const double p = c.perDraw * (c.perDraw - 1) / 2352.0;
    const double atLeast = TailAtLeast(c.count, c.draws, p);
    EXPECT_NEAR(PairChanceAtLeast(c.count, c.draws, c.perDraw), atLeast, 1e-12 + 1e-9 * atLeast);
    const double atMost = 1 - TailAtLeast(c.count + 1, c.draws, p);
    EXPECT_NEAR(PairChanceAtMost(c.count, c.draws, c.perDraw), atMost, 1e-12 + 1e-9 * atMost);
    // The own chance is the tail on the count's side of N·p.
    EXPECT_EQ(PairOwnChance(c.count, c.draws, c.perDraw), c.count >= c.draws * p
                                                              ? PairChanceAtLeast(c.count, c.draws, c.perDraw)
                                                              : PairChanceAtMost(c.count, c.draws, c.perDraw));
    EXPECT_NEAR(SomePairReachesBound(c.count, c.draws, c.perDraw), std::min(1.0, 1176 * atLeast), 1e-9);
  }
  EXPECT_EQ(PairChanceAtLeast(13, 12, 7), 0);
  EXPECT_EQ(PairChanceAtMost(12, 12, 7), 1);
  EXPECT_NEAR(PairCountSigma(2352, 7), std::sqrt(42.0 * (1 - 42.0 / 2352)), 1e-12);
}

// Fair histories at a short and a long period: the bound on the most frequent pair is
// at most 5 % in no more than 5 % of them, and a pair's own upper tail is at most 5 %
// for no more than 5 % of the pairs (both within two standard errors of the simulation).
TEST(PairSimulation, FalseAlarmsStayWithinFivePercent) {
  struct Case {
    int draws, histories;
  };
  std::mt19937_64 rng(4901176);
  for (const Case c : {Case{52, 1000}, Case{1000, 300}}) {
    for (int k : {6, 7}) {
      SCOPED_TRACE(::testing::Message() << c.draws << " draws, k " << k);
      // A pair's upper tail is at most 5 % from this count on; the tail falls as the count rises.
      int tail = 0;
      while (PairChanceAtLeast(tail, c.draws, k) > 0.05) ++tail;
      int alarms = 0;
      long highPairs = 0;
      for (int i = 0; i < c.histories; ++i) {
        const PairFigures f = ComputePairFigures(testing::FairHistory(rng, c.draws), k);
        alarms += f.MostUnusual() ? 1 : 0;
        for (int a = 1; a <= 49; ++a)
          for (int b = a + 1; b <= 49; ++b) highPairs += f.Count(a, b) >= tail ? 1 : 0;
      }
      const double rate = static_cast<double>(alarms) / c.histories;
      EXPECT_LE(rate, 0.05 + 2 * std::sqrt(0.05 * 0.95 / c.histories));
      // Pairs of one history depend on each other; the histories are many, so the mean holds.
      const double pairRate = static_cast<double>(highPairs) / (1176.0 * c.histories);
      EXPECT_LE(pairRate, 0.05 + 2 * std::sqrt(0.05 * 0.95 / c.histories));
      // Not idle either: some pairs of a fair history do lie in the tail.
      EXPECT_GT(pairRate, 0.005);
    }
  }
}

}  // namespace
}  // namespace tw
