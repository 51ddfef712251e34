// The frequency analyzer's window: its opening values and its redraws.
#include "analyses/frequency_analyzer_window.h"

#include <numeric>
#include <string>

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "draw/pixel_check.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"
#include "window_checks.h"

namespace tw {
namespace {

using testing::RegionHas;
using testing::ShowsText;

// What the chart shows for a period and bonus setting of the embedded draws: its title,
// the bonus word and the smallest count at the base of the scale.
void ExpectShowing(const QImage& img, const char* title, const char* bonusText, const char* minCount) {
  EXPECT_TRUE(ShowsText(img, 450, 5, title, Maroon)) << title;
  EXPECT_TRUE(ShowsText(img, 265, 5, bonusText, Blue)) << bonusText;
  EXPECT_TRUE(ShowsText(img, 8, 350, minCount, Navy)) << minCount;
}

TEST(FrequencyAnalyzerWindow, BonusButtonsAndPeriodsRepaintOnlyTheChart) {
  testing::AppFixture f;
  f.state.bonusMode = BonusMode::Excluded;
  f.state.timePeriod = TimePeriod::PastThreeMonths;
  ASSERT_TRUE(f.Press(cmd::OpenFrequencyAnalyzer));
  AnalyzerWindow& w = f.Top();
  ASSERT_EQ(w.OwnState(), 1);
  EXPECT_EQ(f.state.timePeriod, TimePeriod::PastTwoYears);
  EXPECT_EQ(f.state.bonusMode, BonusMode::Excluded);  // carried over
  ExpectShowing(w.Surface(), "Past 2 Years (208 Draws)", "Excluded", " 16");

  struct Step {
    int id;
    bool menu;
    int period, bonus;
    const char *title, *bonusText, *minCount;
  };
  for (const Step& s : {Step{cmd::BonusIncluded, false, 1, 7, "Past 2 Years (208 Draws)", "Included", " 18"},
                        Step{105, true, 5, 7, "Past 6 Weeks (12 Draws)", "Included", "  0"},
                        Step{cmd::BonusExcluded, false, 5, 6, "Past 6 Weeks (12 Draws)", "Excluded", "  0"},
                        Step{103, true, 3, 6, "Past 6 Months (52 Draws)", "Excluded", "  3"}}) {
    SCOPED_TRACE(s.id);
    testing::ExpectChartAreaRepaint(
        w, [&] { ASSERT_TRUE(s.menu ? w.ChooseMenuItem(s.id) : w.ClickButton(s.id)); }, [&] { f.Settle(); });
    EXPECT_EQ(f.state.timePeriod, testing::PeriodNumber(s.period));
    EXPECT_EQ(f.state.bonusMode, testing::BonusCount(s.bonus));
    ExpectShowing(w.Surface(), s.title, s.bonusText, s.minCount);
  }
}

}  // namespace
}  // namespace tw
