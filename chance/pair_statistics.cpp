#include "chance/pair_statistics.h"

#include <algorithm>
#include <cmath>

#include <boost/math/distributions/binomial.hpp>

#include "chance/randomness_statistics.h"
#include "data/text_format.h"

namespace tw {

namespace {

// A paint must never throw: out-of-domain arguments give NaN, which the callers rule out.
using Quiet = boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::ignore_error>,
                                            boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;
using Binomial = boost::math::binomial_distribution<double, Quiet>;

int CountedPerDraw(int perDraw) { return perDraw == 6 ? 6 : 7; }

}  // namespace

double PairChancePerDraw(int perDraw) {
  const int k = CountedPerDraw(perDraw);
  return static_cast<double>(k * (k - 1)) / (kLottoNumbers * (kLottoNumbers - 1));
}

double ExpectedPairCount(int draws, int perDraw) { return draws * PairChancePerDraw(perDraw); }

double PairCountSigma(int draws, int perDraw) {
  const double p = PairChancePerDraw(perDraw);
  return std::sqrt(draws * p * (1 - p));
}

double PairChanceAtLeast(int count, int draws, int perDraw) {
  if (count <= 0) return 1;
  if (count > draws) return 0;
  return boost::math::cdf(boost::math::complement(Binomial(draws, PairChancePerDraw(perDraw)), count - 1));
}

double PairChanceAtMost(int count, int draws, int perDraw) {
  if (count < 0) return 0;
  if (count >= draws) return 1;
  return boost::math::cdf(Binomial(draws, PairChancePerDraw(perDraw)), count);
}

double PairOwnChance(int count, int draws, int perDraw) {
  return count >= ExpectedPairCount(draws, perDraw) ? PairChanceAtLeast(count, draws, perDraw)
                                                    : PairChanceAtMost(count, draws, perDraw);
}

double SomePairReachesBound(int count, int draws, int perDraw) {
  return std::min(1.0, kPairCount * PairChanceAtLeast(count, draws, perDraw));
}

int PairFigures::Count(int a, int b) const {
  if (a > b) std::swap(a, b);
  if (a < 1 || b > kLottoNumbers || a == b) return 0;
  return counts[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
}

bool PairFigures::MostUnusual() const { return mostChance <= kUnusualLevel; }

PairFigures ComputePairFigures(std::span<const DrawRecord> draws, int perDraw, int topCount) {
  PairFigures f;
  f.perDraw = CountedPerDraw(perDraw);
  f.draws = static_cast<int>(draws.size());
  const auto counted = [](int x) { return x >= 1 && x <= kLottoNumbers; };
  for (const DrawRecord& r : draws) {
    // A sound record's regular numbers ascend, so each of their pairs is under its lower
    // number at once; the bonus pairs with each of them whichever is lower. Any other
    // record counts only the pairs it holds of distinct numbers 1..49.
    const bool sound =
        counted(r[1]) && r[1] < r[2] && r[2] < r[3] && r[3] < r[4] && r[4] < r[5] && r[5] < r[6] && counted(r[6]);
    for (int i = 1; i <= 6; ++i) {
      if (!sound && !counted(r[i])) continue;
      std::array<int, 50>& row = f.counts[r[i]];
      for (int j = i + 1; j <= 6; ++j)
        if (sound || (counted(r[j]) && r[j] > r[i])) ++row[r[j]];
    }
    if (f.perDraw == 7 && counted(r[7]))
      for (int i = 1; i <= 6; ++i)
        if ((sound || counted(r[i])) && r[i] != r[7]) ++f.counts[std::min(r[i], r[7])][std::max(r[i], r[7])];
  }
  f.expected = ExpectedPairCount(f.draws, f.perDraw);
  f.sigma = PairCountSigma(f.draws, f.perDraw);

  std::vector<PairCount> all;
  all.reserve(kPairCount);
  for (int a = 1; a < kLottoNumbers; ++a)
    for (int b = a + 1; b <= kLottoNumbers; ++b)
      all.push_back({a, b, f.counts[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]});
  const std::size_t take = static_cast<std::size_t>(std::clamp(topCount, 0, kPairCount));
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(take), all.end(),
                    [](const PairCount& x, const PairCount& y) {
                      if (x.count != y.count) return x.count > y.count;
                      return x.low != y.low ? x.low < y.low : x.high < y.high;
                    });
  all.resize(take);
  f.top = std::move(all);
  int most = 0;
  for (int a = 1; a < kLottoNumbers; ++a)
    for (int b = a + 1; b <= kLottoNumbers; ++b)
      most = std::max(most, f.counts[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)]);
  f.mostChance = SomePairReachesBound(most, f.draws, f.perDraw);
  return f;
}

std::vector<std::string> PairReportLines(const PairFigures& f) {
  std::vector<std::string> lines = {"draws " + std::to_string(f.draws), "expected " + FixedPoint(f.expected, 4)};
  for (const PairCount& p : f.top)
    lines.push_back("pair " + std::to_string(p.low) + " " + std::to_string(p.high) + " " + std::to_string(p.count));
  lines.push_back("most-chance " + FixedPoint(f.mostChance, 4));
  return lines;
}

}  // namespace tw
