// The ticket figures: hand-worked small histories, the expected counts against a count of
// every possible draw, the binomial tails against a sum worked out apart, and the verdict's
// false alarms on simulated fair histories.
#include "chance/ticket_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "fair_draws.h"

namespace tw {
namespace {

DrawRecord Draw(std::array<int, 7> v) {
  DrawRecord r;
  for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(j - 1)]);
  return r;
}

Ticket T(std::array<int, 6> v) {
  const std::optional<Ticket> t = MakeTicket(v);
  EXPECT_TRUE(t.has_value());
  return t.value_or(Ticket{});
}

int Count(const TicketFigures& f, MatchLevel l) { return f.At(l).draws; }

TEST(TicketFigures, MakeTicketTakesSixDistinctNumbersInAnyOrder) {
  EXPECT_EQ(MakeTicket(std::array{44, 3, 17, 25, 11, 38}), (Ticket{3, 11, 17, 25, 38, 44}));
  EXPECT_FALSE(MakeTicket(std::array{1, 2, 3, 4, 5}).has_value());
  EXPECT_FALSE(MakeTicket(std::array{1, 2, 3, 4, 5, 6, 7}).has_value());
  EXPECT_FALSE(MakeTicket(std::array{1, 2, 3, 4, 5, 5}).has_value());
  EXPECT_FALSE(MakeTicket(std::array{0, 2, 3, 4, 5, 6}).has_value());
  EXPECT_FALSE(MakeTicket(std::array{1, 2, 3, 4, 5, 50}).has_value());
  EXPECT_TRUE(MakeTicket(std::array{1, 2, 3, 4, 5, 49}).has_value());
}

// Twelve draws worked by hand for the ticket 1 2 3 4 5 6 (oldest first, index 0..11).
std::vector<DrawRecord> HandHistory() {
  return {
      Draw({1, 2, 3, 4, 5, 6, 7}),         // 0: six
      Draw({1, 2, 3, 4, 5, 40, 6}),        // 1: five and the sixth is the bonus
      Draw({1, 2, 3, 4, 5, 40, 41}),       // 2: five
      Draw({1, 2, 3, 4, 30, 40, 5}),       // 3: four (a bonus on the ticket does not make it more)
      Draw({2, 4, 6, 20, 30, 40, 1}),      // 4: three
      Draw({10, 20, 30, 40, 45, 49, 1}),   // 5: none, bonus on the ticket
      Draw({1, 2, 20, 30, 40, 49, 3}),     // 6: two
      Draw({3, 4, 5, 20, 30, 40, 9}),      // 7: three, later than 4
      Draw({6, 11, 12, 13, 14, 15, 16}),   // 8: one
      Draw({11, 12, 13, 14, 15, 16, 17}),  // 9: none
      Draw({5, 6, 12, 13, 14, 15, 16}),    // 10: two
      Draw({1, 2, 3, 4, 5, 41, 42}),       // 11: five, later than 2
  };
}

