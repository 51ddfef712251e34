// Ticket check screen: its own state and the grid's geometry, the table and texts read
// glyph for glyph off the painted surface against figures worked out by hand, and every
// text inside its place.
#include "analyses/ticket_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chart_pixel_checks.h"
#include "ticket_check_cases.h"
#include "support/text_checks.h"
#include "testing/pixels.h"

namespace tw {
namespace {

using testing::CellX;
using testing::CellY;
using testing::Rec;
using testing::ShowsRightAligned;
using testing::ShowsText;
using testing::WidthOf;

// A chance as the screens write one: three significant digits.
std::string ThreeDigits(double p) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", 2 - static_cast<int>(std::floor(std::log10(p))), p);
  return buf;
}

TicketCheckState Picked(std::initializer_list<int> numbers) {
  TicketCheckState s;
  for (int n : numbers) EXPECT_EQ(s.Toggle(n), PickOutcome::Picked) << n;
  return s;
}

// --- the screen's own state ---

TEST(TicketScreenState, PicksUnpicksAndRefusesASeventh) {
  TicketCheckState s = Picked({30, 2, 49, 17, 8});
  EXPECT_EQ(s.pick.Numbers(), (std::vector<int>{2, 8, 17, 30, 49}));
  EXPECT_FALSE(s.pick.AsTicket().has_value());
  EXPECT_EQ(s.Toggle(17), PickOutcome::Unpicked);
  EXPECT_EQ(s.Toggle(1), PickOutcome::Picked);
  EXPECT_EQ(s.Toggle(17), PickOutcome::Picked);
  EXPECT_EQ(s.pick.AsTicket(), (Ticket{1, 2, 8, 17, 30, 49}));
  // A seventh is refused and said; the six stay as they were.
  const TicketPick six = s.pick;
  EXPECT_EQ(s.Toggle(40), PickOutcome::Refused);
  EXPECT_TRUE(s.refused);
  EXPECT_EQ(s.pick, six);
  // Unpicking one of the six is no refusal, and makes room for the seventh.
  EXPECT_EQ(s.Toggle(49), PickOutcome::Unpicked);
  EXPECT_FALSE(s.refused);
  EXPECT_EQ(s.Toggle(40), PickOutcome::Picked);
  EXPECT_EQ(s.pick.Numbers(), (std::vector<int>{1, 2, 8, 17, 30, 40}));
  // Numbers off the grid change nothing.
  for (int n : {0, 50, -1}) {
    EXPECT_EQ(s.Toggle(n), PickOutcome::Refused);
    EXPECT_EQ(s.pick.Count(), 6);
  }
  s.Clear();
  EXPECT_EQ(s.pick.Count(), 0);
  EXPECT_FALSE(s.refused);
  s.SetTicket(RandomSet{44, 3, 17, 25, 11, 38});
  EXPECT_EQ(s.pick.AsTicket(), (Ticket{3, 11, 17, 25, 38, 44}));
}

TEST(TicketScreenState, TheCursorShowsWhereItStandsThenMovesAndStopsAtTheEdges) {
  struct Case {
    std::vector<std::pair<int, int>> moves;
    int number;  // under the cursor after them
  };
  for (const Case& c :
       {Case{{{1, 0}}, 1}, Case{{{1, 0}, {1, 0}}, 8}, Case{{{0, 1}, {0, 1}, {0, 1}}, 3},
        Case{{{0, 0}, {-1, 0}, {0, -1}}, 1}, Case{std::vector<std::pair<int, int>>(10, {0, 1}), 7},
        Case{std::vector<std::pair<int, int>>(10, {1, 0}), 43}, Case{{{1, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 1}}, 25}}) {
    TicketCheckState s;
    for (auto [dc, dr] : c.moves) s.MoveCursor(dc, dr);
    EXPECT_TRUE(s.cursorShown);
    EXPECT_EQ(TicketNumberOfCell(s.cursor), c.number);
  }
  // The cell it leaves is named so it can be drawn without the cursor again.
  TicketCheckState s;
  EXPECT_EQ(s.MoveCursor(1, 0), std::nullopt);
  EXPECT_EQ(s.MoveCursor(1, 0), (TicketCell{0, 0}));
  EXPECT_EQ(s.MoveCursor(0, 1), (TicketCell{1, 0}));
}

TEST(TicketGrid, AClickFallsOnTheCellWhoseFrameOrGapHoldsIt) {
  // Number n's frame path runs from (12 + 41c, 30 + 39r) to 37 right and 35 down; its pen
  // reaches one pixel beyond on each side, and the one pixel after that is the gap.
  struct Case {
    int x, y, number;
  };
  for (const Case& c : {Case{11, 29, 1}, Case{10, 29, 0}, Case{11, 28, 0}, Case{30, 47, 1}, Case{50, 67, 1},
                        Case{51, 67, 1}, Case{51, 68, 2}, Case{52, 29, 8}, Case{11, 69, 2}, Case{297, 301, 49},
                        Case{298, 301, 0}, Case{297, 302, 0}, Case{257, 264, 49}, Case{256, 263, 42},
                        Case{255, 262, 41}, Case{153, 146, 25}, Case{-5, 100, 0}, Case{400, 100, 0}}) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(TicketNumberAt(c.x, c.y), c.number);
  }
  for (int n = 1; n <= 49; ++n) {
    const Rect r = TicketCellRect(CellOfTicketNumber(n));
    EXPECT_EQ(TicketNumberAt(r.left, r.top), n);
    EXPECT_EQ(TicketNumberAt(r.right - 1, r.bottom - 1), n);
    EXPECT_EQ(CellOfTicketNumber(n), (TicketCell{(n - 1) / 7, (n - 1) % 7}));
  }
}

