// The pair counts: a small history worked out by hand, the binomial tails against a
// pmf summed term by term, and fair histories by simulation: the chance that some pair
// reaches the top count is the share of fair histories where one does, and it and each
// pair's own chance call fair histories unusual no more often than they say.
#include "chance/pair_statistics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <span>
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
  // Top count 3 in three draws: some pair in every draw. By inclusion and exclusion that
  // chance lies between S1 − S2 and S1: S1 sums p³ over the 1,176 pairs, S2 the chance of
  // both of two pairs in every draw over the pairs of pairs (49·C(48, 2) sharing a number,
  // the rest sharing none).
  const double p = 30.0 / 2352, p3 = 120.0 / (49 * 48 * 47), p4 = 360.0 / (49.0 * 48 * 47 * 46);
  const double s1 = 1176 * p * p * p, s2 = 55272 * p3 * p3 * p3 + (690900 - 55272) * p4 * p4 * p4;
  EXPECT_LE(f.mostChance, s1 + 0.0005);
  EXPECT_GE(f.mostChance, s1 - s2 - 0.0005);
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

// A record out of order, with a number twice or outside 1..49, counts each pair of the
// distinct numbers 1..49 it holds once; a bonus equal to a regular number adds nothing.
TEST(PairFigures, UnsoundRecordsCountEachPairTheyHoldOnce) {
  struct Case {
    std::array<int, 7> record;
    int perDraw;
    std::vector<std::pair<int, int>> pairs;  // every pair counted, once each
  };
  for (const Case& c : {Case{{5, 3, 3, 60, 0, 7, 9}, 6, {{3, 5}, {3, 7}, {5, 7}}},
                        Case{{5, 3, 3, 60, 0, 7, 9}, 7, {{3, 5}, {3, 7}, {5, 7}, {3, 9}, {5, 9}, {7, 9}}},
                        Case{{1, 2, 3, 4, 5, 6, 6},
                             7,
                             {{1, 2},
                              {1, 3},
                              {1, 4},
                              {1, 5},
                              {1, 6},
                              {2, 3},
                              {2, 4},
                              {2, 5},
                              {2, 6},
                              {3, 4},
                              {3, 5},
                              {3, 6},
                              {4, 5},
                              {4, 6},
                              {5, 6}}},
                        Case{{1, 2, 3, 4, 5, 6, 50},
                             7,
                             {{1, 2},
                              {1, 3},
                              {1, 4},
                              {1, 5},
                              {1, 6},
                              {2, 3},
                              {2, 4},
                              {2, 5},
                              {2, 6},
                              {3, 4},
                              {3, 5},
                              {3, 6},
                              {4, 5},
                              {4, 6},
                              {5, 6}}}}) {
    SCOPED_TRACE(::testing::Message() << c.record[0] << " " << c.record[1] << " … bonus " << c.record[6] << ", k "
                                      << c.perDraw);
    const PairFigures f = ComputePairFigures(std::vector<DrawRecord>{Draw(c.record)}, c.perDraw);
    int total = 0;
    for (int a = 1; a <= 49; ++a)
      for (int b = a + 1; b <= 49; ++b) total += f.Count(a, b);
    EXPECT_EQ(total, static_cast<int>(c.pairs.size()));
    for (const auto& [a, b] : c.pairs) EXPECT_EQ(f.Count(a, b), 1) << a << " " << b;
  }
}

TEST(PairFigures, TopCountOfOneIsCertainAndNoDrawsHaveChanceOne) {
  // Every draw holds pairs, so some pair reaches 1 whenever there is a draw.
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
  }
  EXPECT_EQ(PairChanceAtLeast(13, 12, 7), 0);
  EXPECT_EQ(PairChanceAtMost(12, 12, 7), 1);
  EXPECT_NEAR(PairCountSigma(2352, 7), std::sqrt(42.0 * (1 - 42.0 / 2352)), 1e-12);
}

// A side is named only where its tail is the smaller and the count is not a likeliest one;
// the likeliest counts are worked out from (N + 1)·p by hand.
TEST(PairChances, OwnChanceNamesASideOnlyWhereItMeansSomething) {
  struct Case {
    int count, draws, perDraw;
    PairSide side;
  };
  for (const Case& c : {
           Case{0, 12, 7, PairSide::Usual},   // 13/56: 0 is the likeliest, though its lower tail is the smaller
           Case{1, 12, 7, PairSide::High},    // P(X ≥ 1) = 0.19 against P(X ≤ 1) = 0.98
           Case{0, 55, 7, PairSide::Usual},   // 56/56 = 1: 0 and 1 both likeliest
           Case{1, 55, 7, PairSide::Usual},   //
           Case{2, 55, 7, PairSide::High},    //
           Case{9, 513, 7, PairSide::Usual},  // 514/56 = 9.18, the expected count 9.16
           Case{8, 513, 7, PairSide::Low},    //
           Case{10, 513, 7, PairSide::High},  //
           Case{4, 391, 6, PairSide::Usual},  // 392·30/2352 = 5: 4 and 5 both likeliest
           Case{5, 391, 6, PairSide::Usual},  //
           Case{3, 391, 6, PairSide::Low},    //
           Case{6, 391, 6, PairSide::High},   //
           Case{0, 0, 7, PairSide::Usual},    // no draws
           Case{0, 513, 6, PairSide::Low},    //
       }) {
    SCOPED_TRACE(::testing::Message() << c.count << " of " << c.draws << " k " << c.perDraw);
    const double p = c.perDraw * (c.perDraw - 1) / 2352.0;
    const PairOwnChance own = OwnChanceOfPair(c.count, c.draws, c.perDraw);
    EXPECT_EQ(own.side, c.side);
    if (c.side == PairSide::High) {
      EXPECT_NEAR(own.chance, TailAtLeast(c.count, c.draws, p), 1e-12);
    }
    if (c.side == PairSide::Low) {
      EXPECT_NEAR(own.chance, 1 - TailAtLeast(c.count + 1, c.draws, p), 1e-12);
    }
    EXPECT_EQ(IsLikeliestPairCount(c.count, c.draws, c.perDraw), c.side == PairSide::Usual);
  }
}

