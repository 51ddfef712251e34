// The ticket check's window: opened from the Analyses popup, picks by left clicks and by
// the arrows and Space, its buttons and its time periods, read off the real window.
#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "analyses/ticket_check_window.h"
#include "dialogs/help_dialogs.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/keys.h"
#include "testing/pixels.h"
#include "testing/user_input.h"
#include "ticket_check_cases.h"

namespace tw {
namespace {

using testing::CellX;
using testing::CellY;
using testing::Format4;
using testing::ShowsRightAligned;
using testing::ShowsText;

// Drives the ticket window by simulated clicks, keys and menu commands and reads the result back
// from its painted surface and its pick. The fixture opens the window first, and its Click and Key
// settle before they return, so the checks after them read the finished paint. Expected counts
// come from ComputeTicketFigures on the same draw history, so these tests show that the window
// displays what the model gives, not that the model is right. The last test opens no window: it
// holds the help text and the period lengths against FewestDrawsForWorse().
struct TicketFixture : testing::AppFixture {
  TicketFixture() {
    // EXPECT_ and not ASSERT_, because ASSERT_ returns from the function and does not compile in a
    // constructor. A failed opening is therefore reported and the test still goes on.
    EXPECT_TRUE(Choose(cmd::OpenTicketCheck));
    EXPECT_EQ(state.ScreenState, 15);
  }
  // The top window is looked up on each call. The cast to a reference throws std::bad_cast when
  // another kind of window is on top, so a test cannot go on reading the wrong one.
  TicketCheckWindow& Ticket() const { return dynamic_cast<TicketCheckWindow&>(Top()); }
  void Click(int x, int y, bool right = false) const {
    testing::ClickClient(Top(), x, y, right);
    Settle();
  }
  void Key(Qt::Key k) const {
    testing::PressKey(Top().ClientWidget(), k);
    Settle();
  }
};

TEST(TicketWindow, OpensOnEveryDrawWithNothingPickedAndEscapeLeavesIt) {
  TicketFixture f;
  EXPECT_EQ(f.Top().Caption(), "Ticket Check");
  EXPECT_EQ(f.state.timePeriod, TimePeriod::SinceDayOne);
  EXPECT_EQ(f.Ticket().Ticket().pick.Count(), 0);
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 420, 5, "Since Day One (513 Draws)", Maroon));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 12, 340, "Pick six numbers on the grid: 6 more to go.", Navy));
  // The menu item is off while the window is open and comes back on once Escape has closed it.
  EXPECT_FALSE(f.Main().IsMenuItemEnabled(cmd::OpenTicketCheck));
  // Escape leaves as Exit does.
  testing::PressKey(f.Top().ClientWidget(), Qt::Key_Escape);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 0);
  EXPECT_EQ(f.app->OpenWindows().size(), 1u);
  EXPECT_TRUE(f.Main().IsMenuItemEnabled(cmd::OpenTicketCheck));
}

TEST(TicketWindow, LeftClicksPickAndUnpickOnTheGridAndTheFiguresFollow) {
  TicketFixture f;
  // The centres of 1, 9, 17, 25, 33 and 41, a diagonal; a right click and a click off the grid do nothing.
  for (int n : {1, 9, 17, 25, 33, 41}) f.Click(CellX(n) + 18, CellY(n) + 17);
  f.Click(CellX(49) + 18, CellY(49) + 17, true);
  f.Click(600, 300);
  // AsTicket() returns an optional, so this fails on an empty one as well as on other numbers.
  EXPECT_EQ(f.Ticket().Ticket().pick.AsTicket(), (Ticket{1, 9, 17, 25, 33, 41}));
  // The reference stays bound to the window's live surface: the checks after the later clicks read
  // the repainted image through it. A copy would still show the six picks.
  const QImage& img = f.Top().Surface();
  EXPECT_TRUE(ShowsText(img, 70, 5, "1  9  17  25  33  41", Blue));
  const TicketFigures fig =
      ComputeTicketFigures(f.state.store.DrawHistory(), TimePeriod::SinceDayOne, Ticket{1, 9, 17, 25, 33, 41});
  const std::vector<std::string> verdict = TicketVerdictLines(fig);
  // Verdict lines are 16 pixels apart from y 340, so the second is at 356. The colour belongs to
  // the verdict as a whole and is the same for its lines.
  for (std::size_t i = 0; i < verdict.size(); ++i)
    EXPECT_TRUE(ShowsText(img, 12, 340 + 16 * static_cast<int>(i), verdict[i],
                          fig.verdict == TicketVerdict::AsWellAsAny ? DarkGreen : Red));
  // The row is at y 30 + 17 * 8 + 2 = 168. It holds a count while six numbers are picked and "-"
  // once one is taken away.
  EXPECT_TRUE(ShowsRightAligned(img, 418, 30 + 17 * 8 + 2, std::to_string(fig.At(MatchLevel::None).draws), Blue));
  // Six pixels in from the cell's left edge is the pick's frame: red when picked, light grey when
  // not. The cursor is read at the edge itself, so the two can be told apart.
  EXPECT_EQ(PixelOf(img, CellX(17) + 6, CellY(17) + 17), Red);

  // A seventh is refused and said; unpicking 17 clears its frame and the table's counts.
  f.Click(CellX(49) + 18, CellY(49) + 17);
  // The click on 49 neither adds a seventh number nor pushes out one of the six.
  EXPECT_EQ(f.Ticket().Ticket().pick.Count(), 6);
  EXPECT_TRUE(ShowsText(img, 12, 376, "Six numbers are picked: unpick one before picking another.", Red));
  // Two pixels in from the corner instead of the centre, so the cell has to take clicks near its
  // edge too.
  f.Click(CellX(17) + 2, CellY(17) + 2);
  EXPECT_EQ(f.Ticket().Ticket().pick.Numbers(), (std::vector<int>{1, 9, 25, 33, 41}));
  EXPECT_EQ(PixelOf(img, CellX(17) + 6, CellY(17) + 17), LightGrey);
  EXPECT_TRUE(ShowsRightAligned(img, 418, 30 + 17 * 8 + 2, "-", Blue));
  // The refusal stood at this same place, so the unpick has to bring the usual hint back over it.
  EXPECT_TRUE(
      ShowsText(img, 12, 376, "A left click or Space picks a number or unpicks it; the arrows move the cursor.", Navy));
}

