#pragma once
// The shape of the six regular numbers of each draw, against the exact distribution of a
// fair draw: how many are odd, how many low (1–24), their sum in bands, whether two are
// consecutive, and how many repeat from the draw before. Each panel has its own chance,
// and one verdict over the five keeps its false-alarm rate at most 5 %. No window and no
// drawing.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "data/figure_table.h"
#include "data/draw_record.h"

namespace tw {

enum class ShapePanel { Odd, Low, Sum, Consecutive, Repeats };
inline constexpr int kShapePanels = 5;
// A panel counts toward the verdict at this chance or below. Five panels at 0.01 each would
// be 5 %, but a panel's chi-square chance is a little generous where some of its cells
// expect few draws: at 0.01, fair histories of 400 to 900 draws reached it in up to 1.2 % of
// cases and the verdict in 5.2 % (tools/shape_false_alarms). At 0.0075 each panel stays
// within 1 % and the verdict below 5 % at every length from 12 to 32,767 draws.
inline constexpr double kShapePanelMark = 0.0075;
// The name a panel goes by on the command line: "odd", "low", "sum", "consecutive", "repeats".
const char* ShapePanelName(ShapePanel panel);

// The sum's bands, symmetric about its mean 150: [first, last] of each.
struct SumBand {
  int first;
  int last;
};
inline constexpr std::array<SumBand, 7> kSumBands = {
    {{21, 99}, {100, 119}, {120, 139}, {140, 160}, {161, 180}, {181, 200}, {201, 279}}};
inline constexpr int kSumLowest = 1 + 2 + 3 + 4 + 5 + 6;
inline constexpr int kSumHighest = 44 + 45 + 46 + 47 + 48 + 49;

// The chance of each value in a fair draw of six regular numbers.
// C(25, j)·C(24, 6 − j) / C(49, 6): j odd numbers.
const std::array<double, 7>& OddChances();
// C(24, j)·C(25, 6 − j) / C(49, 6): j numbers from 1–24.
const std::array<double, 7>& LowChances();
// The chance of each sum 21..279 (index = sum), counted over every set of six numbers.
const std::array<double, kSumHighest + 1>& SumChances();
// The chance of each band of kSumBands.
const std::array<double, 7>& SumBandChances();
// 1 − C(44, 6) / C(49, 6): at least two of the six are consecutive.
double ConsecutiveChance();
// C(6, r)·C(43, 6 − r) / C(49, 6) for r = 0, 1, 2 and the rest for 3 or more.
const std::array<double, 4>& RepeatChances();

// How many cells are left of `expected` once they are merged until each expects at least 5
// (the smallest with its smaller neighbour, so cells stay in order); 1 or 0 leaves nothing
// to compare.
int MergedCellCount(std::span<const double> expected);
// Chi-square of observed against expected counts over cells merged until each expects at
// least 5 (the smallest cell with its smaller neighbour, so cells stay in order); the
// chance that a fair draw gives a statistic as large. 1 when fewer than two cells remain:
// there is nothing to compare.
double MergedChiSquareChance(std::span<const int> observed, std::span<const double> expected);
// The chance of a count as far from N·p as `count` or farther, on its own side, doubled
// (at most 1): exact binomial.
double TwoSidedBinomialChance(int count, int trials, double p);

struct ShapeFigures {
  int draws = 0;
  std::array<int, 7> odd{};
  std::array<double, 7> oddExpected{};
  std::array<int, 7> low{};
  std::array<double, 7> lowExpected{};
  std::array<int, 7> sumBands{};
  std::array<double, 7> sumBandsExpected{};
  double sumMean = 0;  // 0 without draws
  int consecutive = 0;
  double consecutiveExpected = 0;
  int repeatPairs = 0;           // N − 1, or 0
  std::array<int, 4> repeats{};  // 0, 1, 2, 3 or more
  std::array<double, 4> repeatsExpected{};
  std::array<double, kShapePanels> chance{};  // by ShapePanel
  // A panel with too few draws to compare (one merged cell, or no draws) has chance 1.
  std::array<bool, kShapePanels> tested{};

  // The panel with the smallest chance (the first of equals) and its chance over all five
  // panels, Bonferroni: min(1, 5 × its own).
  ShapePanel MostUnusualPanel() const;
  double VerdictChance() const;
  bool Unusual() const;  // the smallest chance at most kShapePanelMark
};

// The figures of `draws` (oldest first), from their six regular numbers.
ShapeFigures ComputeShapeFigures(std::span<const DrawRecord> draws);
// The expected counts, chances and tested panels of figures whose draws, counts and sum are
// set: what ComputeShapeFigures does after its count, for a simulation that counts as it goes.
void WorkOutShapeChances(ShapeFigures& f, long sum);

// The figures one per line, for scripts: "draws N", "odd C0 … C6", "odd-expected E0 … E6",
// "low …", "low-expected …", "sum-mean M", "consecutive COUNT EXPECTED", "repeats R0 R1 R2
// R3", "repeats-expected …" with two decimals, then "verdict usual" or "verdict unusual
// PANEL P" with the verdict's chance to four.
std::vector<std::string> ShapeReportLines(const ShapeFigures& f);

// The figures as a table: the report's lines, one field per value.
FigureTable ShapeFigureTable(const ShapeFigures& f);

}  // namespace tw
