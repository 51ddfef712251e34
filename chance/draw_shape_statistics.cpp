/*
 * Tallies the six regular numbers of each draw into five panels and weighs each tally against the
 * exact probabilities of a fair 6-of-49 draw. ComputeShapeFigures makes one pass over the history,
 * carrying the previous draw's number set along for the repeats, and hands the tallies to
 * WorkOutShapeChances. That step scales the probability tables to the number of draws, merges
 * cells that expect too little and stores a chance per panel. The verdict methods and the report
 * lines read those stored chances, so they mean something only once it has run. The probability
 * tables are function-local statics, worked out on first use and shared by later calls.
 */
#include "chance/draw_shape_statistics.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <type_traits>

#include <boost/math/distributions/binomial.hpp>

#include "chance/randomness_statistics.h"
#include "data/text_format.h"

namespace tw {

namespace {

using Quiet = boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::ignore_error>,
                                            boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;
using Binomial = boost::math::binomial_distribution<double, Quiet>;

constexpr int kRegular = 6;
constexpr int kOddNumbers = 25;  // 1, 3, …, 49
constexpr int kLowNumbers = 24;  // 1..24
constexpr double kLeastExpected = 5;
// Bit n stands for number n.
constexpr std::uint64_t kOddBits = 0x2AAAAAAAAAAAAull;  // 1, 3, …, 49
constexpr std::uint64_t kLowBits = 0x1FFFFFEull;        // 1..24

// C(n, r), exact in a double for every n ≤ 49.
double Choose(int n, int r) {
  if (r < 0 || r > n) return 0;
  double c = 1;
  // After step i, c is C(n − r + i, i), a whole number, so each division comes out even. For C(49,
  // 6) it runs 44, 990, 15,180, 178,365, 1,712,304, 13,983,816. Dividing before multiplying would
  // bring in fractions.
  for (int i = 1; i <= r; ++i) c = c * (n - r + i) / i;
  return std::round(c);
}

// C(m, j)·C(49 − m, 6 − j) / C(49, 6): j of the six among m marked numbers.
std::array<double, 7> MarkedChances(int marked) {
  std::array<double, 7> p{};
  for (int j = 0; j <= kRegular; ++j)
    p[static_cast<std::size_t>(j)] =
        Choose(marked, j) * Choose(kLottoNumbers - marked, kRegular - j) / Choose(kLottoNumbers, kRegular);
  return p;
}

// The band of every sum, so that counting a draw takes no search.
const std::array<std::uint8_t, kSumHighest + 1>& BandOfSum() {
  static const std::array<std::uint8_t, kSumHighest + 1> band = [] {
    // Sums 0 to 20 belong to no band and keep index 0, so a record with such a sum is counted in
    // the first band.
    std::array<std::uint8_t, kSumHighest + 1> out{};
    for (std::size_t b = 0; b < kSumBands.size(); ++b)
      for (int s = kSumBands[b].first; s <= kSumBands[b].last; ++s)
        out[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(b);
    return out;
  }();
  return band;
}

template <std::size_t n>
std::array<double, n> Times(const std::array<double, n>& p, int draws) {
  std::array<double, n> e{};
  for (std::size_t i = 0; i < n; ++i) e[i] = p[i] * draws;
  return e;
}

template <class T>
std::string Row(const char* name, const T& values) {
  std::string s = name;
  for (const auto v : values) {
    // Expected values are doubles and get two decimals; counts are integers and are written whole.
    if constexpr (std::is_floating_point_v<std::decay_t<decltype(v)>>) s += " " + FixedPoint(v, 2);
    else s += " " + std::to_string(v);
  }
  return s;
}

}  // namespace

const char* ShapePanelName(ShapePanel panel) {
  switch (panel) {
    case ShapePanel::Odd: return "odd";
    case ShapePanel::Low: return "low";
    case ShapePanel::Sum: return "sum";
    case ShapePanel::Consecutive: return "consecutive";
    case ShapePanel::Repeats: return "repeats";
  }
  return "";
}

const std::array<double, 7>& OddChances() {
  static const std::array<double, 7> p = MarkedChances(kOddNumbers);
  return p;
}

const std::array<double, 7>& LowChances() {
  static const std::array<double, 7> p = MarkedChances(kLowNumbers);
  return p;
}

const std::array<double, kSumHighest + 1>& SumChances() {
  static const std::array<double, kSumHighest + 1> p = [] {
    // ways[c][s]: sets of c numbers from those seen so far with sum s.
    std::array<std::array<double, kSumHighest + 1>, kRegular + 1> ways{};
    ways[0][0] = 1;
    // Each number v joins a set at most once because c runs downward: row c − 1 has not yet taken
    // in v when row c reads it. Running c upward would count sets that hold v twice. The bound s
    // >= v keeps s − v from going below 0. Sum 21 ends with one way, 1 to 6.
    for (int v = 1; v <= kLottoNumbers; ++v)
      for (int c = kRegular; c >= 1; --c)
        for (int s = kSumHighest; s >= v; --s)
          ways[static_cast<std::size_t>(c)][static_cast<std::size_t>(s)] +=
              ways[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(s - v)];
    std::array<double, kSumHighest + 1> out{};
    const double all = Choose(kLottoNumbers, kRegular);
    for (int s = 0; s <= kSumHighest; ++s)
      out[static_cast<std::size_t>(s)] = ways[kRegular][static_cast<std::size_t>(s)] / all;
    return out;
  }();
  return p;
}

const std::array<double, 7>& SumBandChances() {
  static const std::array<double, 7> p = [] {
    std::array<double, 7> out{};
    // The bands adjoin and cover 21 to 279, so the seven chances add up to 1 apart from rounding.
    for (std::size_t b = 0; b < kSumBands.size(); ++b)
      for (int s = kSumBands[b].first; s <= kSumBands[b].last; ++s) out[b] += SumChances()[static_cast<std::size_t>(s)];
    return out;
  }();
  return p;
}

// Taking 0, 1, …, 5 from the ascending numbers of a set without neighbours leaves six distinct
// numbers from 1 to 44: 3, 7, 12, 20, 31, 44 becomes 3, 6, 10, 17, 27, 39. That gives 1 −
// 7,059,052 / 13,983,816, about 0.495.
double ConsecutiveChance() {
  // A set without neighbours is a set of six from 44 with the gaps put back.
  return 1 - Choose(kLottoNumbers - kRegular + 1, kRegular) / Choose(kLottoNumbers, kRegular);
}

const std::array<double, 4>& RepeatChances() {
  static const std::array<double, 4> p = [] {
    // The six numbers of the draw before are the marked ones. The chances for 0, 1 and 2 repeats
    // are about 0.436, 0.413 and 0.132, which leaves about 0.019 for 3 or more.
    const std::array<double, 7> each = MarkedChances(kRegular);
    return std::array<double, 4>{each[0], each[1], each[2], 1 - each[0] - each[1] - each[2]};
  }();
  return p;
}

namespace {

struct Cell {
  double o, e;
};

// Expected 2, 9, 4, 20 becomes 11, 4, 20 and then 15, 20: the 2 has only a right neighbour, and
// the 4 joins 11 rather than 20. Observed counts move along with their cells. Only the expected
// values steer the merging, so the same expectations give the same cells whatever was observed.
std::vector<Cell> MergedCells(std::span<const int> observed, std::span<const double> expected) {
  std::vector<Cell> cells;
  for (std::size_t i = 0; i < observed.size() && i < expected.size(); ++i)
    cells.push_back({static_cast<double>(observed[i]), expected[i]});
  // A last remaining cell stays even if it expects less than 5; callers take a single cell as
  // nothing to compare.
  while (cells.size() > 1) {
    std::size_t least = 0;
    for (std::size_t i = 1; i < cells.size(); ++i)
      if (cells[i].e < cells[least].e) least = i;
    if (cells[least].e >= kLeastExpected) break;
    // The left neighbour is the default and also wins a tie; the right one is taken only at the
    // left edge or when it expects strictly less.
    std::size_t with = least == 0 ? 1 : least - 1;
    if (least > 0 && least + 1 < cells.size() && cells[least + 1].e < cells[least - 1].e) with = least + 1;
    // Both sums go into the left cell before the right one is erased, which keeps the cells in
    // order and loses no count.
    cells[std::min(least, with)].o += cells[std::max(least, with)].o;
    cells[std::min(least, with)].e += cells[std::max(least, with)].e;
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(std::max(least, with)));
  }
  return cells;
}

}  // namespace

int MergedCellCount(std::span<const double> expected) {
  // Zeros will do as observed counts, since merging looks at the expected ones alone.
  const std::vector<int> none(expected.size(), 0);
  return static_cast<int>(MergedCells(none, expected).size());
}

double MergedChiSquareChance(std::span<const int> observed, std::span<const double> expected) {
  const std::vector<Cell> cells = MergedCells(observed, expected);
  // With two or more cells left, each expects at least 5, so the division by c.e below cannot meet
  // a zero.
  if (cells.size() < 2) return 1;
  double x = 0;
  for (const Cell& c : cells) x += (c.o - c.e) * (c.o - c.e) / c.e;
  return ChiSquareUpperTail(x, static_cast<int>(cells.size()) - 1);
}

double TwoSidedBinomialChance(int count, int trials, double p) {
  if (trials <= 0) return 1;
  const Binomial d(trials, p);
  // The complement at count − 1 is P(X ≥ count), with count itself included. For a count of 0 that
  // is the whole distribution, answered directly because −1 lies outside the binomial's domain.
  const double tail = count >= trials * p ? (count <= 0 ? 1 : boost::math::cdf(boost::math::complement(d, count - 1)))
                                          : boost::math::cdf(d, count);
  // Both tails include the count itself, so doubling can pass 1: one hit in two trials at p = 0.5
  // has a tail of 0.75, doubled 1.5.
  return std::min(1.0, 2 * tail);
}

ShapePanel ShapeFigures::MostUnusualPanel() const {
  std::size_t least = 0;
  for (std::size_t i = 1; i < chance.size(); ++i)
    if (chance[i] < chance[least]) least = i;
  return static_cast<ShapePanel>(least);
}

double ShapeFigures::VerdictChance() const {
  return std::min(1.0, kShapePanels * chance[static_cast<std::size_t>(MostUnusualPanel())]);
}

// The mark applies to the panel's own chance, before the factor of five, so an unusual verdict
// reports at most 5 × 0.0075 = 0.0375. Figures whose chances are still at their initial 0 would
// also read as unusual.
bool ShapeFigures::Unusual() const { return chance[static_cast<std::size_t>(MostUnusualPanel())] <= kShapePanelMark; }

ShapeFigures ComputeShapeFigures(std::span<const DrawRecord> draws) {
  ShapeFigures f;
  f.draws = static_cast<int>(draws.size());
  const std::array<std::uint8_t, kSumHighest + 1>& bandOfSum = BandOfSum();
  long sum = 0;
  std::uint64_t before = 0;  // the numbers of the draw before, bit n for number n
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const DrawRecord& r = draws[i];
    std::uint64_t drawn = 0;
    int drawSum = 0;
    for (int j = 1; j <= kRegular; ++j) {
      // The mask keeps the shift below 64, as a larger one would be undefined; the sum takes the
      // number unmasked.
      drawn |= std::uint64_t{1} << (r[j] & 63);
      drawSum += r[j];
    }
    // Six distinct ascending numbers 1..49 are counted one by one, without counting bits;
    // any other record by the distinct numbers it holds.
    const bool sound =
        r[1] >= 1 && r[1] < r[2] && r[2] < r[3] && r[3] < r[4] && r[4] < r[5] && r[5] < r[6] && r[6] <= kLottoNumbers;
    int odd = 0, low = 0, repeats = 0;
    bool neighbours = false;
    if (sound) {
      for (int j = 1; j <= kRegular; ++j) {
        odd += r[j] & 1;
        low += r[j] <= kLowNumbers;
        // The check for a sound record has bounded r[j] to 1..49, so this shift needs no mask.
        repeats += static_cast<int>(before >> r[j] & 1);
        neighbours |= j > 1 && r[j] == r[j - 1] + 1;
      }
    } else {
      odd = std::popcount(drawn & kOddBits);
      low = std::popcount(drawn & kLowBits);
      repeats = std::popcount(drawn & before);
      // Shifting by one puts each number on its successor's bit: with 7 and 8 drawn, the shifted 7
      // meets the 8.
      neighbours = (drawn & (drawn << 1)) != 0;
    }
    ++f.odd[static_cast<std::size_t>(odd)];
    ++f.low[static_cast<std::size_t>(low)];
    // The clamp keeps an out-of-range sum inside the band table; the running total for the mean
    // takes the sum as it is.
    ++f.sumBands[bandOfSum[static_cast<std::size_t>(std::clamp(drawSum, 0, kSumHighest))]];
    sum += drawSum;
    f.consecutive += neighbours;
    // The first draw has none before it, so the repeat cells add up to draws − 1, the repeatPairs
    // their expected counts are scaled by.
    if (i > 0) ++f.repeats[static_cast<std::size_t>(std::min(repeats, 3))];
    before = drawn;
  }
  WorkOutShapeChances(f, sum);
  return f;
}

