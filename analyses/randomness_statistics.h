#pragma once
// How unusual the counts of a run of draws are for a fair draw: the spread of the 49
// counts (a chi-square test corrected for numbers drawn together without replacement),
// a band that holds all 49 counts of a fair draw 95 % of the time, and the chance of
// an absence as long as the longest one. No window and no drawing.
#include <array>
#include <span>
#include <vector>

#include "data/draw_record.h"

namespace tw {

inline constexpr int kLottoNumbers = 49;
inline constexpr int kCountDegreesOfFreedom = kLottoNumbers - 1;
// A figure is called unusual when a fair draw would give one as extreme less often than this.
inline constexpr double kUnusualLevel = 0.05;

// Counts per number 1..49; index 0 is unused. int, so that 32,767 draws cannot overflow.
using CountsOf49 = std::array<int, kLottoNumbers + 1>;

// E = k·N/49: the expected count of each number when k numbers of each of N draws count.
double ExpectedCount(int draws, int perDraw);
// √(N·(k/49)·(1 − k/49)): the standard deviation of one number's count.
double CountSigma(int draws, int perDraw);
// z for which a fair draw puts all 49 counts inside E ± z·σ 95 % of the time
// (each count outside with chance 1 − 0.95^(1/49), two-sided): about 3.28.
double BandZ();

// Σ (O − E)² / E over the 49 counts.
double RawChiSquare(const CountsOf49& counts, int draws, int perDraw);
// The raw statistic times 48 / (49 − k): the k numbers of a draw are distinct, which
// shrinks the spread, and the factor brings it back to chi-square with 48 degrees of freedom.
double CorrectedChiSquare(const CountsOf49& counts, int draws, int perDraw);
// Chance that chi-square with `degreesOfFreedom` exceeds x.
double ChiSquareUpperTail(double x, int degreesOfFreedom);

// Chance that in `absentDraws` fair draws of k numbers at least one of the 49 numbers
// never comes up: Σ_j (−1)^(j+1) C(49, j) (C(49 − j, k) / C(49, k))^S, exact.
double AbsenceChance(int absentDraws, int perDraw);

struct RandomnessFigures {
  int draws = 0;    // N
  int perDraw = 7;  // k: 7 with the bonus number, 6 without
  CountsOf49 counts{};
  double expected = 0;
  double sigma = 0;
  double bandLow = 0;   // E − z·σ
  double bandHigh = 0;  // E + z·σ
  std::vector<int> outside;  // numbers whose count lies outside the band, ascending
  double chiSquare = 0;      // corrected
  double pValue = 1;
  int absentNumber = 0;      // the number longest absent (the lowest of equals)
  int absentDraws = 0;       // draws since it last came up (N when not in these draws)
  double absenceChance = 1;  // AbsenceChance(absentDraws, perDraw)

  bool SpreadUnusual() const { return pValue < kUnusualLevel; }
  bool AbsenceUnusual() const { return absenceChance < kUnusualLevel; }
  bool Unusual() const { return SpreadUnusual() || AbsenceUnusual() || !outside.empty(); }
};

// The figures of `draws` (oldest first), counting bytes 1..perDraw (6 or 7) of each.
RandomnessFigures ComputeRandomnessFigures(std::span<const DrawRecord> draws, int perDraw);

}  // namespace tw