TEST(TicketFigures, HandWorkedHistoryWithTheTicketAmongTheDraws) {
  const std::vector<DrawRecord> h = HandHistory();
  const TicketFigures f = ComputeTicketFigures(h, TimePeriod::SinceDayOne, T({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(f.draws, 12);
  struct Row {
    MatchLevel level;
    int draws;
    int latest;
  };
  for (const Row& r : {Row{MatchLevel::Six, 1, 0}, Row{MatchLevel::FivePlusBonus, 1, 1}, Row{MatchLevel::Five, 2, 11},
                       Row{MatchLevel::Four, 1, 3}, Row{MatchLevel::Three, 2, 7}, Row{MatchLevel::Two, 2, -1},
                       Row{MatchLevel::One, 1, -1}, Row{MatchLevel::None, 2, -1}}) {
    SCOPED_TRACE(LevelName(r.level));
    EXPECT_EQ(Count(f, r.level), r.draws);
    EXPECT_EQ(f.At(r.level).latest, r.latest);
  }
  EXPECT_EQ(f.threeOrMore, 7);
  // Seven draws of twelve with three or more, where a fair draw gives 0.22: far beyond chance.
  EXPECT_EQ(f.verdict, TicketVerdict::Better);
  EXPECT_LT(f.upperTail, 1e-8);

  // The best five: the six, the five with the bonus, the two fives (latest first), the four.
  ASSERT_EQ(f.best.size(), 5u);
  EXPECT_EQ(f.best[0], (BestDraw{0, MatchLevel::Six, {1, 2, 3, 4, 5, 6}, 0}));
  EXPECT_EQ(f.best[1], (BestDraw{1, MatchLevel::FivePlusBonus, {1, 2, 3, 4, 5}, 6}));
  EXPECT_EQ(f.best[2], (BestDraw{11, MatchLevel::Five, {1, 2, 3, 4, 5}, 0}));
  EXPECT_EQ(f.best[3], (BestDraw{2, MatchLevel::Five, {1, 2, 3, 4, 5}, 0}));
  EXPECT_EQ(f.best[4], (BestDraw{3, MatchLevel::Four, {1, 2, 3, 4}, 0}));
}

TEST(TicketFigures, ATicketThatNeverMatchesMoreThanTwo) {
  const std::vector<DrawRecord> h = HandHistory();
  // By hand: draw 5 holds 10 and 49, draw 6 holds 49, draw 11 holds 41; the 7 of draw 0
  // and the 41 of draw 2 are bonus numbers, which count for nothing here.
  const TicketFigures g = ComputeTicketFigures(h, TimePeriod::SinceDayOne, T({7, 8, 9, 10, 41, 49}));
  EXPECT_EQ(Count(g, MatchLevel::Two), 1);
  EXPECT_EQ(Count(g, MatchLevel::One), 2);
  EXPECT_EQ(Count(g, MatchLevel::None), 9);
  EXPECT_EQ(g.threeOrMore, 0);
  for (MatchLevel l : kAllMatchLevels)
    if (IsThreeOrMore(l)) {
      EXPECT_EQ(g.At(l).latest, -1) << LevelName(l);
    }
  // Nothing unusual: no draw of three or more in twelve happens 80 times in 100.
  EXPECT_EQ(g.verdict, TicketVerdict::AsWellAsAny);
  EXPECT_NEAR(g.lowerTail, std::pow(1 - ThreeOrMoreChance(), 12), 1e-12);
  EXPECT_EQ(g.upperTail, 1.0);
  // The best draws are the two and the ones, latest first; the draws with none are left out.
  ASSERT_EQ(g.best.size(), 3u);
  EXPECT_EQ(g.best[0], (BestDraw{5, MatchLevel::Two, {10, 49}, 0}));
  EXPECT_EQ(g.best[1], (BestDraw{11, MatchLevel::One, {41}, 0}));
  EXPECT_EQ(g.best[2], (BestDraw{6, MatchLevel::One, {49}, 0}));
}

TEST(TicketFigures, FivePlusBonusNeedsTheTicketsSixthAsTheBonus) {
  struct Case {
    DrawRecord draw;
    MatchLevel level;
  };
  const Ticket t = T({8, 15, 22, 29, 36, 43});
  for (const Case& c :
       {Case{Draw({8, 15, 22, 29, 36, 1, 43}), MatchLevel::FivePlusBonus},
        Case{Draw({1, 8, 15, 22, 29, 43, 36}), MatchLevel::FivePlusBonus},
        Case{Draw({8, 15, 22, 29, 36, 1, 2}), MatchLevel::Five},
        Case{Draw({8, 15, 22, 29, 36, 43, 1}), MatchLevel::Six},
        Case{Draw({8, 15, 22, 29, 1, 2, 36}), MatchLevel::Four}, Case{Draw({1, 2, 3, 4, 5, 6, 8}), MatchLevel::None}}) {
    SCOPED_TRACE(::testing::PrintToString(c.draw.bytes));
    EXPECT_EQ(LevelOf(c.draw, t), c.level);
  }
}

TEST(TicketFigures, ThePeriodTakesTheLatestDrawsAndDatesByTheWholeHistory) {
  // 208 draws that match nothing, then the hand-worked twelve: the latest 12 (period 5)
  // are those twelve, with their indices in the whole history.
  std::vector<DrawRecord> h(196, Draw({10, 11, 12, 13, 14, 15, 16}));
  for (const DrawRecord& d : HandHistory()) h.push_back(d);
  const Ticket t = T({1, 2, 3, 4, 5, 6});
  const TicketFigures twelve = ComputeTicketFigures(h, TimePeriod::PastSixWeeks, t);
  EXPECT_EQ(twelve.draws, 12);
  EXPECT_EQ(twelve.At(MatchLevel::Six).latest, 196);
  EXPECT_EQ(twelve.At(MatchLevel::Five).latest, 207);
  EXPECT_EQ(twelve.threeOrMore, 7);
  const TicketFigures past26 = ComputeTicketFigures(h, TimePeriod::PastThreeMonths, t);
  EXPECT_EQ(past26.draws, 26);
  EXPECT_EQ(Count(past26, MatchLevel::None), 16);
  const TicketFigures every = ComputeTicketFigures(h, TimePeriod::SinceDayOne, t);
  EXPECT_EQ(every.draws, 208);
  EXPECT_EQ(Count(every, MatchLevel::None), 198);
  EXPECT_EQ(every.best, twelve.best);
}

// The level of every one of the C(49, 6) draws of six for the ticket 1..6, by how many of
// its numbers are 6 or below, and the bonus: for a five, one of the 43 numbers left.
std::array<std::int64_t, kMatchLevels> WaysByEveryDraw() {
  std::array<std::int64_t, kMatchLevels> ways{};
  int n[6];
  for (n[0] = 1; n[0] <= 44; ++n[0])
    for (n[1] = n[0] + 1; n[1] <= 45; ++n[1])
      for (n[2] = n[1] + 1; n[2] <= 46; ++n[2])
        for (n[3] = n[2] + 1; n[3] <= 47; ++n[3])
          for (n[4] = n[3] + 1; n[4] <= 48; ++n[4])
            for (n[5] = n[4] + 1; n[5] <= 49; ++n[5]) {
              int m = 0;
              for (int v : n) m += v <= 6 ? 1 : 0;
              if (m == 5) {
                // The bonus is the ticket's missing number in 1 of the 43 left.
                ways[static_cast<std::size_t>(LevelIndex(MatchLevel::FivePlusBonus))] += 1;
                ways[static_cast<std::size_t>(LevelIndex(MatchLevel::Five))] += 42;
              } else {
                const MatchLevel byCount[] = {MatchLevel::None, MatchLevel::One,  MatchLevel::Two, MatchLevel::Three,
                                              MatchLevel::Four, MatchLevel::Five, MatchLevel::Six};
                ways[static_cast<std::size_t>(LevelIndex(byCount[m]))] += 43;
              }
            }
  return ways;
}

TEST(TicketFigures, ExpectedCountsAreTheShareOfEveryPossibleDraw) {
  const std::array<std::int64_t, kMatchLevels> ways = WaysByEveryDraw();  // out of C(49,6)·43
  std::int64_t total = 0;
  for (std::int64_t w : ways) total += w;
  ASSERT_EQ(total, std::int64_t{13983816} * 43);
  for (MatchLevel l : kAllMatchLevels) {
    SCOPED_TRACE(LevelName(l));
    EXPECT_EQ(LevelWays(l) * 43, ways[static_cast<std::size_t>(LevelIndex(l))]);
  }
  // The figures for 513 draws, to four places.
  const TicketFigures f = ComputeTicketFigures(std::vector<DrawRecord>(513, Draw({1, 2, 3, 4, 5, 6, 7})),
                                               TimePeriod::SinceDayOne, T({11, 12, 13, 14, 15, 16}));
  const std::vector<std::string> lines = TicketReportLines(f);
  const std::vector<std::string> want = {"draws 513",
                                         "match 6 0 0.0000",
                                         "match 5+bonus 0 0.0002",
                                         "match 5 0 0.0092",
                                         "match 4 0 0.4969",
                                         "match 3 0 9.0547",
                                         "match 2 0 67.9099",
                                         "match 1 0 211.8790",
                                         "match 0 513 223.6500",
                                         "three-or-more 0 9.5611 1.0000"};
  ASSERT_GE(lines.size(), want.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(want.size())), want);
  // No draw with three or more in 513: (1 − 260,624/13,983,816)^513, far below 2.5 in 100.
  const double none = std::pow(1 - 260624.0 / 13983816.0, 513);
  char worse[64];
  std::snprintf(worse, sizeof worse, "verdict worse %#.3g", none);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + static_cast<long>(want.size()), lines.end()),
            (std::vector<std::string>{"lower-tail 0.0001", worse}));
}

