// The randomness figures: exact values on small constructed histories, the corrected
// chi-square against simulated fair histories, and the absence chance against an
// independent exact computation and a simulation.
#include "analyses/randomness_statistics.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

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
  for (std::size_t i = 0; i < p.size(); ++i)
    d = std::max({d, (i + 1) / n - p[i], p[i] - i / n});
  return d;
}

TEST(RandomnessFigures, BandHoldsAllFortyNineCountsWithNinetyFivePercent) {
  const double z = BandZ();
  EXPECT_NEAR(z, 3.28, 0.005);
  // Each count inside with chance 1 − erfc(z/√2); all 49 (taken as independent) 95 %.
  EXPECT_NEAR(std::pow(1 - std::erfc(z / std::sqrt(2.0)), 49), 0.95, 1e-9);
}

TEST(RandomnessFigures, ExpectationAndSpreadOfOneCount) {
  EXPECT_DOUBLE_EQ(ExpectedCount(49, 7), 7);
  EXPECT_DOUBLE_EQ(ExpectedCount(513, 6), 513 * 6 / 49.0);
  EXPECT_DOUBLE_EQ(CountSigma(49, 7), std::sqrt(6.0));
  EXPECT_DOUBLE_EQ(CountSigma(2401, 6), std::sqrt(6.0 * 43));  // 2401·(6/49)·(43/49)
  EXPECT_DOUBLE_EQ(ExpectedCount(32767, 7), 32767 / 7.0);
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
  for (int i = 0; i < 7; ++i) h.push_back(Draw({7 * i + 1, 7 * i + 2, 7 * i + 3, 7 * i + 4, 7 * i + 5, 7 * i + 6, 7 * i + 7}));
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
  int absentNumber, absentDraws;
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
  EXPECT_EQ(f.absentNumber, c.absentNumber);
  EXPECT_EQ(f.absentDraws, c.absentDraws);
  EXPECT_NEAR(f.absenceChance, AbsenceByCoverage(c.absentDraws, c.perDraw), 1e-12);
  const double halfWidth = 3.28 * std::sqrt(c.draws * (c.perDraw / 49.0) * (1 - c.perDraw / 49.0));
  EXPECT_NEAR(f.bandLow, c.draws * c.perDraw / 49.0 - halfWidth, 0.005 * halfWidth);
  EXPECT_NEAR(f.bandHigh, c.draws * c.perDraw / 49.0 + halfWidth, 0.005 * halfWidth);
}

INSTANTIATE_TEST_SUITE_P(
    SmallHistories, RandomnessConstructed,
    ::testing::Values(
        // Every count 1 = E: no spread. Numbers 1..7 were last drawn 6 draws ago.
        ConstructedCase{"each_once_with_bonus", EachNumberOnce, 7, 7, 0.0, {}, 1, 6},
        // Without the bonus, 7, 14, .., 49 count 0 and the rest 1; E = 6/7:
        // (42·(1/7)² + 7·(6/7)²) / (6/7) = 7, times 48/43.
        ConstructedCase{"each_once_without_bonus", EachNumberOnce, 6, 7, 7.0 * 48 / 43, {}, 7, 7},
        // Number 1: 48, the others 6; E = 48/7: ((288/7)² + 48·(6/7)²) / (48/7) = 252, times 48/42.
        ConstructedCase{"one_in_every_draw_with_bonus", OneInEveryDraw, 7, 48, 252.0 * 48 / 42, {1}, 2, 7},
        // Number 1: 48, forty numbers 6, the eight bonuses 0; E = 288/49:
        // ((2064/49)² + 40·(6/49)² + 8·(288/49)²) / (288/49) = 349, times 48/43.
        ConstructedCase{"one_in_every_draw_without_bonus", OneInEveryDraw, 6, 48, 349.0 * 48 / 43, {1}, 7, 48}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RandomnessFigures, ConstructedHistoriesNamedByTheirVerdict) {
  const RandomnessFigures even = ComputeRandomnessFigures(EachNumberOnce(), 7);
  EXPECT_FALSE(even.SpreadUnusual());
  EXPECT_FALSE(even.AbsenceUnusual());
  EXPECT_FALSE(even.Unusual());
  const RandomnessFigures lopsided = ComputeRandomnessFigures(OneInEveryDraw(), 7);
  EXPECT_TRUE(lopsided.SpreadUnusual());
  EXPECT_LT(lopsided.pValue, 1e-20);
  EXPECT_TRUE(lopsided.Unusual());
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
          static_cast<double>(std::count_if(longest.begin(), longest.end(), [&](int a) { return a >= s; })) / kHistories;
      SCOPED_TRACE(::testing::Message() << "k " << k << " S " << s << " chance " << p);
      EXPECT_NEAR(seen, p, 4 * std::sqrt(p * (1 - p) / kHistories) + 1e-4);
    }
  }
}

}  // namespace
}  // namespace tw
