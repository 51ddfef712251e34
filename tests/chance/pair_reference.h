#pragma once
// The binomial tail the pair figures are checked against, worked out term by term from
// the pmf in long double; no Boost.
#include <cmath>

namespace tw::testing {

// P(Binomial(n, p) ≥ c).
inline double BinomialAtLeast(int c, int n, double p) {
  long double term = std::pow(static_cast<long double>(1 - p), n);  // P(X = 0)
  long double below = 0;
  for (int i = 0; i < c && i <= n; ++i) {
    below += term;
    term = term * (n - i) / (i + 1) * p / (1 - p);
  }
  return static_cast<double>(1 - below);
}

}  // namespace tw::testing