// Σ C(N, k) p^k (1 − p)^(N − k) over the tail, each term by the ratio of the one before,
// in long double: worked apart from Boost.
long double TailBySum(int from, int to, int n, long double p) {
  long double term = std::pow(1 - p, static_cast<long double>(n));  // k = 0
  long double sum = 0;
  for (int k = 0; k <= n; ++k) {
    if (k >= from && k <= to) sum += term;
    term *= static_cast<long double>(n - k) / (k + 1) * p / (1 - p);
  }
  return sum;
}

TEST(TicketFigures, BinomialTailsAgainstADirectSum) {
  const long double p = 260624.0L / 13983816.0L;
  EXPECT_NEAR(ThreeOrMoreChance(), static_cast<double>(p), 1e-15);
  for (int n : {12, 52, 513, 3828, 32767}) {
    for (int k : {0, 1, 2, 5, 9, 10, 20, 60, 600}) {
      if (k > n) continue;
      SCOPED_TRACE(std::to_string(n) + " draws, " + std::to_string(k));
      const double up = static_cast<double>(TailBySum(k, n, n, p));
      const double low = static_cast<double>(TailBySum(0, k, n, p));
      EXPECT_NEAR(BinomialUpperTail(k, n, static_cast<double>(p)), up, 1e-12 + 1e-9 * up);
      EXPECT_NEAR(BinomialLowerTail(k, n, static_cast<double>(p)), low, 1e-12 + 1e-9 * low);
    }
  }
  // The example: nine of 513 draws, 0.6175 to four places.
  EXPECT_NEAR(BinomialUpperTail(9, 513, static_cast<double>(p)), 0.6175, 0.00005);
}

