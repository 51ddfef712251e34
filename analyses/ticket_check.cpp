/*
 * Lets a user pick six numbers on a 7 by 7 grid and shows how that ticket would have fared over a
 * period of past draws. TicketCheckState holds the picks as a bit mask, along with the cursor and
 * whether the last pick was refused. ComputeTicketCheck turns it into a TicketCheck of finished
 * texts, and PaintTicketCheck lays those out. The painter also takes the state, for the grid and
 * the status colour, so it must be the same state the texts were computed from.
 */
#include "analyses/ticket_check.h"

#include <bit>

#include "chance/chance_text.h"
#include "data/calendar.h"
#include "data/period_draws.h"
#include "data/text_format.h"
#include "draw/primitives.h"

namespace tw {

namespace {

constexpr int kGridSize = 7;
// The grid's first frame path; cells 41 apart across and 39 down, as on the data-entry grid.
constexpr int kGridLeft = 12;
constexpr int kGridTop = 30;
constexpr int kCellWidth = 41;
constexpr int kCellHeight = 39;
constexpr int kFrameWidth = 3;

constexpr int kTicketTextLeft = 12;
constexpr int kTicketNumbersLeft = 70;
constexpr int kTitleLeft = 420;
constexpr int kTableRight = 630;
constexpr int kThreeOrMoreY = 190;
constexpr int kChanceY = 206;
constexpr int kBestHeadingY = 228;
constexpr int kWideTextLeft = 12;
constexpr int kLineStep = 16;

int CellLeft(TicketCell c) { return kGridLeft + kCellWidth * c.column; }
int CellTop(TicketCell c) { return kGridTop + kCellHeight * c.row; }

const char* LevelLabel(MatchLevel l) { return l == MatchLevel::FivePlusBonus ? "5 + bonus" : LevelName(l); }

// The separator goes in only before the second and later numbers, so 3 and 17 with one blank give
// "3 17", and an empty list gives an empty string.
std::string NumbersText(const std::vector<int>& numbers, const char* between) {
  std::string s;
  for (int n : numbers) s += (s.empty() ? "" : between) + std::to_string(n);
  return s;
}

TicketBestRow BestRow(const DrawStore& store, const BestDraw& b) {
  TicketBestRow r{MonthDayYearText(store.DateOfDraw(b.index)), LevelLabel(b.level), NumbersText(b.matched, " ")};
  // A bonus of 0 means there is none to show; otherwise it follows the matched numbers, as in "3
  // 17 + 24".
  if (b.bonus != 0) r.numbers += " + " + std::to_string(b.bonus);
  return r;
}

// Measures the text in the current font, so columns line up at their right edge whatever the digit
// widths.
void RightText(Canvas& dc, int right, int y, const std::string& s) {
  Text(dc, right - dc.TextWidth(s.data(), static_cast<int>(s.size())), y, s);
}

void PaintCell(Canvas& dc, int n, const TicketCheckState& s) {
  const TicketCell c = CellOfTicketNumber(n);
  const int x = CellLeft(c), y = CellTop(c);
  const bool cursor = s.cursorShown && s.cursor == c;
  DrawFrame(dc, x, y, x + 37, y + 35, kFrameWidth, cursor ? Green : Navy);
  dc.SetTextColor(Navy);
  Text(dc, x + 11, y + 10, RightAligned(n, 2));
  // The inner frame is drawn for unpicked numbers too, in the background colour, which erases the
  // red one left by an earlier pick.
  DrawFrame(dc, x + 6, y + 5, x + 32, y + 31, 4, s.pick.Has(n) ? Red : LightGrey);
}

}  // namespace

// Matches the size of Numbers() because Toggle and SetTicket set only bits 1 to 49.
int TicketPick::Count() const { return std::popcount(mask_); }

std::vector<int> TicketPick::Numbers() const {
  std::vector<int> v;
  for (int n = 1; n <= 49; ++n)
    if (Has(n)) v.push_back(n);
  return v;
}

std::optional<Ticket> TicketPick::AsTicket() const {
  const std::vector<int> v = Numbers();
  return MakeTicket(v);
}

// Numbers run down the columns: 10 is in column 9 / 7 = 1, row 9 % 7 = 2, and TicketNumberOfCell
// gives back 7 * 1 + 2 + 1 = 10. The two must stay inverses, since painting uses one and
// hit-testing the other.
TicketCell CellOfTicketNumber(int n) { return {(n - 1) / kGridSize, (n - 1) % kGridSize}; }
int TicketNumberOfCell(TicketCell c) { return kGridSize * c.column + c.row + 1; }

int TicketNumberAt(int x, int y) {
  // A frame's pen reaches one pixel left of and above its path.
  const int dx = x - (kGridLeft - 1), dy = y - (kGridTop - 1);
  // Tested before dividing: integer division truncates toward zero, so a point just left of the
  // grid would otherwise land in column 0.
  if (dx < 0 || dy < 0) return 0;
  // The point (60, 75) gives dx = 49 and dy = 46, so column 1, row 1, which is number 9. The thin
  // gap after a frame belongs to the cell before it.
  const int column = dx / kCellWidth, row = dy / kCellHeight;
  if (column >= kGridSize || row >= kGridSize) return 0;
  return TicketNumberOfCell({column, row});
}

// Covers the frame with its pen: the path ends at + 37 across, the pen reaches + 38, and + 39 is
// the first column past it. The height follows the same way from + 35.
Rect TicketCellRect(TicketCell c) { return {CellLeft(c) - 1, CellTop(c) - 1, CellLeft(c) + 39, CellTop(c) + 37}; }

PickOutcome TicketCheckState::Toggle(int n) {
  // Each call drops the earlier refusal, so the message lasts only until the next toggle. A number
  // outside 1 to 49 is turned down without setting the flag, because the message speaks of six
  // picked numbers.
  refused = false;
  if (n < 1 || n > 49) return PickOutcome::Refused;
  // The shift needs a 64-bit one, as n goes up to 49.
  const std::uint64_t bit = std::uint64_t{1} << n;
  // Checked before the limit, so that a number can still be unpicked when six are picked.
  if (pick.Has(n)) {
    pick.mask_ &= ~bit;
    return PickOutcome::Unpicked;
  }
  if (pick.Count() >= kTicketNumbers) {
    refused = true;
    return PickOutcome::Refused;
  }
  pick.mask_ |= bit;
  return PickOutcome::Picked;
}

// Leaves the cursor where it is, shown or hidden.
void TicketCheckState::Clear() {
  pick = {};
  refused = false;
}

void TicketCheckState::SetTicket(const RandomSet& numbers) {
  Clear();
  // Values outside 1 to 49 are skipped and a repeated one sets the same bit again, so the pick may
  // end up with fewer numbers than were passed in.
  for (std::uint8_t n : numbers)
    if (n >= 1 && n <= 49) pick.mask_ |= std::uint64_t{1} << n;
}

// The first call only reveals the cursor and returns nothing. Later calls move it and return the
// cell it left, which equals the new one when the grid's edge stops the move.
std::optional<TicketCell> TicketCheckState::MoveCursor(int dColumn, int dRow) {
  if (!cursorShown) {
    cursorShown = true;
    return std::nullopt;
  }
  const auto clamp = [](int v) { return v < 0 ? 0 : v >= kGridSize ? kGridSize - 1 : v; };
  const TicketCell left = cursor;
  cursor = {clamp(cursor.column + dColumn), clamp(cursor.row + dRow)};
  return left;
}

std::vector<std::string> TicketVerdictLines(const TicketFigures& f) {
  // The chance is the one for a ticket chosen before looking at the draws: any six numbers
  // reach a rare count now and then, and looking through many tickets finds one.
  const auto named = [](const char* side, const char* so, double chance) {
    return std::vector<std::string>{std::string("This ticket had ") + side +
                                        " matches of three or more than a ticket usually gets. For one ticket chosen",
                                    std::string("before looking, ") + so + " has chance " + ChanceText(chance) +
                                        "; past matches do not change the next draw's odds."};
  };
  switch (f.verdict) {
    case TicketVerdict::Better: return named("more", "so many", f.upperTail);
    case TicketVerdict::Worse: return named("fewer", "so few", f.lowerTail);
    case TicketVerdict::AsWellAsAny: break;
  }
  std::vector<std::string> lines = {"This ticket did as well as any six numbers would."};
  // Added only to the neutral verdict, where it tells that the period is too short for the other
  // outcome to occur.
  if (f.worseOutOfReach)
    lines.push_back(Plural(f.draws, "draw is", "draws are") + " too few for any ticket to be called worse.");
  return lines;
}

TicketCheck ComputeTicketCheck(const DrawStore& store, TimePeriod timePeriod, const TicketCheckState& s) {
  TicketCheck m;
  m.timePeriod = timePeriod;
  const std::optional<Ticket> ticket = s.pick.AsTicket();
  m.complete = ticket.has_value();
  // Without a complete ticket the figures stay empty, and everything below falls back to what can
  // be said of any ticket.
  if (ticket) m.figures = ComputeTicketFigures(store.DrawHistory(), timePeriod, *ticket);
  // The expected counts hold for any ticket, so they stand before six numbers are picked.
  const int draws = static_cast<int>(PeriodDraws(store, timePeriod).size());

  m.title = PeriodTitle(timePeriod, draws);
  const std::vector<int> picked = s.pick.Numbers();
  m.ticketText = picked.empty() ? "none picked" : NumbersText(picked, "  ");

  for (MatchLevel l : kAllMatchLevels) {
    // Placed by LevelIndex and not by loop position, so the rows keep their order however
    // kAllMatchLevels is arranged.
    TicketTableRow& r = m.rows[static_cast<std::size_t>(LevelIndex(l))];
    r.level = LevelLabel(l);
    r.expected = FixedPoint(draws * LevelChance(l), 4);
    r.draws = "-";
    if (!m.figures) continue;
    const LevelCount& c = m.figures->At(l);
    r.draws = std::to_string(c.draws);
    // Below three matches the text stays empty and the painter leaves the column blank. A negative
    // index means the level was not reached in the period.
    if (IsThreeOrMore(l)) r.latest = c.latest < 0 ? "never" : MonthDayYearText(store.DateOfDraw(c.latest));
  }

  if (m.figures) {
    const TicketFigures& f = *m.figures;
    m.threeOrMoreText = "Three or more: " + std::to_string(f.threeOrMore) + (f.threeOrMore == 1 ? " draw" : " draws") +
                        ", " + FixedPoint(f.threeOrMoreExpected, 4) + " expected";
    // Only one tail is shown, and its wording has to match the chance printed after it.
    m.chanceText = ShowsLowerTail(f) ? "Chance of so few or fewer by luck: " + ChanceText(f.lowerTail)
                                     : "Chance of so many or more by luck: " + ChanceText(f.upperTail);
    for (const BestDraw& b : f.best) m.best.push_back(BestRow(store, b));
    if (m.best.empty()) m.bestNone = "none: no draw matched a number";
    m.verdict = TicketVerdictLines(f);
  } else {
    m.threeOrMoreText = "Three or more: " + FixedPoint(draws * ThreeOrMoreChance(), 4) + " expected";
    // Four picked numbers leave 6 - 4 = 2 to go.
    const int more = kTicketNumbers - s.pick.Count();
    m.verdict = {"Pick six numbers on the grid: " + std::to_string(more) + " more to go."};
  }
  m.status = s.refused ? "Six numbers are picked: unpick one before picking another."
                       : "A left click or Space picks a number or unpicks it; the arrows move the cursor.";
  return m;
}

void PaintTicketCheck(Canvas& dc, const TicketCheck& m, const TicketCheckState& s) {
  dc.SetBkColor(LightGrey);
  // The box fills the whole area, so it has to come before everything else.
  DrawFilledBox(dc, 1, 1, 637, 439, 3, Red);

  dc.SetTextColor(Navy);
  Text(dc, kTicketTextLeft, kTicketTitleY, "Ticket:");
  dc.SetTextColor(Blue);
  Text(dc, kTicketNumbersLeft, kTicketTitleY, m.ticketText);
  dc.SetTextColor(Maroon);
  Text(dc, kTitleLeft, kTicketTitleY, m.title);

  for (int n = 1; n <= 49; ++n) PaintCell(dc, n, s);

  // The table: a header, a rule under it and a row for each level.
  int y = kTicketTableTop;
  dc.SetTextColor(Navy);
  Text(dc, kTicketTableLeft, y, "Match");
  RightText(dc, kTicketDrawsRight, y, "Draws");
  RightText(dc, kTicketExpectedRight, y, "Expected");
  Text(dc, kTicketLatestLeft, y, "Latest");
  DrawLine(dc, kTicketTableLeft, y + 17, kTableRight, y + 17, PenStyle::Solid, 1, Navy);
  // The step is taken before drawing, so the first level lands one row below the header.
  for (const TicketTableRow& r : m.rows) {
    y += kTicketRowStep;
    dc.SetTextColor(Navy);
    Text(dc, kTicketTableLeft, y + 2, r.level);
    dc.SetTextColor(Blue);
    RightText(dc, kTicketDrawsRight, y + 2, r.draws);
    dc.SetTextColor(Purple);
    RightText(dc, kTicketExpectedRight, y + 2, r.expected);
    dc.SetTextColor(Blue);
    if (!r.latest.empty()) Text(dc, kTicketLatestLeft, y + 2, r.latest);
  }

  dc.SetTextColor(Navy);
  Text(dc, kTicketTableLeft, kThreeOrMoreY, m.threeOrMoreText);
  if (!m.chanceText.empty()) Text(dc, kTicketTableLeft, kChanceY, m.chanceText);
  if (m.complete) {
    Text(dc, kTicketTableLeft, kBestHeadingY, "Best draws:");
    dc.SetTextColor(Blue);
    if (m.best.empty()) Text(dc, kTicketTableLeft, kTicketBestTop, m.bestNone);
    for (std::size_t i = 0; i < m.best.size(); ++i) {
      const int row = kTicketBestTop + kTicketRowStep * static_cast<int>(i);
      Text(dc, kTicketTableLeft, row, m.best[i].date);
      Text(dc, kTicketBestLevelLeft, row, m.best[i].level);
      Text(dc, kTicketBestNumbersLeft, row, m.best[i].numbers);
    }
  }

  // Red marks a verdict of better or worse alike, green the ordinary result, and navy the prompt
  // to go on picking.
  const bool named = m.figures && m.figures->verdict != TicketVerdict::AsWellAsAny;
  dc.SetTextColor(!m.complete ? Navy : named ? Red : DarkGreen);
  for (std::size_t i = 0; i < m.verdict.size(); ++i)
    Text(dc, kWideTextLeft, kTicketVerdictY + kLineStep * static_cast<int>(i), m.verdict[i]);
  dc.SetTextColor(s.refused ? Red : Navy);
  Text(dc, kWideTextLeft, kTicketStatusY, m.status);
}

}  // namespace tw
