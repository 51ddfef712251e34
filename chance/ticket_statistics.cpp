/*
 * Compares one ticket of six numbers with past draws and with what chance alone would give. The
 * ticket becomes a bit mask, each draw of the chosen period is sorted into a match level, and the
 * tallies are set beside expected counts worked out from exact combinations. The draws with three
 * or more matches are then pooled and judged by the two binomial tails, which decide the verdict.
 * The report lines and the table only reword the finished figures, so they must come after the
 * computation.
 */
#include "chance/ticket_statistics.h"

#include <algorithm>
#include <boost/math/distributions/binomial.hpp>

#include "chance/chance_text.h"
#include "data/draw_store.h"
#include "data/text_format.h"

namespace tw {

namespace {

// Bit n stands for number n, so 1 to 49 fit in 64 bits and bit 0 stays clear.
std::uint64_t MaskOf(const Ticket& t) {
  std::uint64_t m = 0;
  for (std::uint8_t n : t) m |= std::uint64_t{1} << n;
  return m;
}

// The range test comes first: a shift by a negative amount or by 64 or more is undefined, and a
// number outside 1 to 49 simply counts as not on the ticket.
bool OnTicket(std::uint64_t mask, int n) { return n >= 1 && n <= 49 && ((mask >> n) & 1u) != 0; }

int RegularMatches(const DrawRecord& d, std::uint64_t mask) {
  int m = 0;
  for (int j = 1; j <= 6; ++j) m += OnTicket(mask, d[j]) ? 1 : 0;
  return m;
}

// The bonus number, d[7], matters only beside exactly five regular matches; with four regular
// matches and the bonus the level is still Four.
MatchLevel LevelOf(const DrawRecord& d, std::uint64_t mask) {
  switch (RegularMatches(d, mask)) {
    case 6: return MatchLevel::Six;
    case 5: return OnTicket(mask, d[7]) ? MatchLevel::FivePlusBonus : MatchLevel::Five;
    case 4: return MatchLevel::Four;
    case 3: return MatchLevel::Three;
    case 2: return MatchLevel::Two;
    case 1: return MatchLevel::One;
    default: return MatchLevel::None;
  }
}

std::int64_t Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  std::int64_t c = 1;
  // Multiplying before dividing keeps each step whole, since after step i the value is C(n − k +
  // i, i). For C(6, 4) it runs 3, 6, 10, 15.
  for (int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

BestDraw BestDrawOf(const DrawRecord& d, int index, MatchLevel level, std::uint64_t mask) {
  BestDraw b;
  b.index = index;
  b.level = level;
  for (int j = 1; j <= 6; ++j)
    if (OnTicket(mask, d[j])) b.matched.push_back(d[j]);
  // The bonus is recorded only where it raised the level.
  if (level == MatchLevel::FivePlusBonus) b.bonus = d[7];
  return b;
}

}  // namespace

std::optional<Ticket> MakeTicket(std::span<const int> numbers) {
  if (numbers.size() != kTicketNumbers) return std::nullopt;
  Ticket t{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    // Checked before the narrowing to eight bits, where 257 would turn into a valid 1.
    if (numbers[i] < 1 || numbers[i] > 49) return std::nullopt;
    t[i] = static_cast<std::uint8_t>(numbers[i]);
  }
  // Sorting puts equal numbers side by side, which is what lets adjacent_find catch a duplicate.
  std::sort(t.begin(), t.end());
  if (std::adjacent_find(t.begin(), t.end()) != t.end()) return std::nullopt;
  return t;
}

int MatchedNumbers(MatchLevel l) {
  switch (l) {
    case MatchLevel::Six: return 6;
    case MatchLevel::FivePlusBonus:
    case MatchLevel::Five: return 5;
    case MatchLevel::Four: return 4;
    case MatchLevel::Three: return 3;
    case MatchLevel::Two: return 2;
    case MatchLevel::One: return 1;
    case MatchLevel::None: return 0;
  }
  return 0;
}

const char* LevelName(MatchLevel l) {
  switch (l) {
    case MatchLevel::Six: return "6";
    case MatchLevel::FivePlusBonus: return "5+bonus";
    case MatchLevel::Five: return "5";
    case MatchLevel::Four: return "4";
    case MatchLevel::Three: return "3";
    case MatchLevel::Two: return "2";
    case MatchLevel::One: return "1";
    case MatchLevel::None: return "0";
  }
  return "";
}

MatchLevel LevelOf(const DrawRecord& draw, const Ticket& t) { return LevelOf(draw, MaskOf(t)); }

// Counts the tickets that reach a level against one draw: m of the six drawn numbers and the rest
// from the other 43. For five matches that is 6 · 43 = 258, split into 258 / 43 = 6 with the bonus
// and 252 without; three matches give 20 · 12,341 = 246,820.
std::int64_t LevelWays(MatchLevel l) {
  // Five of six drawn leaves one of the draw's numbers off the ticket and the bonus one of
  // the 43 numbers the draw did not take: the ticket's sixth is it in one case of 43.
  constexpr int kOffTicket = 49 - kTicketNumbers;
  const int m = MatchedNumbers(l);
  const std::int64_t ways = Choose(kTicketNumbers, m) * Choose(kOffTicket, kTicketNumbers - m);
  if (l == MatchLevel::FivePlusBonus) return ways / kOffTicket;
  if (l == MatchLevel::Five) return ways - ways / kOffTicket;
  return ways;
}

double LevelChance(MatchLevel l) { return static_cast<double>(LevelWays(l)) / static_cast<double>(kTicketDrawWays); }

double ThreeOrMoreChance() {
  std::int64_t ways = 0;
  for (MatchLevel l : kAllMatchLevels)
    if (IsThreeOrMore(l)) ways += LevelWays(l);
  return static_cast<double>(ways) / static_cast<double>(kTicketDrawWays);
}

double BinomialUpperTail(int hits, int draws, double p) {
  // Zero or more hits is certain even with no draws, while a positive count out of none is
  // impossible.
  if (hits <= 0 || draws <= 0) return hits <= 0 ? 1.0 : 0.0;
  if (hits > draws) return 0.0;
  const boost::math::binomial_distribution<double> b(draws, p);
  // The complement of P(X ≤ hits − 1) is P(X ≥ hits), so the observed count itself is included.
  return boost::math::cdf(boost::math::complement(b, hits - 1));
}

double BinomialLowerTail(int hits, int draws, double p) {
  if (hits < 0) return 0.0;
  // Also covers an empty period, where 0 hits in 0 draws gives 1.
  if (hits >= draws) return 1.0;
  const boost::math::binomial_distribution<double> b(draws, p);
  return boost::math::cdf(b, hits);
}

TicketFigures ComputeTicketFigures(std::span<const DrawRecord> history, TimePeriod timePeriod, const Ticket& ticket) {
  TicketFigures f;
  f.ticket = ticket;
  std::size_t take = history.size();
  if (IsRecentPeriod(timePeriod))
    take = std::min<std::size_t>(take, PeriodDrawCount[static_cast<std::size_t>(PeriodIndex(timePeriod))]);
  // Indexes stay positions in the whole history, not in the period, so the latest and best draws
  // can be looked up there directly.
  const int first = static_cast<int>(history.size() - take);
  f.draws = static_cast<int>(take);

  const std::uint64_t mask = MaskOf(ticket);
  // Newest first, so the first draw seen at a level is its latest and, among equals, the
  // best list keeps the latest.
  for (int i = static_cast<int>(history.size()) - 1; i >= first; --i) {
    const DrawRecord& d = history[static_cast<std::size_t>(i)];
    const MatchLevel level = LevelOf(d, mask);
    LevelCount& c = f.levels[static_cast<std::size_t>(LevelIndex(level))];
    ++c.draws;
    if (c.latest < 0) c.latest = i;
    if (level == MatchLevel::None) continue;
    // A lower level index ranks higher. Once the list is full, a draw that only equals the last
    // entry is older than it and is passed over.
    if (f.best.size() == kBestDrawsShown && LevelIndex(level) >= LevelIndex(f.best.back().level)) continue;
    // upper_bound places the draw after those of its own level, which keeps newer ones ahead. The
    // list may run one over its limit until the last entry is dropped.
    const auto at = std::upper_bound(f.best.begin(), f.best.end(), level, [](MatchLevel l, const BestDraw& b) {
      return LevelIndex(l) < LevelIndex(b.level);
    });
    f.best.insert(at, BestDrawOf(d, i, level, mask));
    if (f.best.size() > kBestDrawsShown) f.best.pop_back();
  }

  for (MatchLevel l : kAllMatchLevels) {
    LevelCount& c = f.levels[static_cast<std::size_t>(LevelIndex(l))];
    c.expected = f.draws * LevelChance(l);
    if (!IsThreeOrMore(l)) c.latest = -1;  // only the levels from three up are dated
    if (IsThreeOrMore(l)) f.threeOrMore += c.draws;
  }
  const double p = ThreeOrMoreChance();
  f.threeOrMoreExpected = f.draws * p;
  f.upperTail = BinomialUpperTail(f.threeOrMore, f.draws, p);
  f.lowerTail = BinomialLowerTail(f.threeOrMore, f.draws, p);
  // Both tails include the observed count, so together they come to at least 1 and cannot both be
  // small.
  if (f.upperTail < kTicketTailLevel) f.verdict = TicketVerdict::Better;
  else if (f.lowerTail < kTicketTailLevel) f.verdict = TicketVerdict::Worse;
  // In so short a period even a ticket with no draw of three or more keeps its lower tail at or
  // above the mark.
  f.worseOutOfReach = f.draws < FewestDrawsForWorse();
  return f;
}

int FewestDrawsForWorse() {
  // No draw with three or more is the least a history can show: (1 − p)^N, falling with N.
  static const int fewest = [] {
    int n = 1;
    while (BinomialLowerTail(0, n, ThreeOrMoreChance()) >= kTicketTailLevel) ++n;
    return n;
  }();
  return fewest;
}

// Equal tails, as with no draws when both are 1, give false.
bool ShowsLowerTail(const TicketFigures& f) { return f.lowerTail < f.upperTail; }

std::vector<std::string> TicketReportLines(const TicketFigures& f) {
  std::vector<std::string> lines = {"draws " + std::to_string(f.draws)};
  for (MatchLevel l : kAllMatchLevels) {
    const LevelCount& c = f.At(l);
    lines.push_back(std::string("match ") + LevelName(l) + " " + std::to_string(c.draws) + " " +
                    FixedPoint(c.expected, 4));
  }
  lines.push_back("three-or-more " + std::to_string(f.threeOrMore) + " " + FixedPoint(f.threeOrMoreExpected, 4) + " " +
                  FixedPoint(f.upperTail, 4));
  lines.push_back("lower-tail " + FixedPoint(f.lowerTail, 4));
  // The verdict line carries the tail that decided it, to significant digits, because four
  // decimals could show a very small chance as zero.
  switch (f.verdict) {
    case TicketVerdict::Better: lines.push_back("verdict better " + SignificantText(f.upperTail)); break;
    case TicketVerdict::Worse: lines.push_back("verdict worse " + SignificantText(f.lowerTail)); break;
    case TicketVerdict::AsWellAsAny: lines.push_back("verdict as-any"); break;
  }
  return lines;
}

FigureTable TicketFigureTable(const TicketFigures& f) {
  return FigureTableOfLines({"figure", "value"}, TicketReportLines(f));
}

}  // namespace tw
