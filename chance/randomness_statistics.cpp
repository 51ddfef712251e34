#include "chance/randomness_statistics.h"

#include <algorithm>
#include <cmath>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/chi_squared.hpp>

#include "chance/chance_text.h"
#include "data/text_format.h"

namespace tw {

namespace {

// A paint must never throw: out-of-domain arguments give NaN, which the callers rule out.
using Quiet = boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::ignore_error>,
                                            boost::math::policies::overflow_error<boost::math::policies::ignore_error>>;

int CountedPerDraw(int perDraw) { return perDraw == 6 ? 6 : 7; }

// One number's count in N fair draws of k: Binomial(N, k/49).
struct CountDistribution {
  int draws;
  double p;
  double logP, logQ, logDrawsFactorial;

  CountDistribution(int n, int perDraw)
      : draws(std::max(0, n)),
        p(static_cast<double>(CountedPerDraw(perDraw)) / kLottoNumbers),
        logP(std::log(p)),
        logQ(std::log1p(-p)),
        logDrawsFactorial(std::lgamma(draws + 1.0)) {}

  // The most likely count (the upper one where two are equally likely).
  int Mode() const { return std::min(draws, static_cast<int>(std::floor((draws + 1) * p))); }
  // In logarithms, so that counts far out (a chance far below 10^−308) still compare.
  double LogChance(int x) const {
    return logDrawsFactorial - std::lgamma(x + 1.0) - std::lgamma(draws - x + 1.0) + x * logP + (draws - x) * logQ;
  }
};

// Two counts whose chances' logarithms lie this close are equally likely: the rounding of
// lgamma, not the draws, tells them apart.
constexpr double kEquallyLikely = 1e-9;

// Chance that at least one of 49 independent counts falls where each falls with chance
// `each`, without losing digits when `each` is tiny.
double AnyOf49(double each) { return -std::expm1(kLottoNumbers * std::log1p(-each)); }

// The extreme numbers by count, the lower count first: one group, or two when a low and a
// high count are equally unlikely.
std::vector<std::pair<int, std::vector<int>>> ExtremeGroups(const RandomnessFigures& f) {
  std::vector<std::pair<int, std::vector<int>>> groups;
  for (int n : f.extremeNumbers) {
    const int c = f.counts[static_cast<std::size_t>(n)];
    auto g = std::find_if(groups.begin(), groups.end(), [c](const auto& x) { return x.first == c; });
    if (g == groups.end()) g = groups.insert(groups.end(), {c, {}});
    g->second.push_back(n);
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

// "7", "7 and 30", "7, 14 and 30".
std::string NumbersAnd(const std::vector<int>& numbers) {
  std::string s;
  for (std::size_t i = 0; i < numbers.size(); ++i)
    s += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
  return s;
}

}  // namespace

double ExpectedCount(int draws, int perDraw) {
  return static_cast<double>(draws) * CountedPerDraw(perDraw) / kLottoNumbers;
}

CountBand ExactCountBand(int draws, int perDraw) {
  const CountDistribution d(draws, perDraw);
  const double eachInside = std::exp(std::log(kBandCoverage) / kLottoNumbers);
  // A first guess, cheap: grow the band from the most likely count, always by the likelier
  // neighbour, until it holds the chance (for a binomial, one peak, the narrowest band).
  const double ratio = d.p / (1 - d.p);
  int low = d.Mode(), high = low;
  // Boost for the peak itself: its logarithm from lgamma loses digits at long histories.
  double lowChance = boost::math::pdf(boost::math::binomial_distribution<double, Quiet>(d.draws, d.p), low);
  double highChance = lowChance, inside = lowChance;
  while (inside < eachInside) {
    const double below = low > 0 ? lowChance * low / (d.draws - low + 1) / ratio : -1;
    const double above = high < d.draws ? highChance * (d.draws - high) / (high + 1) * ratio : -1;
    if (below < 0 && above < 0) break;
    if (above >= below) {
      ++high;
      highChance = above;
      inside += above;
    } else {
      --low;
      lowChance = below;
      inside += below;
    }
  }
  // Then the rule itself decides each end, so a count lies outside the band exactly when
  // its chance is below the mark, whatever rounding the guess met. CountChance rises
  // toward the most likely count from both sides, and is 1 there.
  const auto inBand = [&](int x) { return CountChance(x, d.draws, perDraw) >= kFigureMark; };
  while (low > 0 && inBand(low - 1)) --low;
  while (low < d.Mode() && !inBand(low)) ++low;
  while (high < d.draws && inBand(high + 1)) ++high;
  while (high > d.Mode() && !inBand(high)) --high;

  const boost::math::binomial_distribution<double, Quiet> count_of(d.draws, d.p);
  const double below = low > 0 ? boost::math::cdf(count_of, low - 1) : 0;
  const double above = high < d.draws ? boost::math::cdf(boost::math::complement(count_of, high)) : 0;
  return {low, high, std::clamp(std::pow(1 - below - above, kLottoNumbers), 0.0, 1.0)};
}

double CountChance(int count, int draws, int perDraw) {
  const CountDistribution d(draws, perDraw);
  if (count < 0 || count > d.draws) return 0;
  // Counts likelier than this one by more than rounding; equally likely ones count as
  // "as unlikely", which keeps the chance on the safe side.
  const double level = d.LogChance(count) + kEquallyLikely;
  const int mode = d.Mode();
  if (d.LogChance(mode) <= level) return 1;
  // The likelier counts form one run [first, last] around the mode: find its ends by
  // halving, the chance rising up to the mode and falling after it.
  int lo = 0, hi = mode;  // first: the lowest x ≤ mode above the level
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (d.LogChance(mid) > level) hi = mid;
    else lo = mid + 1;
  }
  const int first = lo;
  lo = mode, hi = d.draws;  // last: the highest x ≥ mode above the level
  while (lo < hi) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (d.LogChance(mid) > level) lo = mid;
    else hi = mid - 1;
  }
  const int last = lo;
  const boost::math::binomial_distribution<double, Quiet> count_of(d.draws, d.p);
  double outside = 0;
  if (first > 0) outside += boost::math::cdf(count_of, first - 1);
  if (last < d.draws) outside += boost::math::cdf(boost::math::complement(count_of, last));
  return std::clamp(AnyOf49(std::min(1.0, outside)), 0.0, 1.0);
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

const char* FigureWord(RandomnessFigure f) {
  switch (f) {
    case RandomnessFigure::Counts: return "counts";
    case RandomnessFigure::Spread: return "spread";
    case RandomnessFigure::Absence: return "absence";
    case RandomnessFigure::None: break;
  }
  return "none";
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
  f.band = ExactCountBand(f.draws, f.perDraw);
  int lowest = f.counts[1], highest = f.counts[1];
  for (int n = 1; n <= kLottoNumbers; ++n) {
    const int c = f.counts[static_cast<std::size_t>(n)];
    if (c < f.band.low || c > f.band.high) f.outside.push_back(n);
    lowest = std::min(lowest, c);
    highest = std::max(highest, c);
  }
  // With one peak, the least likely count is the lowest or the highest one, or both.
  const CountDistribution d(f.draws, f.perDraw);
  const double least = std::min(d.LogChance(lowest), d.LogChance(highest));
  for (int n = 1; n <= kLottoNumbers; ++n)
    if (d.LogChance(f.counts[static_cast<std::size_t>(n)]) <= least + kEquallyLikely) f.extremeNumbers.push_back(n);
  f.countsChance = std::min(CountChance(lowest, f.draws, f.perDraw), CountChance(highest, f.draws, f.perDraw));

  f.chiSquare = CorrectedChiSquare(f.counts, f.draws, f.perDraw);
  f.pValue = ChiSquareUpperTail(f.chiSquare, kCountDegreesOfFreedom);

  for (int n = 1; n <= kLottoNumbers; ++n)
    f.absentDraws = std::max(f.absentDraws, f.draws - 1 - lastSeen[static_cast<std::size_t>(n)]);
  for (int n = 1; n <= kLottoNumbers; ++n)
    if (f.draws - 1 - lastSeen[static_cast<std::size_t>(n)] == f.absentDraws) f.absentNumbers.push_back(n);
  f.absenceChance = AbsenceChance(f.absentDraws, f.perDraw);
  f.absenceTooShort = AbsenceChance(f.draws, f.perDraw) >= kFigureMark;

  for (const auto& [figure, chance] :
       {std::pair{RandomnessFigure::Counts, f.countsChance}, std::pair{RandomnessFigure::Spread, f.pValue},
        std::pair{RandomnessFigure::Absence, f.absenceChance}})
    if (chance < kFigureMark && chance < f.verdictChance) {
      f.verdictFigure = figure;
      f.verdictChance = chance;
    }
  return f;
}

std::string OutsideList(const RandomnessFigures& f) {
  if (f.outside.empty()) return "none";
  std::string s;
  for (int n : f.outside) s += (s.empty() ? "" : " ") + std::to_string(n);
  return s;
}

std::string CountsText(const RandomnessFigures& f) {
  const auto groups = ExtremeGroups(f);
  std::string s = "Farthest out: ";
  if (f.extremeNumbers.size() == kLottoNumbers) {
    // No count is farther out than another.
    s += "every number, ";
    s += groups.size() == 1
             ? "each drawn " + Plural(groups.front().first, "time", "times")
             : "drawn " + std::to_string(groups.front().first) + " or " + Plural(groups.back().first, "time", "times");
  } else {
    for (std::size_t i = 0; i < groups.size(); ++i) {
      const auto& [count, numbers] = groups[i];
      s += (i == 0 ? "" : ", and ") + NumbersAnd(numbers) + (numbers.size() == 1 ? ", drawn " : ", each drawn ") +
           Plural(count, "time", "times");
    }
  }
  return s + "; chance of a count so far out: " + ChanceText(f.countsChance);
}

std::string AbsenceText(const RandomnessFigures& f) {
  const std::string head = f.absentDraws == f.draws && f.draws > 1
                               ? "Absent all " + std::to_string(f.draws) + " draws: "
                               : "Longest absent, for " + Plural(f.absentDraws, "draw", "draws") + ": ";
  const std::string tail =
      f.absenceTooShort ? "; " + Plural(f.draws, "draw is", "draws are") + " too few for any absence to be unusual."
                        : "; chance of an absence so long: " + ChanceText(f.absenceChance);
  return head + NumberList(f.absentNumbers) + tail;
}

std::string RandomnessVerdict(const RandomnessFigures& f) {
  std::string subject;
  switch (f.verdictFigure) {
    case RandomnessFigure::None: return "Nothing in this view is unusual for a fair draw: no chance below 1 in 60.";
    case RandomnessFigure::Counts:
      subject = f.extremeNumbers.size() == 1 ? "the count of " + std::to_string(f.extremeNumbers.front())
                                             : "the counts of " + std::to_string(f.extremeNumbers.size()) + " numbers";
      break;
    case RandomnessFigure::Spread: subject = "the spread"; break;
    case RandomnessFigure::Absence:
      subject = f.absentNumbers.size() == 1 ? "the absence of " + std::to_string(f.absentNumbers.front())
                                            : "the absence of " + std::to_string(f.absentNumbers.size()) + " numbers";
      break;
  }
  return "Unusual for a fair draw in this view: " + subject + ", chance " + ChanceText(f.verdictChance) + ".";
}

std::vector<std::string> RandomnessReportLines(const RandomnessFigures& f) {
  std::string absent = "absent " + std::to_string(f.absentDraws);
  for (int n : f.absentNumbers) absent += " " + std::to_string(n);
  std::vector<std::string> lines = {"draws " + std::to_string(f.draws), "chi2 " + FixedPoint(f.chiSquare, 4),
                                    "df " + std::to_string(kCountDegreesOfFreedom), "p " + FixedPoint(f.pValue, 4)};
  for (const auto& [count, numbers] : ExtremeGroups(f)) {
    std::string line = "farthest " + std::to_string(count);
    for (int n : numbers) line += " " + std::to_string(n);
    lines.push_back(line);
  }
  lines.insert(lines.end(),
               {"counts " + FixedPoint(f.countsChance, 4), absent, "absence " + FixedPoint(f.absenceChance, 4),
                "outside " + OutsideList(f), "band " + std::to_string(f.band.low) + " " + std::to_string(f.band.high),
                f.Unusual() ? std::string("verdict unusual ") + FigureWord(f.verdictFigure) + " " +
                                  SignificantText(f.verdictChance)
                            : std::string("verdict usual")});
  return lines;
}

FigureTable RandomnessFigureTable(const RandomnessFigures& f) {
  return FigureTableOfLines({"figure", "value"}, RandomnessReportLines(f));
}

}  // namespace tw
