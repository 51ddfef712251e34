// The randomness figures: exact values on small constructed histories, the band and the
// count's chance against computations by trial, the corrected chi-square and the absence
// chance against independent exact computations, and the verdict and the band on
// simulated fair histories of every period's length.
#include "chance/randomness_statistics.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <span>
#include <vector>

#include <boost/math/distributions/binomial.hpp>
#include <gtest/gtest.h>

#include "fair_draws.h"
#include "randomness_reference.h"

namespace tw {
namespace {

using testing::AbsenceByCoverage;
using testing::EvenChiSquareTail;

DrawRecord Draw(std::array<int, 7> v) {
  DrawRecord r;
  for (int j = 1; j <= 7; ++j) r[j] = static_cast<std::uint8_t>(v[static_cast<std::size_t>(j - 1)]);
  return r;
}

// Kolmogorov–Smirnov distance of a sample from the uniform distribution on [0, 1].
double UniformDistance(std::vector<double> p) {
  std::sort(p.begin(), p.end());
  const double n = static_cast<double>(p.size());
  double d = 0;
  for (std::size_t i = 0; i < p.size(); ++i) d = std::max({d, (i + 1) / n - p[i], p[i] - i / n});
  return d;
}

TEST(RandomnessFigures, ExpectedCount) {
  EXPECT_DOUBLE_EQ(ExpectedCount(49, 7), 7);
  EXPECT_DOUBLE_EQ(ExpectedCount(513, 6), 513 * 6 / 49.0);
  EXPECT_DOUBLE_EQ(ExpectedCount(32767, 7), 32767 / 7.0);
}

// The band against trying every run of counts of the draw-by-draw chances.
TEST(CountBand, IsTheNarrowestRunHoldingAllFortyNineCountsFiftyNineTimesInSixty) {
  for (int k : {6, 7})
    for (int n : {1, 5, 12, 13, 26, 52, 100, 104, 208, 513, 777}) {
      SCOPED_TRACE(::testing::Message() << "k " << k << " N " << n);
      const testing::BandByTrial want = testing::NarrowestBand(testing::CountChancesByDraws(n, k));
      const CountBand band = ExactCountBand(n, k);
      EXPECT_EQ(band.low, want.low);
      EXPECT_EQ(band.high, want.high);
      EXPECT_GE(band.coverage, 1 - 1 / 60.0);
    }
  // At 12 draws with the bonus one number's count reaches 7 or more with chance 0.000495
  // and 8 or more with 0.0000500 (by hand from the binomial terms): some of 49 counts so
  // high, 1 − (1 − that)^49, is 0.0240 for 7 and 0.00245 for 8, so the band ends at 7.
  EXPECT_EQ(ExactCountBand(12, 7).low, 0);
  EXPECT_EQ(ExactCountBand(12, 7).high, 7);
}

// At every length a history can have, both modes: the 49 counts inside with at least
// 1 − 1/60 (taken as independent, by Boost's binomial tails), neither end could come one
// count closer without falling below it, and a count lies outside the band exactly when
// its chance is below the verdict's mark, so a red bar and an unusual count go together.
TEST(CountBand, AtEveryLengthHoldsAllButOneInSixtyAndEndsWhereTheChanceFallsBelowTheMark) {
  auto all49 = [](int n, int k, int low, int high) {
    const boost::math::binomial_distribution<double> d(n, k / 49.0);
    const double below = low > 0 ? boost::math::cdf(d, low - 1) : 0;
    const double above = high < n ? boost::math::cdf(boost::math::complement(d, high)) : 0;
    return std::pow(1 - below - above, 49);
  };
  const double coverage = 1 - 1 / 60.0;
  int failures = 0;
  for (int k : {6, 7})
    for (int n = 12; n <= 32767 && failures < 5; ++n) {
      const CountBand b = ExactCountBand(n, k);
      const double inside = all49(n, k, b.low, b.high);
      const bool ok = inside >= coverage && std::abs(inside - b.coverage) < 1e-9 &&
                      (b.low == b.high ||
                       (all49(n, k, b.low + 1, b.high) < coverage && all49(n, k, b.low, b.high - 1) < coverage)) &&
                      CountChance(b.low, n, k) >= testing::kMark && CountChance(b.high, n, k) >= testing::kMark &&
                      (b.low == 0 || CountChance(b.low - 1, n, k) < testing::kMark) &&
                      CountChance(b.high + 1, n, k) < testing::kMark;
      if (!ok) {
        ++failures;
        ADD_FAILURE() << "k " << k << " N " << n << ": band " << b.low << " to " << b.high << " holds " << inside;
      }
    }
}

TEST(CountChance, EqualsTheChanceWorkedOutByTrial) {
  struct Case {
    int n, k;
    std::vector<int> counts;
  };
  for (const Case& c :
       {Case{12, 7, {0, 1, 2, 4, 6, 7, 8, 12}}, Case{12, 6, {0, 3, 5, 6, 9}}, Case{52, 6, {0, 1, 3, 6, 10, 15, 16, 20}},
        Case{208, 7, {10, 14, 15, 30, 47, 48, 60}}, Case{513, 6, {30, 39, 40, 62, 63, 88, 89, 100}}}) {
    const std::vector<long double> chances = testing::CountChancesByDraws(c.n, c.k);
    for (int count : c.counts) {
      SCOPED_TRACE(::testing::Message() << "k " << c.k << " N " << c.n << " count " << count);
      const double want = testing::CountChanceByTrial(chances, count);
      EXPECT_NEAR(CountChance(count, c.n, c.k), want, 1e-9 + 1e-7 * want);
    }
  }
  // The likeliest count is nothing out of the way; a count of every draw is beyond anything.
  EXPECT_EQ(CountChance(73, 513, 7), 1);
  EXPECT_LT(CountChance(32767, 32767, 7), 1e-300);
  EXPECT_GE(CountChance(32767, 32767, 7), 0);
}

TEST(RandomnessFigures, UpperTailOfChiSquareMatchesItsClosedForm) {
  for (double x : {0.5, 16.0, 40.0, 47.0, 48.0, 65.17, 100.0, 288.0}) {
    SCOPED_TRACE(x);
    const double expected = EvenChiSquareTail(x, 48);
    EXPECT_NEAR(ChiSquareUpperTail(x, 48), expected, 1e-12 + 1e-9 * expected);
  }
  EXPECT_EQ(ChiSquareUpperTail(0, 48), 1);
  EXPECT_NEAR(ChiSquareUpperTail(65.1708, 48), 0.05, 1e-5);  // the table's 5 % point
}

// Seven draws that together hold each number once: draw i has 7i+1 .. 7i+6 and the bonus 7i+7.
std::vector<DrawRecord> EachNumberOnce() {
  std::vector<DrawRecord> h;
  for (int i = 0; i < 7; ++i)
    h.push_back(Draw({7 * i + 1, 7 * i + 2, 7 * i + 3, 7 * i + 4, 7 * i + 5, 7 * i + 6, 7 * i + 7}));
  return h;
}

// 48 draws, number 1 in every one with five more regular numbers and a bonus that walk
// through 2..49 six at a time: group g = i mod 8 is 6g+2 .. 6g+6 and the bonus 6g+7.
std::vector<DrawRecord> OneInEveryDraw() {
  std::vector<DrawRecord> h;
  for (int i = 0; i < 48; ++i) {
    const int b = 6 * (i % 8) + 2;
    h.push_back(Draw({1, b, b + 1, b + 2, b + 3, b + 4, b + 5}));
  }
  return h;
}

struct ConstructedCase {
  const char* name;
  std::vector<DrawRecord> (*history)();
  int perDraw;
  int draws;
  double chiSquare;  // worked out by hand from the counts
  std::vector<int> outside;
  std::vector<int> absentNumbers;
  int absentDraws;
};

void PrintTo(const ConstructedCase& c, std::ostream* os) { *os << c.name; }

class RandomnessConstructed : public ::testing::TestWithParam<ConstructedCase> {};

TEST_P(RandomnessConstructed, FiguresWorkedOutByHand) {
  const ConstructedCase& c = GetParam();
  const std::vector<DrawRecord> h = c.history();
  const RandomnessFigures f = ComputeRandomnessFigures(h, c.perDraw);
  EXPECT_EQ(f.draws, c.draws);
  EXPECT_EQ(f.perDraw, c.perDraw);
  int total = 0;
  for (int n = 1; n <= 49; ++n) total += f.counts[static_cast<std::size_t>(n)];
  EXPECT_EQ(total, c.draws * c.perDraw);
  EXPECT_NEAR(f.chiSquare, c.chiSquare, 1e-9);
  EXPECT_NEAR(f.pValue, EvenChiSquareTail(c.chiSquare, 48), 1e-12);
  EXPECT_EQ(f.outside, c.outside);
  EXPECT_EQ(f.absentNumbers, c.absentNumbers);
  EXPECT_EQ(f.absentDraws, c.absentDraws);
  EXPECT_NEAR(f.absenceChance, AbsenceByCoverage(c.absentDraws, c.perDraw), 1e-12);
  const testing::BandByTrial band = testing::NarrowestBand(testing::CountChancesByDraws(c.draws, c.perDraw));
  EXPECT_EQ(f.band.low, band.low);
  EXPECT_EQ(f.band.high, band.high);
}

INSTANTIATE_TEST_SUITE_P(
    SmallHistories, RandomnessConstructed,
    ::testing::Values(
        // Every count 1 = E: no spread. Numbers 1..7 were last drawn 6 draws ago.
        ConstructedCase{"each_once_with_bonus", EachNumberOnce, 7, 7, 0.0, {}, {1, 2, 3, 4, 5, 6, 7}, 6},
        // Without the bonus, 7, 14, .., 49 count 0 and the rest 1; E = 6/7:
        // (42·(1/7)² + 7·(6/7)²) / (6/7) = 7, times 48/43.
        ConstructedCase{
            "each_once_without_bonus", EachNumberOnce, 6, 7, 7.0 * 48 / 43, {}, {7, 14, 21, 28, 35, 42, 49}, 7},
        // Number 1: 48, the others 6; E = 48/7: ((288/7)² + 48·(6/7)²) / (48/7) = 252, times 48/42.
        // Group 0 (2..7) was last drawn 7 draws ago, the later groups since.
        ConstructedCase{
            "one_in_every_draw_with_bonus", OneInEveryDraw, 7, 48, 252.0 * 48 / 42, {1}, {2, 3, 4, 5, 6, 7}, 7},
        // Number 1: 48, forty numbers 6, the eight bonuses 0; E = 288/49:
        // ((2064/49)² + 40·(6/49)² + 8·(288/49)²) / (288/49) = 349, times 48/43.
        ConstructedCase{"one_in_every_draw_without_bonus",
                        OneInEveryDraw,
                        6,
                        48,
                        349.0 * 48 / 43,
                        {1},
                        {7, 13, 19, 25, 31, 37, 43, 49},
                        48}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(RandomnessFigures, ConstructedHistoriesNamedByTheirVerdict) {
  const RandomnessFigures even = ComputeRandomnessFigures(EachNumberOnce(), 7);
  EXPECT_FALSE(even.Unusual());
  EXPECT_EQ(even.verdictFigure, RandomnessFigure::None);
  EXPECT_EQ(even.verdictChance, 1);
  // Number 1 in all 48 draws: its count is the least likely thing here by far.
  const RandomnessFigures lopsided = ComputeRandomnessFigures(OneInEveryDraw(), 7);
  EXPECT_TRUE(lopsided.SpreadUnusual());
  EXPECT_LT(lopsided.pValue, 1e-20);
  EXPECT_EQ(lopsided.extremeNumbers, std::vector<int>{1});
  EXPECT_EQ(lopsided.verdictFigure, RandomnessFigure::Counts);
  EXPECT_EQ(lopsided.verdictChance, lopsided.countsChance);
  EXPECT_LT(lopsided.countsChance, 1e-30);
  EXPECT_TRUE(lopsided.Unusual());
  // Seven draws cannot show an absence that means anything.
  EXPECT_TRUE(even.absenceTooShort);
}

// Which view lengths can show an unusual absence at all: those where a number absent from
// every draw has a chance below the mark.
TEST(AbsenceChance, TooShortExactlyWhereEvenTheWholePeriodsAbsenceIsLikely) {
  for (int k : {6, 7})
    for (int n : {12, 26, 51, 52, 53, 60, 104}) {
      SCOPED_TRACE(::testing::Message() << "k " << k << " N " << n);
      const std::vector<DrawRecord> h(static_cast<std::size_t>(n), Draw({1, 2, 3, 4, 5, 6, 7}));
      EXPECT_EQ(ComputeRandomnessFigures(h, k).absenceTooShort, AbsenceByCoverage(n, k) >= 0.05 / 3);
    }
  // 52 draws with the bonus just reach the mark; without it they do not.
  EXPECT_LT(AbsenceByCoverage(52, 7), 0.05 / 3);
  EXPECT_GE(AbsenceByCoverage(52, 6), 0.05 / 3);
}

TEST(AbsenceChance, CertainWhenTheDrawsCannotCoverEveryNumber) {
  // 6 draws of 7 or 7 draws of 6 hold at most 42 numbers: some number is always absent.
  EXPECT_NEAR(AbsenceChance(6, 7), 1, 1e-12);
  EXPECT_NEAR(AbsenceChance(7, 6), 1, 1e-12);
  EXPECT_NEAR(AbsenceChance(1, 7), 1, 1e-12);
  EXPECT_EQ(AbsenceChance(0, 6), 1);
}

TEST(AbsenceChance, EqualsTheChanceFollowedDrawByDraw) {
  for (int k : {6, 7})
    for (int s = 1; s <= 160; ++s) {
      SCOPED_TRACE(::testing::Message() << "k " << k << " S " << s);
      EXPECT_NEAR(AbsenceChance(s, k), AbsenceByCoverage(s, k), 1e-12);
    }
}

TEST(AbsenceChance, LongAbsencesStayBetweenTheBonferroniBoundsAndNeverOverflow) {
  // With q1 = C(48,k)/C(49,k) = (49−k)/49 and q2 = C(47,k)/C(49,k):
  // 49·q1^S − C(49,2)·q2^S ≤ chance ≤ 49·q1^S.
  for (int k : {6, 7})
    for (int s : {200, 400, 1000, 3000}) {
      const double q1 = (49.0 - k) / 49, q2 = (49.0 - k) * (48.0 - k) / (49.0 * 48);
      const double upper = 49 * std::pow(q1, s), lower = upper - 1176 * std::pow(q2, s);
      SCOPED_TRACE(::testing::Message() << "k " << k << " S " << s);
      EXPECT_LE(AbsenceChance(s, k), upper * (1 + 1e-9));
      EXPECT_GE(AbsenceChance(s, k), lower * (1 - 1e-9));
    }
  for (int k : {6, 7}) {
    const double c = AbsenceChance(32767, k);
    EXPECT_TRUE(std::isfinite(c));
    EXPECT_GE(c, 0);
    EXPECT_LT(c, 1e-300);
  }
}

// 2,000 fair histories of 513 draws: the corrected statistic's p-values are uniform,
// the uncorrected ones are not (they sit too high: the spread is smaller than
// chi-square with 48 degrees of freedom).
TEST(RandomnessSimulation, CorrectedPValuesAreUniformAndUncorrectedOnesAreNot) {
  constexpr int kHistories = 2000;
  const double critical = 1.628 / std::sqrt(static_cast<double>(kHistories));  // 1 % level
  std::mt19937_64 rng(20240611);
  std::vector<double> corrected[2], raw[2];
  for (int i = 0; i < kHistories; ++i) {
    const std::vector<DrawRecord> h = testing::FairHistory(rng, 513);
    for (int m = 0; m < 2; ++m) {
      const int k = 6 + m;
      const RandomnessFigures f = ComputeRandomnessFigures(h, k);
      corrected[m].push_back(f.pValue);
      raw[m].push_back(ChiSquareUpperTail(RawChiSquare(f.counts, f.draws, k), 48));
    }
  }
  for (int m = 0; m < 2; ++m) {
    SCOPED_TRACE(6 + m);
    EXPECT_LT(UniformDistance(corrected[m]), critical);
    EXPECT_GT(UniformDistance(raw[m]), critical);
    // Four in a hundred fair histories, give or take, are called unusual at 5 %.
    const auto low = std::count_if(corrected[m].begin(), corrected[m].end(), [](double p) { return p < 0.05; });
    EXPECT_NEAR(static_cast<double>(low) / kHistories, 0.05, 4 * std::sqrt(0.05 * 0.95 / kHistories));
  }
}

// The longest absence of simulated fair histories reaches S as often as the formula says,
// within four standard errors of the simulation.
TEST(RandomnessSimulation, AbsenceChanceMatchesFairHistories) {
  constexpr int kHistories = 10000;
  constexpr int kDraws = 60;
  std::mt19937_64 rng(77001);
  for (int k : {6, 7}) {
    std::vector<int> longest;
    for (int i = 0; i < kHistories; ++i)
      longest.push_back(ComputeRandomnessFigures(testing::FairHistory(rng, kDraws), k).absentDraws);
    for (int s : {20, 28, 35, 45}) {
      const double p = AbsenceChance(s, k);
      const double seen =
          static_cast<double>(std::count_if(longest.begin(), longest.end(), [&](int a) { return a >= s; })) /
          kHistories;
      SCOPED_TRACE(::testing::Message() << "k " << k << " S " << s << " chance " << p);
      EXPECT_NEAR(seen, p, 4 * std::sqrt(p * (1 - p) / kHistories) + 1e-4);
    }
  }
}

// Fair histories, each looked at as the screen does: its latest 12, 26, 52, 104, 208 and
// all draws, with and without the bonus number; a history of 513 draws and a long one.
struct ViewsTally {
  struct Tally {
    int unusual = 0, outside = 0, counts = 0, spread = 0, absence = 0;
  };
  std::array<std::array<Tally, 2>, 6> views{};
  std::array<int, 6> lengths{};
  int histories = 0;
  int anyView = 0;
};

ViewsTally TallyViews(int draws, int histories, std::uint64_t seed) {
  ViewsTally t;
  t.lengths = {12, 26, 52, 104, 208, draws};
  t.histories = histories;
  std::mt19937_64 rng(seed);
  for (int i = 0; i < histories; ++i) {
    const std::vector<DrawRecord> h = testing::FairHistory(rng, draws);
    bool any = false;
    for (std::size_t v = 0; v < 6; ++v)
      for (int m = 0; m < 2; ++m) {
        const RandomnessFigures f = ComputeRandomnessFigures(
            std::span<const DrawRecord>(h).last(static_cast<std::size_t>(t.lengths[v])), 6 + m);
        ViewsTally::Tally& x = t.views[v][static_cast<std::size_t>(m)];
        x.unusual += f.Unusual();
        x.outside += !f.outside.empty();
        x.counts += f.CountsUnusual();
        x.spread += f.SpreadUnusual();
        x.absence += f.AbsenceUnusual();
        any = any || f.Unusual();
        // One rule for the band and the verdict: a bar outside the band is an unusual
        // count, and a verdict that names the counts has such a bar.
        EXPECT_EQ(!f.outside.empty(), f.CountsUnusual()) << t.lengths[v] << " draws, history " << i;
        if (f.verdictFigure == RandomnessFigure::Counts) {
          EXPECT_FALSE(f.outside.empty());
        }
        if (!f.outside.empty()) {
          EXPECT_TRUE(f.Unusual());
        }
      }
    t.anyView += any;
  }
  return t;
}

TEST(RandomnessSimulation, EachViewCallsAFairHistoryUnusualAtMostFivePercentOfTheTime) {
  for (const auto& [draws, histories, seed] : {std::tuple{513, 6000, 20250101u}, std::tuple{3828, 1500, 20250102u}}) {
    SCOPED_TRACE(::testing::Message() << "histories of " << draws << " draws");
    const ViewsTally t = TallyViews(draws, histories, seed);
    auto rate = [&](int n) { return static_cast<double>(n) / histories; };
    // Three standard errors of the sampling: these are many checks at once.
    auto allowance = [&](double p) { return 3 * std::sqrt(p * (1 - p) / histories); };
    for (std::size_t v = 0; v < 6; ++v)
      for (int m = 0; m < 2; ++m) {
        const ViewsTally::Tally& x = t.views[v][static_cast<std::size_t>(m)];
        SCOPED_TRACE(::testing::Message() << t.lengths[v] << " draws, k " << 6 + m);
        EXPECT_LE(rate(x.unusual), 0.05 + allowance(0.05));
        // The band holds all 49 counts at least 59 times in 60, as the help says.
        EXPECT_GE(1 - rate(x.outside), 1 - 1 / 60.0 - allowance(1 / 60.0));
        // Each figure on its own keeps to its third.
        for (const auto& [figure, n] :
             {std::pair{"counts", x.counts}, std::pair{"spread", x.spread}, std::pair{"absence", x.absence}})
          EXPECT_LE(rate(n), 0.05 / 3 + allowance(0.05 / 3)) << figure;
      }
    // Many views are far worse than one: what the help warns of, in the range it gives.
    EXPECT_GE(rate(t.anyView), testing::kStatedAnyOfTwelveViews.low - allowance(testing::kStatedAnyOfTwelveViews.low));
    EXPECT_LE(rate(t.anyView),
              testing::kStatedAnyOfTwelveViews.high + allowance(testing::kStatedAnyOfTwelveViews.high));
  }
}

}  // namespace
}  // namespace tw