// A history of `draws` draws for the ticket 1..6 of which `hits` have three of its numbers
// (the latest ones) and the rest none.
std::vector<DrawRecord> HitsAmong(int hits, int draws) {
  std::vector<DrawRecord> h(static_cast<std::size_t>(draws - hits), Draw({10, 11, 12, 13, 14, 15, 16}));
  for (int i = 0; i < hits; ++i) h.push_back(Draw({1, 2, 3, 40, 41, 42, 43}));
  return h;
}

// The marks at both sides: where a count's tail crosses 2.5 in 100 between one length and
// the next, the verdict names the ticket on the side below the mark and not on the other.
// The crossing is found by the direct sum, apart from the program.
TEST(TicketFigures, BetterAndWorseMarksHoldAtBothSidesOfTwoAndAHalfInAHundred) {
  const long double p = 260624.0L / 13983816.0L;
  struct Case {
    int hits;
    bool upper;  // better: so many or more; worse: so few or fewer
  };
  for (const Case& c : {Case{0, false}, Case{1, false}, Case{3, false}, Case{1, true}, Case{2, true}, Case{4, true}}) {
    const auto tail = [&](int n) {
      return static_cast<double>(c.upper ? TailBySum(c.hits, n, n, p) : TailBySum(0, c.hits, n, p));
    };
    // The lower tail of a fixed count falls as the draws grow, the upper one rises.
    int named = std::max(c.hits, 1);
    while (c.upper ? tail(named + 1) < 0.025 : tail(named) >= 0.025) ++named;
    const int notNamed = c.upper ? named + 1 : named - 1;
    SCOPED_TRACE(::testing::Message() << c.hits << (c.upper ? " or more" : " or fewer") << ": named at " << named
                                      << " draws (" << tail(named) << "), not at " << notNamed << " (" << tail(notNamed)
                                      << ")");
    ASSERT_LT(tail(named), 0.025);
    ASSERT_GE(tail(notNamed), 0.025);
    const Ticket t = T({1, 2, 3, 4, 5, 6});
    const TicketFigures yes = ComputeTicketFigures(HitsAmong(c.hits, named), TimePeriod::SinceDayOne, t);
    const TicketFigures no = ComputeTicketFigures(HitsAmong(c.hits, notNamed), TimePeriod::SinceDayOne, t);
    EXPECT_EQ(yes.threeOrMore, c.hits);
    EXPECT_EQ(yes.verdict, c.upper ? TicketVerdict::Better : TicketVerdict::Worse);
    EXPECT_EQ(no.verdict, TicketVerdict::AsWellAsAny);
    if (!c.upper && c.hits == 0) {
      // No draw with three or more is the fewest any history shows: below this length
      // nothing can be called worse.
      EXPECT_EQ(FewestDrawsForWorse(), named);
      EXPECT_FALSE(yes.worseOutOfReach);
      EXPECT_TRUE(no.worseOutOfReach);
    }
  }
  // (1 − p)^196 = 0.02504 and (1 − p)^197 = 0.02457: the periods of 104 draws and fewer
  // cannot name a ticket worse, those of 208 and more can.
  EXPECT_EQ(FewestDrawsForWorse(), 197);
}