TEST(TicketWindow, ArrowsMoveAGreenCursorAndSpacePicksUnderIt) {
  TicketFixture f;
  // Key() hands its events straight to the client widget, so it would work without focus. This
  // check is what shows that a user's keys get there without a click first.
  EXPECT_EQ(QApplication::focusWidget(), f.Top().ClientWidget());
  const QImage& img = f.Top().Surface();
  EXPECT_EQ(PixelOf(img, CellX(1), CellY(1) + 17), Navy);  // no cursor before a key
  f.Key(Qt::Key_Right);                                    // shows it on 1
  EXPECT_EQ(PixelOf(img, CellX(1), CellY(1) + 17), Green);
  // Numbers run down the columns of seven: Right adds 7 and Down adds 1. The first key only showed
  // the cursor, so this goes from 1 to 8 and the next to 9. Space then picks 9, Up and Space pick
  // 8, Left and Space pick 1.
  f.Key(Qt::Key_Right);
  f.Key(Qt::Key_Down);
  EXPECT_EQ(PixelOf(img, CellX(1), CellY(1) + 17), Navy);
  EXPECT_EQ(PixelOf(img, CellX(9), CellY(9) + 17), Green);
  f.Key(Qt::Key_Space);
  f.Key(Qt::Key_Up);
  f.Key(Qt::Key_Space);
  f.Key(Qt::Key_Left);
  f.Key(Qt::Key_Space);
  // Picked in the order 9, 8, 1 but listed in ascending order.
  EXPECT_EQ(f.Ticket().Ticket().pick.Numbers(), (std::vector<int>{1, 8, 9}));
  f.Key(Qt::Key_Right);
  f.Key(Qt::Key_Down);
  f.Key(Qt::Key_Space);  // 9 again: unpicked
  EXPECT_EQ(f.Ticket().Ticket().pick.Numbers(), (std::vector<int>{1, 8}));
  EXPECT_TRUE(ShowsText(img, 70, 5, "1  8", Blue));
  // The cursor stays on 9 though 9 is no longer picked: its edge is green while the pick's frame
  // is back to light grey.
  EXPECT_EQ(PixelOf(img, CellX(9), CellY(9) + 17), Green);
  EXPECT_EQ(PixelOf(img, CellX(9) + 6, CellY(9) + 17), LightGrey);
  EXPECT_EQ(PixelOf(img, CellX(8) + 6, CellY(8) + 17), Red);
}

TEST(TicketWindow, RandomTicketTakesTheProgramsRandomSetAndClearTicketEmptiesIt) {
  TicketFixture f;
  // The program's random set for the fixture's clock, drawn apart here.
  RandomSet expected{};
  // The set follows from the clock value, so the button has to read the same time to get these
  // numbers.
  NewRandomSet(expected, f.state.clock());
  std::sort(expected.begin(), expected.end());
  ASSERT_TRUE(f.Press(cmd::RandomTicket));
  // Sorted as a copy, which leaves the program's own set in the order it was drawn.
  RandomSet shared = f.state.randomSet;
  std::sort(shared.begin(), shared.end());
  EXPECT_EQ(shared, expected);
  const std::optional<Ticket> t = f.Ticket().Ticket().pick.AsTicket();
  // The optional is dereferenced next, so an empty one must stop the test here.
  ASSERT_TRUE(t.has_value());
  EXPECT_TRUE(std::equal(t->begin(), t->end(), expected.begin()));
  std::string line;
  // Two spaces between numbers, as the window writes them. std::to_string is needed because a
  // std::uint8_t added to a string goes in as a character.
  for (std::uint8_t n : expected) line += (line.empty() ? "" : "  ") + std::to_string(n);
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 70, 5, line, Blue));

  ASSERT_TRUE(f.Press(cmd::ClearTicket));
  EXPECT_EQ(f.Ticket().Ticket().pick.Count(), 0);
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 70, 5, "none picked", Blue));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 12, 340, "Pick six numbers on the grid: 6 more to go.", Navy));
}

