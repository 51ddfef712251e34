#pragma once
// The ticket check (screen state 15): six numbers picked on a 7 x 7 grid of 1..49, drawn
// like the data-entry grid, and how that ticket would have done over the chosen period's
// draws beside what any six numbers get from a fair draw.
//
// The screen's own state, the operations that change it, the grid's geometry and the
// texts are computed without any window; the paint draws them and writes nothing.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chance/ticket_statistics.h"
#include "data/draw_store.h"
#include "data/random_set.h"
#include "draw/canvas.h"

namespace tw {

// The numbers picked so far, at most six.
class TicketPick {
 public:
  bool Has(int n) const { return n >= 1 && n <= 49 && ((mask_ >> n) & 1u) != 0; }
  int Count() const;
  std::vector<int> Numbers() const;  // ascending
  // The ticket once six are picked.
  std::optional<Ticket> AsTicket() const;
  bool operator==(const TicketPick&) const = default;

 private:
  friend struct TicketCheckState;
  std::uint64_t mask_ = 0;  // bit n for number n
};

// A cell of the grid: the numbers run down the columns, 1..7 in the first, as on the
// data-entry grid.
struct TicketCell {
  int column = 0;  // 0..6
  int row = 0;     // 0..6
  bool operator==(const TicketCell&) const = default;
};
TicketCell CellOfTicketNumber(int n);
int TicketNumberOfCell(TicketCell c);
// The number whose cell (its frame, or the gap right of or below it) holds the client
// point; 0 outside the grid.
int TicketNumberAt(int x, int y);
// The cell's rectangle on the surface, its frame's outer pixels included.
Rect TicketCellRect(TicketCell c);

enum class PickOutcome { Picked, Unpicked, Refused };

// What the screen keeps between inputs. Every change goes through one of the operations
// below, each of which says what it changed so the window redraws just that.
struct TicketCheckState {
  TicketPick pick;
  TicketCell cursor;
  bool cursorShown = false;  // drawn only once the keyboard has been used
  bool refused = false;      // the last pick was a seventh number

  // A left click or Space on `n`: picks it, unpicks it, or refuses a seventh.
  PickOutcome Toggle(int n);
  void Clear();
  // The six numbers of a random set.
  void SetTicket(const RandomSet& numbers);
  // An arrow: the first one shows the cursor where it stands, the next ones move it,
  // stopping at the grid's edges. The cell the cursor left (or none).
  std::optional<TicketCell> MoveCursor(int dColumn, int dRow);
  bool operator==(const TicketCheckState&) const = default;
};

struct TicketTableRow {
  std::string level;     // "6", "5 + bonus", "5" .. "0"
  std::string draws;     // "-" until six numbers are picked
  std::string expected;  // four decimals
  std::string latest;    // the date from three up ("never" when none), blank below
};

// One of the best draws: its date, its level as the table names it, the ticket's numbers
// among the draw's six (and "+ bonus" when it is the ticket's sixth).
struct TicketBestRow {
  std::string date;
  std::string level;
  std::string numbers;
  bool operator==(const TicketBestRow&) const = default;
};

struct TicketCheck {
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
  bool complete = false;  // six numbers picked
  std::optional<TicketFigures> figures;

  std::string title;       // period and number of draws
  std::string ticketText;  // the picked numbers
  std::array<TicketTableRow, kMatchLevels> rows;
  std::string threeOrMoreText;
  // The chance of the tail the count leans to (so many or more, so few or fewer); empty
  // until six are picked.
  std::string chanceText;
  std::vector<TicketBestRow> best;   // none when no draw matched a number
  std::string bestNone;              // what stands instead of the best draws then
  std::vector<std::string> verdict;  // the plain words, one or two lines
  std::string status;                // how to pick, or why a pick was refused
};

// The screen's texts for the draws of `timePeriod` and the numbers picked.
TicketCheck ComputeTicketCheck(const DrawStore& store, TimePeriod timePeriod, const TicketCheckState& s);

// The words, on one or two lines: as any six numbers (and when the draws are too few for
// "worse"), or more or fewer matches than a ticket usually gets, with the chance of so many
// (so few) for one ticket chosen before looking, and that the past does not change the odds.
std::vector<std::string> TicketVerdictLines(const TicketFigures& f);

// Where the texts go, for the tests.
inline constexpr int kTicketTitleY = 5;
inline constexpr int kTicketTableLeft = 316;
inline constexpr int kTicketTableTop = 30;  // the header row
inline constexpr int kTicketRowStep = 17;
// The table's columns: level at the left, draws and expected right-aligned, latest at the left.
inline constexpr int kTicketDrawsRight = 418;
inline constexpr int kTicketExpectedRight = 500;
inline constexpr int kTicketLatestLeft = 510;
// The best draws' columns: date, level, numbers.
inline constexpr int kTicketBestTop = 246;
inline constexpr int kTicketBestLevelLeft = 442;
inline constexpr int kTicketBestNumbersLeft = 508;
inline constexpr int kTicketVerdictY = 340;  // and a second line 16 below
inline constexpr int kTicketStatusY = 376;

void PaintTicketCheck(Canvas& dc, const TicketCheck& m, const TicketCheckState& s);

}  // namespace tw