void WorkOutShapeChances(ShapeFigures& f, long sum) {
  // An empty history gives 0 pairs here, not −1. Its expected counts are all 0 and merge into one
  // cell, so every panel gets chance 1 and the verdict is usual.
  f.repeatPairs = std::max(0, f.draws - 1);
  f.sumMean = f.draws > 0 ? static_cast<double>(sum) / f.draws : 0;
  f.oddExpected = Times(OddChances(), f.draws);
  f.lowExpected = Times(LowChances(), f.draws);
  f.sumBandsExpected = Times(SumBandChances(), f.draws);
  f.consecutiveExpected = ConsecutiveChance() * f.draws;
  f.repeatsExpected = Times(RepeatChances(), f.repeatPairs);

  f.chance[static_cast<std::size_t>(ShapePanel::Odd)] = MergedChiSquareChance(f.odd, f.oddExpected);
  f.chance[static_cast<std::size_t>(ShapePanel::Low)] = MergedChiSquareChance(f.low, f.lowExpected);
  f.chance[static_cast<std::size_t>(ShapePanel::Sum)] = MergedChiSquareChance(f.sumBands, f.sumBandsExpected);
  // This panel has just two outcomes per draw, so it takes an exact binomial instead of chi-square
  // and needs no least expected count.
  f.chance[static_cast<std::size_t>(ShapePanel::Consecutive)] =
      TwoSidedBinomialChance(f.consecutive, f.draws, ConsecutiveChance());
  f.chance[static_cast<std::size_t>(ShapePanel::Repeats)] = MergedChiSquareChance(f.repeats, f.repeatsExpected);
  // The order is that of ShapePanel. The consecutive panel counts as tested from a single draw,
  // the others once merging leaves at least two cells.
  f.tested = {MergedCellCount(f.oddExpected) > 1, MergedCellCount(f.lowExpected) > 1,
              MergedCellCount(f.sumBandsExpected) > 1, f.draws > 0, MergedCellCount(f.repeatsExpected) > 1};
}

std::vector<std::string> ShapeReportLines(const ShapeFigures& f) {
  // The sum appears only as its mean; the band counts behind its chance are not written, though
  // the verdict can still name that panel.
  std::vector<std::string> lines = {
      "draws " + std::to_string(f.draws),
      Row("odd", f.odd),
      Row("odd-expected", f.oddExpected),
      Row("low", f.low),
      Row("low-expected", f.lowExpected),
      "sum-mean " + FixedPoint(f.sumMean, 2),
      "consecutive " + std::to_string(f.consecutive) + " " + FixedPoint(f.consecutiveExpected, 2),
      Row("repeats", f.repeats),
      Row("repeats-expected", f.repeatsExpected)};
  lines.push_back(f.Unusual() ? std::string("verdict unusual ") + ShapePanelName(f.MostUnusualPanel()) + " " +
                                    FixedPoint(f.VerdictChance(), 4)
                              : "verdict usual");
  return lines;
}

FigureTable ShapeFigureTable(const ShapeFigures& f) {
  return FigureTableOfLines({"figure", "value"}, ShapeReportLines(f));
}

}  // namespace tw
