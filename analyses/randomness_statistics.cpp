#include "analyses/randomness_statistics.h"

#include <algorithm>
#include <cmath>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>

namespace tw {

namespace {

// A paint must never throw: out-of-domain arguments give NaN, which the callers rule out.
using Quiet = boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::ignore_error>,
                                            boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;

constexpr double kBandCoverage = 0.95;

int CountedPerDraw(int perDraw) { return perDraw == 6 ? 6 : 7; }

}  // namespace

double ExpectedCount(int draws, int perDraw) {
  return static_cast<double>(draws) * CountedPerDraw(perDraw) / kLottoNumbers;
}

double CountSigma(int draws, int perDraw) {
  const double p = static_cast<double>(CountedPerDraw(perDraw)) / kLottoNumbers;
  return std::sqrt(static_cast<double>(draws) * p * (1 - p));
}

double BandZ() {
  // A constant of the check: worked out once, not at every paint.
  static const double z = [] {
    // 1 − 0.95^(1/49), without losing digits to the subtraction.
    const double eachOutside = -std::expm1(std::log(kBandCoverage) / kLottoNumbers);
    return boost::math::quantile(
        boost::math::complement(boost::math::normal_distribution<double, Quiet>(), eachOutside / 2));
  }();
  return z;
}

double RawChiSquare(const CountsOf49& counts, int draws, int perDraw) {
  const double e = ExpectedCount(draws, perDraw);
  if (!(e > 0)) return 0;  // no draws: nothing deviates
  double sum = 0;
  for (int n = 1; n <= kLottoNumbers; ++n) {
    const double d = counts[static_cast<std::size_t>(n)] - e;
    sum += d * d;
  }
  return sum / e;
}

double CorrectedChiSquare(const CountsOf49& counts, int draws, int perDraw) {
  const int k = CountedPerDraw(perDraw);
  return RawChiSquare(counts, draws, k) * kCountDegreesOfFreedom / (kLottoNumbers - k);
}

double ChiSquareUpperTail(double x, int degreesOfFreedom) {
  if (!(x > 0)) return 1;
  if (std::isinf(x)) return 0;
  return boost::math::cdf(
      boost::math::complement(boost::math::chi_squared_distribution<double, Quiet>(degreesOfFreedom), x));
}

double AbsenceChance(int absentDraws, int perDraw) {
  if (absentDraws <= 0) return 1;  // absent for no draws at all: every number is
  const int k = CountedPerDraw(perDraw);
  // Fewer than 49 numbers drawn in all: some number is absent for certain. Said outright,
  // since the sum below reaches 1 only to within a few parts in 10^12 there.
  if (static_cast<long>(absentDraws) * k < kLottoNumbers) return 1;
  // Long double: for short absences the alternating terms reach about 10^12 and cancel
  // to a chance near 1; the extra digits keep the sum good to far more than four places.
  long double sum = 0;
  long double ways = 1;  // C(49, j), exact: every value fits the 64-bit mantissa
  for (int j = 1; j <= kLottoNumbers - k; ++j) {
    ways = ways * (kLottoNumbers + 1 - j) / j;
    // C(49 − j, k) / C(49, k) as a product of ratios below 1: nothing overflows.
    long double q = 1;
    for (int i = 0; i < k; ++i) q *= static_cast<long double>(kLottoNumbers - j - i) / (kLottoNumbers - i);
    // q^S by squaring (a powl call costs as much as the whole sum); underflows to 0 for
    // long absences, as it should.
    long double power = 1;
    for (unsigned s = static_cast<unsigned>(absentDraws); s != 0; s >>= 1, q *= q)
      if (s & 1u) power *= q;
    const long double term = ways * power;
    sum += j % 2 == 1 ? term : -term;
  }
  return static_cast<double>(std::clamp(sum, 0.0L, 1.0L));
}

RandomnessFigures ComputeRandomnessFigures(std::span<const DrawRecord> draws, int perDraw) {
  RandomnessFigures f;
  f.perDraw = CountedPerDraw(perDraw);
  f.draws = static_cast<int>(draws.size());
  std::array<int, kLottoNumbers + 1> lastSeen;
  lastSeen.fill(-1);
  for (int i = 0; i < f.draws; ++i) {
    const DrawRecord& r = draws[static_cast<std::size_t>(i)];
    for (int j = 1; j <= f.perDraw; ++j) {
      const int v = r[j];
      if (v < 1 || v > kLottoNumbers) continue;
      ++f.counts[static_cast<std::size_t>(v)];
      lastSeen[static_cast<std::size_t>(v)] = i;
    }
  }

  f.expected = ExpectedCount(f.draws, f.perDraw);
  f.sigma = CountSigma(f.draws, f.perDraw);
  const double halfWidth = BandZ() * f.sigma;
  f.bandLow = f.expected - halfWidth;
  f.bandHigh = f.expected + halfWidth;
  for (int n = 1; n <= kLottoNumbers; ++n) {
    const int c = f.counts[static_cast<std::size_t>(n)];
    if (c < f.bandLow || c > f.bandHigh) f.outside.push_back(n);
  }
  f.chiSquare = CorrectedChiSquare(f.counts, f.draws, f.perDraw);
  f.pValue = ChiSquareUpperTail(f.chiSquare, kCountDegreesOfFreedom);

  for (int n = 1; n <= kLottoNumbers; ++n) {
    const int absent = f.draws - 1 - lastSeen[static_cast<std::size_t>(n)];
    if (f.absentNumber == 0 || absent > f.absentDraws) {
      f.absentNumber = n;
      f.absentDraws = absent;
    }
  }
  f.absenceChance = AbsenceChance(f.absentDraws, f.perDraw);
  return f;
}

}  // namespace tw
