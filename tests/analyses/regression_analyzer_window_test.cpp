// The regression analyzer's window: its buttons and the Number to Test menu.
#include "analyses/regression_analyzer_window.h"

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "draw/pixel_check.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"
#include "window_checks.h"

namespace tw {
namespace {

using testing::Rec;
using testing::ShowsText;

TEST(RegressionAnalyzerWindow, NumberAndBonusButtonsAndMenuRepaintOnlyTheChart) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Press(cmd::OpenRegressionAnalyzer));
  AnalyzerWindow& w = f.Top();
  // State 2 marks the analyzer's window, so a failed opening stops the test before any click.
  ASSERT_EQ(w.OwnState(), 2);
  struct Step {
    int id;
    bool menu;
    int number, bonus;
  };
  // The rows run in order on one window, each starting from the state the row before left. The
  // tested number wraps at both ends: 1 goes up to 2, down to 1, down again to 49, and up to 1.
  // The menu id is 600 plus the number, so 620 picks 20.
  for (const Step& s :
       {Step{cmd::NumberUp, false, 2, 7}, Step{cmd::NumberDown, false, 1, 7}, Step{cmd::NumberDown, false, 49, 7},
        Step{cmd::NumberUp, false, 1, 7}, Step{cmd::BonusExcluded, false, 1, 6}, Step{620, true, 20, 6}}) {
    SCOPED_TRACE(s.id);
    // A failed ASSERT inside the lambda leaves only the lambda, so the checks below still run.
    testing::ExpectChartAreaRepaint(
        w, [&] { ASSERT_TRUE(s.menu ? w.ChooseMenuItem(s.id) : w.ClickButton(s.id)); }, [&] { f.Settle(); });
    EXPECT_EQ(f.state.TestedNumber, s.number);
    EXPECT_EQ(f.state.bonusMode, testing::BonusCount(s.bonus));
    const QImage& img = w.Surface();
    EXPECT_TRUE(ShowsText(img, 610, 3, (s.number < 10 ? " " : "") + std::to_string(s.number), Yellow, 15));
    EXPECT_TRUE(ShowsText(img, 350, 3, s.bonus == 7 ? "Included" : "Excluded", Yellow, 15));
    // The share a number would have by chance: 7 or 6 of 49 numbers a draw.
    EXPECT_TRUE(ShowsText(img, 570, 18, s.bonus == 7 ? "{14.29%}" : "{12.24%}", Blue, 15));
  }
}

}  // namespace
}  // namespace tw
