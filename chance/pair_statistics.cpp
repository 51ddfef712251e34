#include "chance/pair_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/special_functions/erf.hpp>

#include "chance/randomness_statistics.h"
#include "data/text_format.h"

namespace tw {

namespace {

// A paint must never throw: out-of-domain arguments give NaN, which the callers rule out.
using Quiet = boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::ignore_error>,
                                            boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;
using Binomial = boost::math::binomial_distribution<double, Quiet>;

int CountedPerDraw(int perDraw) { return perDraw == 6 ? 6 : 7; }

constexpr int kPairOrdered = kLottoNumbers * (kLottoNumbers - 1);  // 2,352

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

bool IsLikeliestPairCount(int count, int draws, int perDraw) {
  const int k = CountedPerDraw(perDraw);
  const long long scaled = (static_cast<long long>(draws) + 1) * k * (k - 1);  // (N + 1)·p·2,352
  const long long likeliest = scaled / kPairOrdered;
  return count == likeliest || (scaled % kPairOrdered == 0 && likeliest > 0 && count == likeliest - 1);
}

PairOwnChance OwnChanceOfPair(int count, int draws, int perDraw) {
  if (IsLikeliestPairCount(count, draws, perDraw)) return {};
  const double high = PairChanceAtLeast(count, draws, perDraw), low = PairChanceAtMost(count, draws, perDraw);
  if (high < low) return {PairSide::High, high};
  if (low < high) return {PairSide::Low, low};
  return {};
}

namespace {

// z with P(Z ≥ z) = share for a standard normal Z: where a search for a tail starts.
double NormalAbove(double share) { return std::sqrt(2.0) * boost::math::erfc_inv(2 * std::clamp(share, 1e-12, 0.5)); }

}  // namespace

int PairCountRareFrom(double share, int draws, int perDraw) {
  // The upper tail falls as the count rises. Start near the normal guess and step: a few
  // tails even for a long history.
  const double guess = ExpectedPairCount(draws, perDraw) + NormalAbove(share) * PairCountSigma(draws, perDraw);
  int c = std::clamp(static_cast<int>(std::ceil(guess)), 0, draws + 1);
  if (PairChanceAtLeast(c, draws, perDraw) < share) {
    while (c > 0 && PairChanceAtLeast(c - 1, draws, perDraw) < share) --c;
  } else {
    while (!(PairChanceAtLeast(++c, draws, perDraw) < share)) {
    }  // ends by draws + 1, whose tail is 0
  }
  return c;
}

int PairCountRareUpTo(double share, int draws, int perDraw) {
  // The lower tail rises with the count; −1 has none.
  const double guess = ExpectedPairCount(draws, perDraw) - NormalAbove(share) * PairCountSigma(draws, perDraw);
  int c = std::clamp(static_cast<int>(std::floor(guess)), -1, draws);
  if (PairChanceAtMost(c, draws, perDraw) < share) {
    while (c < draws && PairChanceAtMost(c + 1, draws, perDraw) < share) ++c;
  } else {
    while (c >= 0 && !(PairChanceAtMost(--c, draws, perDraw) < share)) {
    }
  }
  return c;
}

namespace {

// One row of the simulated table: at `draws` draws, the largest pair count `most`, x = log Λ
// with Λ = −1,176·log(1 − q) and q = P(one pair reaches `most`), and the r that makes
// P(largest < most) = exp(−r·Λ). Independent pairs would give r = 1; pairs that share a
// number come up together, so r stays a little below it.
struct MaximumEntry {
  std::int16_t perDraw, draws, most;
  float x, r;
};

constexpr MaximumEntry kMaximumTable[] = {
#include "chance/pair_maximum_table.inc"
};

struct MaximumRow {
  int draws;
  std::span<const MaximumEntry> entries;  // by `most` ascending, so by x descending
};

const std::vector<MaximumRow>& MaximumRows(int perDraw) {
  static const std::array<std::vector<MaximumRow>, 2> rows = [] {
    std::array<std::vector<MaximumRow>, 2> out;
    const std::span<const MaximumEntry> all(kMaximumTable);
    for (std::size_t i = 0; i < all.size();) {
      std::size_t j = i;
      while (j < all.size() && all[j].perDraw == all[i].perDraw && all[j].draws == all[i].draws) ++j;
      out[all[i].perDraw == 6 ? 0 : 1].push_back({all[i].draws, all.subspan(i, j - i)});
      i = j;
    }
    return out;
  }();
  return rows[perDraw == 6 ? 0 : 1];
}

// r at x along one row, straight between its entries and level beyond them.
double RatioAt(const MaximumRow& row, double x) {
  const auto& e = row.entries;
  if (e.empty()) return 1;
  if (x >= e.front().x) return e.front().r;
  if (x <= e.back().x) return e.back().r;
  std::size_t i = 1;
  while (e[i].x > x) ++i;
  const double t = (e[i - 1].x - x) / (e[i - 1].x - e[i].x);
  return e[i - 1].r + t * (e[i].r - e[i - 1].r);
}

}  // namespace

double PairMaximumChance(int most, int draws, int perDraw) {
  if (most <= 1 && draws >= 1) return 1;  // every draw holds pairs
  const double q = PairChanceAtLeast(most, draws, perDraw);
  if (q >= 1) return 1;
  if (!(q > 0)) return 0;
  const double hazard = -kPairCount * std::log1p(-q);  // Λ
  const double x = std::log(hazard);
  const std::vector<MaximumRow>& rows = MaximumRows(perDraw);
  double r = 1;
  if (!rows.empty()) {
    // The rows at and round `draws`, and straight between them in log N.
    const auto after =
        std::lower_bound(rows.begin(), rows.end(), draws, [](const MaximumRow& row, int n) { return row.draws < n; });
    if (after == rows.end()) r = RatioAt(rows.back(), x);
    else if (after->draws == draws || after == rows.begin()) r = RatioAt(*after, x);
    else {
      const MaximumRow& before = *(after - 1);
      const double t = std::log(static_cast<double>(draws) / before.draws) /
                       std::log(static_cast<double>(after->draws) / before.draws);
      r = RatioAt(before, x) + t * (RatioAt(*after, x) - RatioAt(before, x));
    }
  }
  return -std::expm1(-r * hazard);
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
  // One pass, flat tables: the regular numbers' pairs at lower·50 + higher, and each regular
  // number with the bonus at number·50 + bonus, whichever is lower, folded in after the
  // pass, so that no draw waits on a comparison it cannot foresee.
  constexpr int kRow = 50;
  std::array<int, kRow * kRow> regular{}, withBonus{};
  const bool bonus = f.perDraw == 7;
  for (const DrawRecord& r : draws) {
    // A sound record's regular numbers ascend and its bonus is none of them; any other
    // record counts only the pairs it holds of distinct numbers 1..49.
    const bool sound =
        counted(r[1]) && r[1] < r[2] && r[2] < r[3] && r[3] < r[4] && r[4] < r[5] && r[5] < r[6] && counted(r[6]) &&
        !(bonus && (r[7] == r[1] || r[7] == r[2] || r[7] == r[3] || r[7] == r[4] || r[7] == r[5] || r[7] == r[6]));
    if (sound) {
      for (int i = 1; i <= 5; ++i) {
        int* row = regular.data() + r[i] * kRow;
        for (int j = i + 1; j <= 6; ++j) ++row[r[j]];
      }
      if (bonus && counted(r[7]))
        for (int i = 1; i <= 6; ++i) ++withBonus[static_cast<std::size_t>(r[i] * kRow + r[7])];
      continue;
    }
    // Each pair of the distinct numbers the record holds, once.
    std::uint64_t held = 0;
    for (int i = 1; i <= (bonus ? 7 : 6); ++i)
      if (counted(r[i])) held |= std::uint64_t{1} << r[i];
    for (int a = 1; a < kLottoNumbers; ++a)
      if (held >> a & 1)
        for (int b = a + 1; b <= kLottoNumbers; ++b)
          if (held >> b & 1) ++regular[static_cast<std::size_t>(a * kRow + b)];
  }
  f.expected = ExpectedPairCount(f.draws, f.perDraw);
  f.sigma = PairCountSigma(f.draws, f.perDraw);

  std::vector<PairCount> all;
  all.reserve(kPairCount);
  int most = 0;
  for (int a = 1; a < kLottoNumbers; ++a)
    for (int b = a + 1; b <= kLottoNumbers; ++b) {
      const int n = regular[static_cast<std::size_t>(a * kRow + b)] +
                    withBonus[static_cast<std::size_t>(a * kRow + b)] +
                    withBonus[static_cast<std::size_t>(b * kRow + a)];
      f.counts[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = n;
      most = std::max(most, n);
      all.push_back({a, b, n});
    }
  const std::size_t take = static_cast<std::size_t>(std::clamp(topCount, 0, kPairCount));
  std::partial_sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(take), all.end(),
                    [](const PairCount& x, const PairCount& y) {
                      if (x.count != y.count) return x.count > y.count;
                      return x.low != y.low ? x.low < y.low : x.high < y.high;
                    });
  all.resize(take);
  f.top = std::move(all);
  f.mostChance = PairMaximumChance(most, f.draws, f.perDraw);
  return f;
}

std::vector<std::string> PairReportLines(const PairFigures& f) {
  std::vector<std::string> lines = {"draws " + std::to_string(f.draws), "expected " + FixedPoint(f.expected, 4)};
  for (const PairCount& p : f.top)
    lines.push_back("pair " + std::to_string(p.low) + " " + std::to_string(p.high) + " " + std::to_string(p.count));
  lines.push_back("most-chance " + FixedPoint(f.mostChance, 4));
  return lines;
}

std::vector<std::string> PickedPairLines(const PairFigures& f, int low, int high) {
  const int count = f.Count(low, high);
  const PairOwnChance own = OwnChanceOfPair(count, f.draws, f.perDraw);
  const char* side = own.side == PairSide::High ? "high" : own.side == PairSide::Low ? "low" : "usual";
  return {"picked " + std::to_string(std::min(low, high)) + " " + std::to_string(std::max(low, high)) + " " +
              std::to_string(count),
          std::string("picked-chance ") + side + " " + FixedPoint(own.chance, 4)};
}

FigureTable PairFigureTable(const PairFigures& f, int pickedLow, int pickedHigh) {
  std::vector<std::string> lines = PairReportLines(f);
  for (std::string& line : PickedPairLines(f, pickedLow, pickedHigh)) lines.push_back(std::move(line));
  return FigureTableOfLines({"figure", "value"}, lines);
}

}  // namespace tw