// The counts where a pair's tail first falls below a share, against the reference tails
// counted through one by one.
TEST(PairChances, RareCountsStartWhereTheTailFirstFallsBelowTheShare) {
  struct Case {
    int draws, perDraw;
    double share;
  };
  for (const Case& c :
       {Case{1, 7, 1.0 / 40}, Case{12, 7, 1.0 / 40}, Case{12, 6, 1.0 / 6}, Case{52, 7, 1.0 / 6}, Case{208, 6, 1.0 / 40},
        Case{513, 7, 1.0 / 40}, Case{3828, 6, 1.0 / 6}, Case{32767, 7, 1.0 / 40}, Case{0, 7, 1.0 / 6}}) {
    SCOPED_TRACE(::testing::Message() << c.draws << " draws, k " << c.perDraw << ", share " << c.share);
    const double p = c.perDraw * (c.perDraw - 1) / 2352.0;
    int from = 0;
    while (from <= c.draws && TailAtLeast(from, c.draws, p) >= c.share) ++from;
    int upTo = -1;
    while (upTo + 1 <= c.draws && 1 - TailAtLeast(upTo + 2, c.draws, p) < c.share) ++upTo;
    EXPECT_EQ(PairCountRareFrom(c.share, c.draws, c.perDraw), from);
    EXPECT_EQ(PairCountRareUpTo(c.share, c.draws, c.perDraw), upTo);
  }
}

// The chance that some pair reaches a count is the share of fair histories whose top count
// reaches it: against a seeded simulation at short and long periods, every count, both
// modes. The screen's mark, 1 in 20, then calls no more than 1 fair history in 20 unusual.
// (tools/pair_maximum_table checks it against 20,000 histories a length.)
TEST(PairSimulation, TopCountChanceIsTheShareOfFairHistoriesReachingIt) {
  struct Run {
    int histories;
    std::vector<int> lengths;  // each history's first draws of each length
  };
  std::mt19937_64 rng(11761176);
  for (const Run& run : {Run{3000, {26, 52, 208, 513}}, Run{150, {3828, 32767}}}) {
    std::map<std::pair<int, int>, std::vector<int>> tops;  // (length, k) → each history's top count
    for (int h = 0; h < run.histories; ++h) {
      const std::vector<DrawRecord> history = testing::FairHistory(rng, run.lengths.back());
      for (const int n : run.lengths)
        for (const int k : {6, 7})
          tops[{n, k}].push_back(
              ComputePairFigures(std::span<const DrawRecord>(history).first(static_cast<std::size_t>(n)), k, 1)
                  .top[0]
                  .count);
    }
    for (const auto& [key, top] : tops) {
      SCOPED_TRACE(::testing::Message() << key.first << " draws, k " << key.second);
      for (int m = *std::min_element(top.begin(), top.end()) - 1; m <= *std::max_element(top.begin(), top.end()) + 1;
           ++m) {
        const double share =
            static_cast<double>(std::count_if(top.begin(), top.end(), [m](int t) { return t >= m; })) / top.size();
        // The simulation's spread were the figure right.
        const double chance = PairMaximumChance(m, key.first, key.second);
        const double se = std::sqrt(chance * (1 - chance) / top.size());
        EXPECT_NEAR(chance, share, 0.01 + 3 * se) << "top count " << m;
      }
    }
  }
}

// The chance that some pair reaches a count falls as the count rises and rises with the
// history's length, between the table's lengths and counts as on them: a fault in reading the
// table between its rows shows here first. From 1 to 32,767 draws, both modes.
TEST(PairMaximumChance, FallsWithTheCountAndRisesWithTheLength) {
  for (const int k : {6, 7}) {
    std::vector<int> lengths;
    for (int n = 1; n <= 32767; n += n < 200 ? 1 : n / 97) lengths.push_back(n);
    lengths.push_back(32767);
    std::vector<double> before;  // at the length before, by count
    for (const int n : lengths) {
      const double e = n * k * (k - 1) / 2352.0;
      const int top = static_cast<int>(e + 12 * std::sqrt(e) + 12);
      std::vector<double> now;
      for (int m = 0; m <= top; ++m) now.push_back(PairMaximumChance(m, n, k));
      for (int m = 1; m <= top; ++m) {
        ASSERT_LE(now[static_cast<std::size_t>(m)], now[static_cast<std::size_t>(m - 1)])
            << n << " draws, k " << k << ", count " << m;
        ASSERT_GE(now[static_cast<std::size_t>(m)], 0);
        if (static_cast<std::size_t>(m) < before.size()) {
          ASSERT_GE(now[static_cast<std::size_t>(m)], before[static_cast<std::size_t>(m)] - 1e-12)
              << n << " draws, k " << k << ", count " << m;
        }
      }
      EXPECT_EQ(now[1], 1);
      before = now;
    }
  }
}

// Fair histories at a short and a long period: the chance that some pair reaches the top
// count is at most 5 % in no more than 5 % of them, and a pair's own upper tail is at most 5 %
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
