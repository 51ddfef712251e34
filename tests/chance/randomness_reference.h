#pragma once
// Reference values of the randomness figures, worked out by other means than the
// program's: closed forms, draw-by-draw recurrences, trying every band; no Boost.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "data/draw_record.h"

namespace tw::testing {

// Chi-square with an even number of degrees of freedom has a closed upper tail:
// e^(−x/2) Σ_{i < df/2} (x/2)^i / i!.
inline double EvenChiSquareTail(double x, int df) {
  double term = 1, sum = 1;
  for (int i = 1; i < df / 2; ++i) {
    term *= (x / 2) / i;
    sum += term;
  }
  return std::exp(-x / 2) * sum;
}

inline long double Choose(int n, int r) {
  // Pascal's triangle up to 49, exact in long double.
  static const auto table = [] {
    std::array<std::array<long double, 50>, 50> t{};
    for (int a = 0; a <= 49; ++a) {
      t[static_cast<std::size_t>(a)][0] = 1;
      for (int b = 1; b <= a; ++b)
        t[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
            t[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b - 1)] +
            (b < a ? t[static_cast<std::size_t>(a - 1)][static_cast<std::size_t>(b)] : 0);
    }
    return t;
  }();
  if (r < 0 || r > n) return 0;
  return table[static_cast<std::size_t>(n)][static_cast<std::size_t>(r)];
}

// Chance that S fair draws of k leave some number out, by following how many distinct
// numbers have come up after each draw (all terms positive, no inclusion–exclusion).
inline double AbsenceByCoverage(int s, int k) {
  std::array<long double, 50> seen{};
  seen[0] = 1;
  for (int d = 0; d < s; ++d) {
    std::array<long double, 50> next{};
    for (int m = 0; m <= 49; ++m)
      for (int fresh = 0; fresh <= k && m + fresh <= 49; ++fresh)
        next[static_cast<std::size_t>(m + fresh)] +=
            seen[static_cast<std::size_t>(m)] * Choose(49 - m, fresh) * Choose(m, k - fresh) / Choose(49, k);
    seen = next;
  }
  return static_cast<double>(1 - seen[49]);
}

inline std::string Format(const char* pattern, double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, pattern, v);
  return buf;
}

// The chances of one number's count in N draws of k, Binomial(N, k/49), built up draw by
// draw (each draw adds the number with chance k/49) rather than from a formula.
inline std::vector<long double> CountChancesByDraws(int draws, int k) {
  const long double p = k / 49.0L;
  std::vector<long double> c(static_cast<std::size_t>(draws) + 1, 0);
  c[0] = 1;
  for (int d = 1; d <= draws; ++d)
    for (int x = d; x >= 0; --x)
      c[static_cast<std::size_t>(x)] =
          c[static_cast<std::size_t>(x)] * (1 - p) + (x > 0 ? c[static_cast<std::size_t>(x - 1)] * p : 0);
  return c;
}

// A figure of the verdict is unusual below a third of 5 %.
inline constexpr double kMark = 0.05 / 3;

// The narrowest run of counts whose chance to the 49th power is at least 1 − 1/60, by
// trying every run: for each width the likeliest run, the first width that reaches the chance.
struct BandByTrial {
  int low = 0, high = 0;
};
inline BandByTrial NarrowestBand(const std::vector<long double>& c) {
  const long double each = std::pow(1 - static_cast<long double>(kMark), 1 / 49.0L);
  const int n = static_cast<int>(c.size());
  for (int width = 1; width <= n; ++width) {
    long double best = -1;
    int bestLow = 0;
    for (int low = 0; low + width <= n; ++low) {
      long double sum = 0;
      for (int x = low; x < low + width; ++x) sum += c[static_cast<std::size_t>(x)];
      if (sum > best) best = sum, bestLow = low;
    }
    if (best >= each) return {bestLow, bestLow + width - 1};
  }
  return {0, n - 1};
}

// Chance that some of 49 independent counts is as unlikely as `count` or less likely.
inline double CountChanceByTrial(const std::vector<long double>& c, int count) {
  const long double mine = c[static_cast<std::size_t>(count)];
  long double outside = 0;
  for (long double v : c)
    if (v <= mine * (1 + 1e-7L)) outside += v;
  // 1 − (1 − outside)^49 without losing a tiny `outside` to the subtraction.
  return static_cast<double>(-std::expm1(49 * std::log1p(-std::min(1.0L, outside))));
}