// --- the painted screen ---

QImage Painted(const TicketCheck& m, const TicketCheckState& s) {
  QImage img = NewSurface();
  RasterCanvas dc(img);
  PaintTicketCheck(dc, m, s);
  return img;
}

// 196 draws that match nothing, then twelve worked by hand for the ticket 1 2 3 4 5 6
// (indices 196 to 207, dated by the calendar rule from Wednesday January 29, 1992).
DrawStore HandStore() {
  const DrawRecord filler = Rec(10, 11, 12, 13, 14, 15, 16);
  return testing::StoreEndingWith(
      {
          Rec(1, 2, 3, 4, 5, 6, 7),         // 196, 1993-12-15: six
          Rec(1, 2, 3, 4, 5, 40, 6),        // 197, 1993-12-18: five and the bonus
          Rec(1, 2, 3, 4, 5, 40, 41),       // 198, 1993-12-22: five
          Rec(1, 2, 3, 4, 30, 40, 5),       // 199, 1993-12-25: four
          Rec(2, 4, 6, 20, 30, 40, 1),      // 200: three
          Rec(10, 20, 30, 40, 45, 49, 1),   // 201: none
          Rec(1, 2, 20, 30, 40, 49, 3),     // 202: two
          Rec(3, 4, 5, 20, 30, 40, 9),      // 203, 1994-01-08: three
          Rec(6, 11, 12, 13, 14, 15, 16),   // 204: one
          Rec(11, 12, 13, 14, 15, 16, 17),  // 205: none
          Rec(5, 6, 12, 13, 14, 15, 16),    // 206: two
          Rec(1, 2, 3, 4, 5, 41, 42),       // 207, 1994-01-22: five
      },
      filler, 208);
}

