#pragma once
// Reference values of the randomness figures, worked out by other means than the
// program's: closed forms and a draw-by-draw recurrence, no Boost.
#include <array>
#include <cmath>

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

}  // namespace tw::testing