TEST(TicketWindow, TheTimePeriodMenuRepaintsTheFiguresForItsDraws) {
  TicketFixture f;
  ASSERT_TRUE(f.Press(cmd::RandomTicket));
  // Taken once before the loop: the ticket has to outlast the period changes, as the figures below
  // are worked out for these same six numbers.
  const Ticket t = *f.Ticket().Ticket().pick.AsTicket();
  // Indexed by PeriodIndex, which runs from 1 for the past two years to 6 for Since Day One, hence
  // the blank first entry.
  const char* titles[] = {"",
                          "Past 2 Years (208 Draws)",
                          "Past Year (104 Draws)",
                          "Past 6 Months (52 Draws)",
                          "Past 3 Months (26 Draws)",
                          "Past 6 Weeks (12 Draws)",
                          "Since Day One (513 Draws)"};
  // The window opens on SinceDayOne and that period comes last here, so each step is a real change
  // and figures left from the step before would show.
  for (TimePeriod period : {TimePeriod::PastSixWeeks, TimePeriod::PastTwoYears, TimePeriod::PastThreeMonths,
                            TimePeriod::PastYear, TimePeriod::PastSixMonths, TimePeriod::SinceDayOne}) {
    SCOPED_TRACE(PeriodIndex(period));
    ASSERT_TRUE(f.Choose(cmd::TimePeriodItem(period)));
    EXPECT_EQ(f.state.timePeriod, period);
    const QImage& img = f.Top().Surface();
    EXPECT_TRUE(ShowsText(img, 420, 5, titles[PeriodIndex(period)], Maroon));
    const TicketFigures fig = ComputeTicketFigures(f.state.store.DrawHistory(), period, t);
    EXPECT_TRUE(ShowsRightAligned(img, 418, 30 + 17 * 8 + 2, std::to_string(fig.At(MatchLevel::None).draws), Blue));
    // The expected number stands in the same row as the count, right-aligned at x 500 and in
    // purple.
    EXPECT_TRUE(ShowsRightAligned(img, 500, 30 + 17 * 8 + 2, Format4(fig.At(MatchLevel::None).expected), Purple));
  }
}

// The help says for which ticket the chance holds, what trying many tickets does, that the
// past does not change the odds, and from how many draws on "worse" can be reached, and
// the periods it names lie on their sides of that.
TEST(TicketHelp, SaysWhatTheChanceIsForAndWhereWorseCannotBeReached) {
  const platform::DialogTemplate* t = FindDialogTemplate("DIALOG_T");
  ASSERT_NE(t, nullptr);
  std::string all;
  // The space keeps the last word of one control apart from the first of the next, so a sentence
  // split between controls is still found.
  for (const auto& c : t->controls) all += c.text + " ";
  // The last phrase is built from FewestDrawsForWorse(), so a change of that limit fails here
  // until the help text is changed with it.
  for (const std::string& said :
       {std::string("less than 2.5 times in 100 each, for one ticket chosen before looking"),
        std::string("up to one in twenty is named by luck alone"),
        std::string("Past matches do not change the next draw's odds."),
        "Over " + std::to_string(FewestDrawsForWorse() - 1) +
            " draws or fewer (the Past Year and shorter periods) no ticket can be called worse"})
    EXPECT_NE(all.find(said), std::string::npos) << said << "\n" << all;
  // The help puts the Past Year on the side where "worse" is out of reach, and the check after the
  // loop puts two years on the other. With 104 and 208 draws, the limit has to lie from 105 to
  // 208.
  for (TimePeriod p :
       {TimePeriod::PastYear, TimePeriod::PastSixMonths, TimePeriod::PastThreeMonths, TimePeriod::PastSixWeeks})
    EXPECT_LT(PeriodDrawCount[static_cast<std::size_t>(PeriodIndex(p))], FewestDrawsForWorse());
  EXPECT_GE(PeriodDrawCount[static_cast<std::size_t>(PeriodIndex(TimePeriod::PastTwoYears))], FewestDrawsForWorse());
}

}  // namespace
}  // namespace tw