TEST(TicketCheckPaint, AHandWorkedHistoryReadGlyphForGlyph) {
  const DrawStore store = HandStore();
  const TicketCheckState s = Picked({6, 1, 5, 2, 4, 3});
  const QImage img = Painted(ComputeTicketCheck(store, TimePeriod::SinceDayOne, s), s);

  EXPECT_TRUE(ShowsText(img, 12, 5, "Ticket:", Navy));
  EXPECT_TRUE(ShowsText(img, 70, 5, "1  2  3  4  5  6", Blue));
  EXPECT_TRUE(ShowsText(img, 420, 5, "Since Day One (208 Draws)", Maroon));

  EXPECT_TRUE(ShowsText(img, 316, 30, "Match", Navy));
  EXPECT_TRUE(ShowsRightAligned(img, 418, 30, "Draws", Navy));
  EXPECT_TRUE(ShowsRightAligned(img, 500, 30, "Expected", Navy));
  EXPECT_TRUE(ShowsText(img, 510, 30, "Latest", Navy));
  // Counted by hand; expected 208 × C(6,m)·C(43,6−m) / 13,983,816 (five split 6 and 252).
  struct Row {
    const char* level;
    const char* draws;
    const char* expected;
    const char* latest;
  };
  // The dates as every screen writes them: the calendar rule's Wednesdays and Saturdays.
  const Row rows[] = {{"6", "1", "0.0000", "December 15, 1993"},
                      {"5 + bonus", "1", "0.0001", "December 18, 1993"},
                      {"5", "2", "0.0037", "January 22, 1994"},
                      {"4", "1", "0.2015", "December 25, 1993"},
                      {"3", "2", "3.6713", "January 8, 1994"},
                      {"2", "2", "27.5346", ""},
                      {"1", "1", "85.9080", ""},
                      {"0", "198", "90.6807", ""}};
  for (int i = 0; i < 8; ++i) {
    const Row& r = rows[i];
    const int y = 30 + 17 * (i + 1) + 2;
    SCOPED_TRACE(r.level);
    EXPECT_TRUE(ShowsText(img, 316, y, r.level, Navy));
    EXPECT_TRUE(ShowsRightAligned(img, 418, y, r.draws, Blue));
    EXPECT_TRUE(ShowsRightAligned(img, 500, y, r.expected, Purple));
    if (*r.latest) EXPECT_TRUE(ShowsText(img, 510, y, r.latest, Blue));
    else EXPECT_FALSE(testing::RegionHas(img, Rect{510, y, 634, y + 16}, Blue));
  }

  // Seven of 208 with three or more against 3.8766; the tail by a sum of binomial terms.
  const double p = 260624.0 / 13983816.0;
  double upper = 0;
  for (int k = 7; k <= 208; ++k)
    upper += std::exp(std::lgamma(209.0) - std::lgamma(k + 1.0) - std::lgamma(209.0 - k) + k * std::log(p) +
                      (208 - k) * std::log1p(-p));
  ASSERT_NEAR(upper, 0.0963, 0.0001);
  EXPECT_TRUE(ShowsText(img, 316, 190, "Three or more: 7 draws, 3.8766 expected", Navy));
  EXPECT_TRUE(ShowsText(img, 316, 206, "Chance of so many or more by luck: " + ThreeDigits(upper), Navy));
  EXPECT_TRUE(ShowsText(img, 316, 228, "Best draws:", Navy));
  // Date, level and the ticket's numbers drawn (the bonus after a +), in three columns.
  struct Best {
    const char* date;
    const char* level;
    const char* numbers;
  };
  const Best best[] = {{"December 15, 1993", "6", "1 2 3 4 5 6"},
                       {"December 18, 1993", "5 + bonus", "1 2 3 4 5 + 6"},
                       {"January 22, 1994", "5", "1 2 3 4 5"},
                       {"December 22, 1993", "5", "1 2 3 4 5"},
                       {"December 25, 1993", "4", "1 2 3 4"}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(best[i].date);
    EXPECT_TRUE(ShowsText(img, 316, 246 + 17 * i, best[i].date, Blue));
    EXPECT_TRUE(ShowsText(img, 442, 246 + 17 * i, best[i].level, Blue));
    EXPECT_TRUE(ShowsText(img, 508, 246 + 17 * i, best[i].numbers, Blue));
  }
  // 0.0963 is no rare luck: nothing is named, and 208 draws can reach "worse".
  EXPECT_TRUE(ShowsText(img, 12, 340, "This ticket did as well as any six numbers would.", DarkGreen));
  EXPECT_FALSE(testing::RegionHas(img, Rect{12, 356, 634, 372}, DarkGreen));
  EXPECT_TRUE(
      ShowsText(img, 12, 376, "A left click or Space picks a number or unpicks it; the arrows move the cursor.", Navy));

  // The grid as on the data-entry screen: every number in its Navy frame, the six picked
  // framed in Red inside it, the others not.
  for (int n = 1; n <= 49; ++n) {
    SCOPED_TRACE(n);
    const int x = CellX(n), y = CellY(n);
    EXPECT_TRUE(ShowsText(img, x + 11, y + 10, (n < 10 ? " " : "") + std::to_string(n), Navy));
    EXPECT_EQ(PixelOf(img, x, y + 17), Navy);
    EXPECT_EQ(PixelOf(img, x + 37, y + 17), Navy);
    EXPECT_EQ(PixelOf(img, x + 6, y + 17), n <= 6 ? Red : LightGrey);
    EXPECT_EQ(PixelOf(img, x + 17, y + 31), n <= 6 ? Red : LightGrey);
  }
}