// How often at least one of the 12 views (6 periods, bonus in or out) calls a fair history
// unusual: the range the help and the user's guide state ("about 16 to 21 times in 100"), for
// every length a history can have. Measured by tools/randomness_false_alarms: 15.9 % at
// 208 draws, 19.2 % at 513, 20.0 % at 3,828 and 20.3 % at 32,767 (intervals in the user's guide).
struct StatedRange {
  double low, high;
};
inline constexpr StatedRange kStatedAnyOfTwelveViews = {0.16, 0.21};

// The figures of the latest `length` draws (0: all), worked out from the draws alone.
struct Expected {
  int draws = 0;
  std::array<int, 50> counts{};
  double e = 0, chi2 = 0, p = 0, chance = 0, countsChance = 0;
  int low = 0, high = 0;
  std::vector<int> extremes;  // every number whose count is the least likely
  std::vector<int> outside;
  int absentDraws = -1;
  std::vector<int> absentNumbers;
  bool tooShort = false;
  std::string verdictFigure = "none";  // the command line's word
  double verdictChance = 1;
};

inline Expected Work(const std::vector<DrawRecord>& history, int length, int k) {
  Expected x;
  const std::size_t first = length == 0 ? 0 : history.size() - static_cast<std::size_t>(length);
  x.draws = static_cast<int>(history.size() - first);
  std::array<int, 50> since{};
  since.fill(x.draws);
  for (std::size_t i = first; i < history.size(); ++i)
    for (int j = 1; j <= k; ++j) {
      ++x.counts[history[i][j]];
      since[history[i][j]] = static_cast<int>(history.size() - 1 - i);
    }
  x.e = x.draws * k / 49.0;
  const std::vector<long double> chances = CountChancesByDraws(x.draws, k);
  const BandByTrial band = NarrowestBand(chances);
  x.low = band.low;
  x.high = band.high;
  double sum = 0;
  long double least = 2;
  for (int n = 1; n <= 49; ++n) {
    sum += (x.counts[n] - x.e) * (x.counts[n] - x.e) / x.e;
    if (x.counts[n] < x.low || x.counts[n] > x.high) x.outside.push_back(n);
    least = std::min(least, chances[static_cast<std::size_t>(x.counts[n])]);
    x.absentDraws = std::max(x.absentDraws, since[n]);
  }
  for (int n = 1; n <= 49; ++n) {
    if (since[n] == x.absentDraws) x.absentNumbers.push_back(n);
    if (chances[static_cast<std::size_t>(x.counts[n])] <= least * (1 + 1e-7L)) x.extremes.push_back(n);
  }
  x.countsChance = CountChanceByTrial(chances, x.counts[x.extremes.front()]);
  x.chi2 = sum * 48 / (49 - k);
  x.p = EvenChiSquareTail(x.chi2, 48);
  x.chance = AbsenceByCoverage(x.absentDraws, k);
  x.tooShort = AbsenceByCoverage(x.draws, k) >= kMark;
  for (const auto& [word, chance] :
       {std::pair<const char*, double>{"counts", x.countsChance}, {"spread", x.p}, {"absence", x.chance}})
    if (chance < kMark && chance < x.verdictChance) x.verdictFigure = word, x.verdictChance = chance;
  return x;
}

// What `tidewell randomness` prints for these figures, line by line.
inline std::string ReportLines(const Expected& x) {
  std::string absent, outside;
  for (int n : x.absentNumbers) absent += " " + std::to_string(n);
  for (int n : x.outside) outside += " " + std::to_string(n);
  const std::string verdict = x.verdictFigure == std::string("none")
                                  ? "usual"
                                  : "unusual " + x.verdictFigure + " " +
                                        (x.verdictChance == 0 ? std::string("0") : Format("%#.3g", x.verdictChance));
  // The farthest numbers by count, the lower count first.
  std::string farthest;
  for (int count = 0; count <= x.draws; ++count) {
    std::string numbers;
    for (int n : x.extremes)
      if (x.counts[n] == count) numbers += " " + std::to_string(n);
    if (!numbers.empty()) farthest += "\nfarthest " + std::to_string(count) + numbers;
  }
  return "draws " + std::to_string(x.draws) + "\nchi2 " + Format("%.4f", x.chi2) + "\ndf 48\np " + Format("%.4f", x.p) +
         farthest + "\ncounts " + Format("%.4f", x.countsChance) + "\nabsent " + std::to_string(x.absentDraws) +
         absent + "\nabsence " + Format("%.4f", x.chance) + "\noutside" + (outside.empty() ? " none" : outside) +
         "\nband " + std::to_string(x.low) + " " + std::to_string(x.high) + "\nverdict " + verdict + "\n";
}

}  // namespace tw::testing
