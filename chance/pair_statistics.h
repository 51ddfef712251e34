#pragma once
// How often each of the 1,176 pairs of numbers came up together in a run of draws,
// against what a fair draw gives: the expected count, each pair's own binomial chance,
// the most frequent pairs, and the chance that some pair reaches the top count in a fair
// history. No window and no drawing.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/figure_table.h"
#include "data/draw_record.h"

namespace tw {

inline constexpr int kPairCount = 49 * 48 / 2;  // 1,176

// Counts of pair (a, b), a < b, at [a][b]; the rest of the table stays 0.
using PairTable = std::array<std::array<int, 50>, 50>;

struct PairCount {
  int low = 0;   // the lower number of the pair
  int high = 0;  // the higher
  int count = 0;
  bool operator==(const PairCount&) const = default;
};

// k(k−1) / (49·48): the chance that a given pair is among the k numbers of a fair draw.
double PairChancePerDraw(int perDraw);
// N·k(k−1) / (49·48).
double ExpectedPairCount(int draws, int perDraw);
// √(N·p·(1 − p)), p as above: the standard deviation of one pair's count.
double PairCountSigma(int draws, int perDraw);
// P(Binomial(N, p) ≥ count) and P(Binomial(N, p) ≤ count), exact.
double PairChanceAtLeast(int count, int draws, int perDraw);
double PairChanceAtMost(int count, int draws, int perDraw);
// The count a fair history gives one pair most often: ⌊(N + 1)·p⌋, and one below it as well
// when (N + 1)·p is whole.
bool IsLikeliestPairCount(int count, int draws, int perDraw);

// Which side of a fair count a pair's count lies on, said only where it means something: the
// side whose tail is the smaller, and never for a likeliest count.
enum class PairSide { Usual, High, Low };
struct PairOwnChance {
  PairSide side = PairSide::Usual;
  double chance = 1;  // the named side's tail; 1 for a usual count
};
PairOwnChance OwnChanceOfPair(int count, int draws, int perDraw);

// The least count whose upper tail P(X ≥ c) is below `share` (draws + 1 when none is), and
// the largest whose lower tail P(X ≤ c) is (−1 when none is): a pair's count this far out
// comes in fewer than `share` of fair histories.
int PairCountRareFrom(double share, int draws, int perDraw);
int PairCountRareUpTo(double share, int draws, int perDraw);

// The chance that the most frequent of the 1,176 pairs of a fair history of `draws` draws
// comes up `most` times or more (not a bound: the pairs' dependence on each other is in it).
// From a table of simulated fair histories made by tools/pair_maximum_table; within 0.01 of
// a fresh simulation at every length the tool checks.
double PairMaximumChance(int most, int draws, int perDraw);

struct PairFigures {
  int draws = 0;    // N
  int perDraw = 7;  // k: 7 with the bonus number, 6 without
  PairTable counts{};
  double expected = 0;
  double sigma = 0;
  std::vector<PairCount> top;  // most frequent first, ties by the lower numbers
  double mostChance = 1;       // PairMaximumChance of the top count

  int Count(int a, int b) const;  // either order; 0 for a == b or a number outside 1..49
  bool MostUnusual() const;       // mostChance at most 1 in 20
};

inline constexpr int kPairTopDefault = 10;

// The figures of `draws` (oldest first), counting numbers 1..perDraw (6 or 7) of each,
// with the `topCount` most frequent pairs (0..1,176).
PairFigures ComputePairFigures(std::span<const DrawRecord> draws, int perDraw, int topCount = kPairTopDefault);

// The figures one per line, for scripts: "draws N", "expected E", a "pair A B COUNT" for
// each of the top pairs and "most-chance P", with four decimals.
std::vector<std::string> PairReportLines(const PairFigures& f);

// The picked pair's figures, "picked A B COUNT" and "picked-chance SIDE P" (SIDE usual, high
// or low, as the screen names it; P that side's tail, 1 for a usual count), four decimals.
std::vector<std::string> PickedPairLines(const PairFigures& f, int low, int high);

// The figures as a table: the report's lines and the picked pair's (1 and 2, as the screen
// opens), one field per value.
FigureTable PairFigureTable(const PairFigures& f, int pickedLow = 1, int pickedHigh = 2);

}  // namespace tw