TEST(TicketCheckPaint, BetterAndWorseAreNamedInRedWithTheTailTheySpeakOf) {
  const DrawStore store = HandStore();
  const TicketCheckState s = Picked({1, 2, 3, 4, 5, 6});
  // The latest twelve hold seven draws with three or more, where a fair draw gives 0.2237.
  const QImage better = Painted(ComputeTicketCheck(store, TimePeriod::PastSixWeeks, s), s);
  EXPECT_TRUE(ShowsText(better, 420, 5, "Past 6 Weeks (12 Draws)", Maroon));
  EXPECT_TRUE(ShowsText(better, 316, 190, "Three or more: 7 draws, 0.2237 expected", Navy));
  EXPECT_TRUE(ShowsText(better, 316, 206, "Chance of so many or more by luck: below 0.001", Navy));
  // It speaks of this ticket's past, gives the chance for a ticket chosen before looking,
  // and says the next draw does not care.
  EXPECT_TRUE(ShowsText(
      better, 12, 340,
      "This ticket had more matches of three or more than a ticket usually gets. For one ticket chosen", Red));
  EXPECT_TRUE(ShowsText(better, 12, 356,
                        "before looking, so many has chance below 0.001; past matches do not change the next draw's "
                        "odds.",
                        Red));

  // 208 draws and none with three or more: (1 − p)^208 = 0.0200, under 2.5 in 100, and the
  // middle line gives that lower tail, not the upper one (which is 1).
  const TicketCheckState other = Picked({20, 30, 31, 32, 33, 34});
  const QImage worse = Painted(ComputeTicketCheck(store, TimePeriod::PastTwoYears, other), other);
  const double none = std::pow(1 - 260624.0 / 13983816.0, 208);
  EXPECT_TRUE(ShowsText(worse, 316, 190, "Three or more: 0 draws, 3.8766 expected", Navy));
  EXPECT_TRUE(ShowsText(worse, 316, 206, "Chance of so few or fewer by luck: " + ThreeDigits(none), Navy));
  EXPECT_TRUE(ShowsText(
      worse, 12, 340,
      "This ticket had fewer matches of three or more than a ticket usually gets. For one ticket chosen", Red));
  EXPECT_TRUE(ShowsText(
      worse, 12, 356,
      "before looking, so few has chance " + ThreeDigits(none) + "; past matches do not change the next draw's odds.",
      Red));
  for (int i : {0, 1, 2, 3, 4}) EXPECT_TRUE(ShowsText(worse, 510, 30 + 17 * (i + 1) + 2, "never", Blue)) << i;

  // The same ticket over the latest 26: no draw with three or more is (1 − p)^26 = 0.613,
  // the likelier side; 26 draws cannot name any ticket worse, and the screen says so.
  const QImage short26 = Painted(ComputeTicketCheck(store, TimePeriod::PastThreeMonths, other), other);
  EXPECT_TRUE(ShowsText(short26, 316, 206,
                        "Chance of so few or fewer by luck: " + ThreeDigits(std::pow(1 - 260624.0 / 13983816.0, 26)),
                        Navy));
  EXPECT_TRUE(ShowsText(short26, 12, 340, "This ticket did as well as any six numbers would.", DarkGreen));
  EXPECT_TRUE(ShowsText(short26, 12, 356, "26 draws are too few for any ticket to be called worse.", DarkGreen));
}