// On fair histories the verdict names a ticket better or worse than any at most 5 times in
// 100, each side at most 2.5, at a short and at a long period.
TEST(TicketFigures, VerdictFalseAlarmsOnFairHistories) {
  struct Case {
    int draws;
    int histories;
  };
  std::mt19937_64 rng(20261225);
  for (const Case& c : {Case{12, 20000}, Case{52, 10000}, Case{513, 4000}, Case{3828, 600}}) {
    SCOPED_TRACE(c.draws);
    int better = 0, worse = 0;
    for (int i = 0; i < c.histories; ++i) {
      const std::vector<DrawRecord> h = testing::FairHistory(rng, c.draws);
      // A different ticket each time: the player's choice is not the draw's business.
      const DrawRecord pick = testing::FairDraw(rng);
      const Ticket t = T({pick[1], pick[2], pick[3], pick[4], pick[5], pick[6]});
      const TicketVerdict v = ComputeTicketFigures(h, TimePeriod::SinceDayOne, t).verdict;
      better += v == TicketVerdict::Better;
      worse += v == TicketVerdict::Worse;
    }
    // Three standard errors of the sampling above the level.
    const auto limit = [&](double level) { return level + 3 * std::sqrt(level * (1 - level) / c.histories); };
    EXPECT_LE(static_cast<double>(better) / c.histories, limit(kTicketTailLevel));
    EXPECT_LE(static_cast<double>(worse) / c.histories, limit(kTicketTailLevel));
    EXPECT_LE(static_cast<double>(better + worse) / c.histories, limit(2 * kTicketTailLevel));
    // It does speak: a fair history past a dozen draws is named now and then.
    EXPECT_GT(better + worse, 0);
  }
}

}  // namespace
}  // namespace tw
