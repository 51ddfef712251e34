// The randomness check's window, opened from the Analyses popup.
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyses/randomness_check.h"
#include "chance/randomness_reference.h"
#include "data/history_csv.h"
#include "dialogs/help_dialogs.h"
#include "randomness_check_cases.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"
#include "support/text_checks.h"
#include "window_checks.h"

namespace tw {
namespace {

using namespace testing::randomness;

using testing::Expected;
using testing::Format;
using testing::ShowsText;
using testing::Work;

// Ids of the main window's items that must be grey while the check is open and enabled again once
// it closes: three named commands and the fifteen ids 109 to 123. The test below runs through the
// list in both directions.
std::vector<int> MainItems() {
  std::vector<int> ids = {cmd::About, cmd::OpenRandomnessCheck, cmd::OpenTicketCheck};
  for (int id = 109; id <= 123; ++id) ids.push_back(id);
  return ids;
}

TEST(RandomnessWindow, OpensFromTheAnalysesPopupOnSinceDayOneAndGreysTheMainItems) {
  testing::AppFixture f;
  // Starting on another period makes the SinceDayOne check below prove that opening the window
  // sets the period.
  f.state.timePeriod = TimePeriod::PastSixMonths;
  ASSERT_TRUE(f.Choose(cmd::OpenRandomnessCheck));
  // The state reads 14 while this window is open and 0 once it has closed; the frequency analyzer
  // further down reads 1.
  EXPECT_EQ(f.state.ScreenState, 14);
  ASSERT_EQ(f.app->OpenWindows().size(), 2u);
  EXPECT_EQ(f.Top().Caption(), "Randomness Check");
  EXPECT_EQ(f.Top().Parent(), &f.Main());
  EXPECT_EQ(f.state.timePeriod, TimePeriod::SinceDayOne);
  for (int id : MainItems()) EXPECT_FALSE(f.Main().IsMenuItemEnabled(id)) << id;
  // What it shows is the built-in history's check.
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 420, 5, "Since Day One (513 Draws)", Maroon));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 46, 23,
                        "Nothing in this view is unusual for a fair draw: no chance below 1 in 60.", DarkGreen));

  ASSERT_TRUE(f.Press(cmd::Exit));
  EXPECT_EQ(f.state.ScreenState, 0);
  EXPECT_EQ(f.app->OpenWindows().size(), 1u);
  for (int id : MainItems()) EXPECT_TRUE(f.Main().IsMenuItemEnabled(id)) << id;

  // A close from the window manager takes the Exit way too.
  ASSERT_TRUE(f.Choose(cmd::OpenRandomnessCheck));
  f.Top().Widget()->close();
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 0);
  for (int id : MainItems()) EXPECT_TRUE(f.Main().IsMenuItemEnabled(id)) << id;
}

// The help says what looking at every view does, with the figure the simulation checks.
TEST(RandomnessHelp, StatesHowOftenSomeViewCallsAFairHistoryUnusual) {
  const platform::DialogTemplate* t = FindDialogTemplate("DIALOG_R");
  ASSERT_NE(t, nullptr);
  std::string all;
  // One space joins the controls' texts, so a phrase that runs on into the next control can still
  // be found.
  for (const auto& c : t->controls) all += c.text + " ";
  // Rounding matters because 100 * 0.29 is 28.999999999999996 in a double, which a bare cast would
  // turn into 28.
  const auto percent = [](double share) { return std::to_string(static_cast<int>(std::lround(100 * share))); };
  EXPECT_NE(all.find("at least one of the 12 views"), std::string::npos) << all;
  EXPECT_NE(all.find("unusual about " + percent(testing::kStatedAnyOfTwelveViews.low) + " to " +
                     percent(testing::kStatedAnyOfTwelveViews.high) + " times in 100"),
            std::string::npos)
      << all;
  // Said without a length: the range holds for every history.
  EXPECT_EQ(all.find("513"), std::string::npos) << all;
  EXPECT_NE(all.find("below 1 in 60"), std::string::npos) << all;
  // The band's rule, once: its share of fair histories and what a red bar means.
  EXPECT_NE(all.find("at least 59 times in 60"), std::string::npos) << all;
  EXPECT_NE(all.find("A bar outside it is red, and then the verdict calls the view unusual."), std::string::npos)
      << all;
  // This searches for the bare digits, so a longer number containing 95 would fail here too.
  EXPECT_EQ(all.find("95"), std::string::npos) << all;
}

TEST(RandomnessWindow, GreyWhileAnotherScreenIsOpen) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Press(cmd::OpenFrequencyAnalyzer));
  EXPECT_FALSE(f.Main().IsMenuItemEnabled(cmd::OpenRandomnessCheck));
  // Even sent past the greyed item, it opens nothing over the open screen.
  f.Main().Dispatch(cmd::OpenRandomnessCheck);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 1);
  // The two windows are the main one and the analyzer; a third would mean the check had opened as
  // well.
  EXPECT_EQ(f.app->OpenWindows().size(), 2u);
}

TEST(RandomnessWindow, PeriodAndBonusRepaintTheChartAreaWithTheirFigures) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Choose(cmd::OpenRandomnessCheck));
  AnalyzerWindow& w = f.Top();
  // One choice and the settings expected after it: menu tells a menu item from a button, period
  // counts from 1, and bonus is the count of numbers taken from each draw, 6 or 7.
  struct Step {
    int id;
    bool menu;
    int period, bonus;
  };
  // The steps share one window and build on each other. Each changes either the period or the
  // bonus setting and expects the other to stay as the step before left it, so the order matters.
  for (const Step& s : {Step{cmd::BonusExcluded, false, 6, 6}, Step{102, true, 2, 6}, Step{105, true, 5, 6},
                        Step{cmd::BonusIncluded, false, 5, 7}, Step{106, true, 6, 7}}) {
    SCOPED_TRACE(s.id);
    testing::ExpectChartAreaRepaint(
        w, [&] { s.menu ? w.ChooseMenuItem(s.id) : w.ClickButton(s.id); }, [&] { f.Settle(); });
    EXPECT_EQ(f.state.timePeriod, testing::PeriodNumber(s.period));
    EXPECT_EQ(f.state.bonusMode, testing::BonusCount(s.bonus));
    // Periods count from 1 but the array from 0: period 6 reads kPeriods[5].
    const PeriodCase& c = kPeriods[s.period - 1];
    // Work recounts the latest c.length draws, or the whole history for 0, without the program's
    // own figures. With s.bonus at 6 it stops before the seventh number, the bonus, and scales
    // chi-square by 48/43; at 7 it scales by 48/42.
    const Expected x = Work(f.state.store.DrawHistory(), c.length, s.bonus);
    EXPECT_TRUE(ShowsText(w.Surface(), 420, 5, c.title, Maroon));
    EXPECT_TRUE(ShowsText(w.Surface(), 265, 5, s.bonus == 7 ? "Included" : "Excluded", Blue));
    // The 49 counts always add up to draws times s.bonus, so 48 of them are free. That number
    // being even is also what lets Work use the closed form for p.
    EXPECT_TRUE(ShowsText(w.Surface(), 46, 71,
                          "Chi-square " + Format("%.2f", x.chi2) + " with 48 degrees of freedom: p = " + Chance(x.p),
                          Navy));
  }
}

}  // namespace
}  // namespace tw