TEST(TicketCheckPaint, BeforeSixArePickedTheExpectedCountsAndHowManyMore) {
  const DrawStore store = HandStore();
  TicketCheckState s = Picked({17, 1, 9});
  const QImage three = Painted(ComputeTicketCheck(store, TimePeriod::SinceDayOne, s), s);
  EXPECT_TRUE(ShowsText(three, 70, 5, "1  9  17", Blue));
  EXPECT_TRUE(ShowsRightAligned(three, 418, 30 + 17 * 5 + 2, "-", Blue));
  EXPECT_TRUE(ShowsRightAligned(three, 500, 30 + 17 * 5 + 2, "3.6713", Purple));
  EXPECT_TRUE(ShowsText(three, 316, 190, "Three or more: 3.8766 expected", Navy));
  EXPECT_FALSE(testing::RegionHas(three, Rect{316, 206, 634, 340}, Blue));
  EXPECT_TRUE(ShowsText(three, 12, 340, "Pick six numbers on the grid: 3 more to go.", Navy));

  TicketCheckState none;
  EXPECT_TRUE(
      ShowsText(Painted(ComputeTicketCheck(store, TimePeriod::SinceDayOne, none), none), 70, 5, "none picked", Blue));

  for (int n : {2, 3, 4}) s.Toggle(n);
  EXPECT_EQ(s.Toggle(5), PickOutcome::Refused);
  const QImage refused = Painted(ComputeTicketCheck(store, TimePeriod::SinceDayOne, s), s);
  EXPECT_TRUE(ShowsText(refused, 12, 376, "Six numbers are picked: unpick one before picking another.", Red));
}

TEST(TicketCheckPaint, TheLongestTextsStayInsideTheirPlaces) {
  // The longest a title, a date, a best draw, a chance and a verdict get: 32,767 draws,
  // two-digit numbers, five with the bonus, the longest month, chances written in full.
  const int rightEdge = 634;  // inside the frame
  const std::vector<std::pair<int, std::string>> texts = {
      {420, "Since Day One (32767 Draws)"},
      {70, "44  45  46  47  48  49"},
      {316, "Three or more: 32767 draws, 610.7000 expected"},
      {316, "Chance of so many or more by luck: below 0.001"},
      {316, "Chance of so few or fewer by luck: 0.00999"},
      {510, "September 24, 1997"},
      {508, "44 45 46 47 48 + 49"},
      {12, "This ticket had fewer matches of three or more than a ticket usually gets. For one ticket chosen"},
      {12, "before looking, so many has chance below 0.001; past matches do not change the next draw's odds."},
      {12, "before looking, so few has chance 0.00999; past matches do not change the next draw's odds."},
      {12, "196 draws are too few for any ticket to be called worse."},
      {12, "A left click or Space picks a number or unpicks it; the arrows move the cursor."},
  };
  for (const auto& [x, s] : texts) EXPECT_LE(x + WidthOf(s), rightEdge) << s;
  // The columns do not run into each other: the table's, and the best draws'.
  EXPECT_LE(316 + WidthOf("5 + bonus"), 418 - WidthOf("32767") - 4);
  EXPECT_LE(418, 500 - WidthOf("20138.9000") - 4);
  EXPECT_LE(500 + 4, 510);
  EXPECT_LE(316 + WidthOf("September 24, 1997") + 4, 442);
  EXPECT_LE(442 + WidthOf("5 + bonus") + 4, 508);
  EXPECT_GE(316, 12 + 41 * 6 + 38 + 4);  // right of the grid
  // The best draws end above the verdict, its two lines above the status line, and that
  // inside the chart area the screen redraws.
  EXPECT_LE(246 + 17 * 4 + 16, 340);
  EXPECT_LE(340 + 16 + 16, 376);
  EXPECT_LE(376 + 16, 394);
}

}  // namespace
}  // namespace tw
