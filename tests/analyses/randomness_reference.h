#pragma once
// Reference values of the randomness figures, worked out by other means than the
// program's: closed forms, a draw-by-draw recurrence, a bisection; no Boost.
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

// z with (1 − erfc(z/√2))^49 = 0.95, by bisection.
inline double BandZByBisection() {
  double lo = 2, hi = 5;
  for (int i = 0; i < 100; ++i) {
    const double mid = (lo + hi) / 2;
    (std::pow(1 - std::erfc(mid / std::sqrt(2.0)), 49) < 0.95 ? lo : hi) = mid;
  }
  return lo;
}

// The figures of the latest `length` draws (0: all), worked out from the draws alone.
struct Expected {
  int draws = 0;
  std::array<int, 50> counts{};
  double e = 0, low = 0, high = 0, chi2 = 0, p = 0, chance = 0;
  std::vector<int> outside;
  int absentNumber = 0, absentDraws = -1;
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
  const double sigma = std::sqrt(x.draws * (k / 49.0) * (1 - k / 49.0));
  x.low = x.e - BandZByBisection() * sigma;
  x.high = x.e + BandZByBisection() * sigma;
  double sum = 0;
  for (int n = 1; n <= 49; ++n) {
    sum += (x.counts[n] - x.e) * (x.counts[n] - x.e) / x.e;
    if (x.counts[n] < x.low || x.counts[n] > x.high) x.outside.push_back(n);
    if (since[n] > x.absentDraws) x.absentNumber = n, x.absentDraws = since[n];
  }
  x.chi2 = sum * 48 / (49 - k);
  x.p = EvenChiSquareTail(x.chi2, 48);
  x.chance = AbsenceByCoverage(x.absentDraws, k);
  return x;
}

}  // namespace tw::testing
