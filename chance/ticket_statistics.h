#pragma once
// How one ticket of six numbers would have done over a run of draws, beside what any six
// numbers get from a fair draw: the draws at each match level, the count expected at each,
// the latest draw at the levels from three up, the draws with three or more against the
// exact binomial chance of so many, and the best draws. No window and no drawing.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/figure_table.h"
#include "data/draw_record.h"
#include "data/time_period.h"

namespace tw {

inline constexpr int kTicketNumbers = 6;
inline constexpr int kBestDrawsShown = 5;

// Six distinct numbers 1..49, ascending.
using Ticket = std::array<std::uint8_t, kTicketNumbers>;
// Six distinct numbers 1..49 in any order, as the ascending ticket; nullopt otherwise.
std::optional<Ticket> MakeTicket(std::span<const int> numbers);

// The table's rows, best first. FivePlusBonus: five of the six drawn and the ticket's
// sixth is the bonus; Five: five without it.
enum class MatchLevel : int { Six, FivePlusBonus, Five, Four, Three, Two, One, None };
inline constexpr int kMatchLevels = 8;
inline constexpr std::array<MatchLevel, kMatchLevels> kAllMatchLevels = {
    MatchLevel::Six,   MatchLevel::FivePlusBonus, MatchLevel::Five, MatchLevel::Four,
    MatchLevel::Three, MatchLevel::Two,           MatchLevel::One,  MatchLevel::None};
constexpr int LevelIndex(MatchLevel l) { return static_cast<int>(l); }
// Regular numbers of the draw on the ticket at this level: 6, 5, 5, 4, 3, 2, 1, 0.
int MatchedNumbers(MatchLevel l);
// The level from three up: the ones the table dates and the tail counts.
constexpr bool IsThreeOrMore(MatchLevel l) { return LevelIndex(l) <= LevelIndex(MatchLevel::Three); }

// "6", "5+bonus", "5" .. "0", as the command line names the levels.
const char* LevelName(MatchLevel l);
// The level one draw gives the ticket.
MatchLevel LevelOf(const DrawRecord& draw, const Ticket& t);

// How many of the C(49, 6) = 13,983,816 equally likely draws of six give any fixed ticket
// this level: C(6, m)·C(43, 6 − m), with the five-match draws split 6 (the sixth number is
// the bonus, one of the 43 the draw left) and 252 (it is not).
std::int64_t LevelWays(MatchLevel l);
inline constexpr std::int64_t kTicketDrawWays = 13983816;
// The chance of the level in one fair draw.
double LevelChance(MatchLevel l);
// The chance of three or more in one fair draw: 260,624 / 13,983,816.
double ThreeOrMoreChance();

// The exact binomial tails: the chance that `draws` fair draws give at least (at most)
// `hits` draws of chance `p` each.
double BinomialUpperTail(int hits, int draws, double p);
double BinomialLowerTail(int hits, int draws, double p);

// What the draws with three or more say: nothing unusual, or more or fewer than a fair
// draw gives but 2.5 times in 100 each, so a ticket chosen before looking is named either
// way 5 times in 100 at most. A tail exactly at the level names nothing.
enum class TicketVerdict { AsWellAsAny, Better, Worse };
inline constexpr double kTicketTailLevel = 0.025;

// The fewest draws in which "worse" can be reached at all: even no draw with three or more
// in fewer draws has a chance of 2.5 in 100 or more.
int FewestDrawsForWorse();

struct LevelCount {
  int draws = 0;
  double expected = 0;  // N × LevelChance
  int latest = -1;      // the index (in the whole history) of the latest draw at the level; -1 none
};

struct BestDraw {
  int index = 0;  // in the whole history
  MatchLevel level = MatchLevel::None;
  std::vector<int> matched;  // the ticket's numbers among the draw's six, ascending
  int bonus = 0;             // the draw's bonus when it is the ticket's sixth (5 + bonus), else 0
  bool operator==(const BestDraw&) const = default;
};

struct TicketFigures {
  Ticket ticket{};
  int draws = 0;                                  // N
  std::array<LevelCount, kMatchLevels> levels{};  // by LevelIndex
  int threeOrMore = 0;
  double threeOrMoreExpected = 0;
  double upperTail = 1;  // the chance of threeOrMore or more in N fair draws
  double lowerTail = 1;  // the chance of threeOrMore or fewer
  TicketVerdict verdict = TicketVerdict::AsWellAsAny;
  // The draws are too few for "worse": N below FewestDrawsForWorse.
  bool worseOutOfReach = true;
  // Up to five draws, best level first and the latest first among equals; draws that
  // matched nothing are never among them.
  std::vector<BestDraw> best;

  const LevelCount& At(MatchLevel l) const { return levels[static_cast<std::size_t>(LevelIndex(l))]; }
};

// The figures of `ticket` over the draws of `timePeriod` in `history` (oldest first):
// the latest 208, 104, 52, 26 or 12 draws, or every draw for Since Day One (and None).
TicketFigures ComputeTicketFigures(std::span<const DrawRecord> history, TimePeriod timePeriod, const Ticket& ticket);

// Which tail the screen shows: the smaller one, the side the count leans to (the upper one
// when they are equal).
bool ShowsLowerTail(const TicketFigures& f);

// The figures one a line, for scripts: "draws N", "match LEVEL COUNT EXPECTED" for each
// level, "three-or-more COUNT EXPECTED CHANCE" (the chance of so many or more), "lower-tail
// CHANCE" (so few or fewer), with four decimals, and "verdict as-any", "verdict better P" or
// "verdict worse P" (P to three significant digits).
std::vector<std::string> TicketReportLines(const TicketFigures& f);

// The figures as a table: the report's lines, one field per value.
FigureTable TicketFigureTable(const TicketFigures& f);

}  // namespace tw
