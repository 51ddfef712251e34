// The 'OVERDUE' chart's window: its opening values and its redraws.
#include "analyses/overdue_chart_window.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "draw/pixel_check.h"
#include "overdue_chart_cases.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"
#include "window_checks.h"

namespace tw {
namespace {

using namespace testing::overdue;

using testing::Rec;
using testing::RegionHas;
using testing::ShowsText;

// What the chart of the embedded draws shows for a bonus setting: the bonus word and
// the top of the tallest bar, number 30's (31 with the bonus, 27 without).
void ExpectShowing(const QImage& img, int bonusMode) {
  EXPECT_TRUE(ShowsText(img, 350, 5, bonusMode == 7 ? "Included" : "Excluded", Blue));
  const int top = bonusMode == 7 ? 31 : 27;
  EXPECT_EQ(PixelOf(img, BarX(30), top + 1), Maroon);
  EXPECT_EQ(PixelOf(img, BarX(30), top), LightGrey);
}

TEST(OverdueChartWindow, OpensOnItsPictureAndBonusButtonsRepaintOnlyTheChart) {
  testing::AppFixture f;
  f.state.timePeriod = TimePeriod::PastSixMonths;
  f.state.bonusMode = BonusMode::Excluded;
  ASSERT_TRUE(f.Press(cmd::OpenOverdueChart));
  AnalyzerWindow& w = f.Top();
  ASSERT_EQ(w.OwnState(), 4);
  EXPECT_EQ(f.state.ScreenState, 4);
  EXPECT_EQ(f.state.timePeriod, TimePeriod::PastTwoYears);
  EXPECT_EQ(f.state.bonusMode, BonusMode::Excluded);
  ExpectShowing(w.Surface(), 6);

  for (int bonus : {7, 6}) {
    SCOPED_TRACE(bonus);
    testing::ExpectChartAreaRepaint(
        w, [&] { ASSERT_TRUE(w.ClickButton(bonus == 7 ? cmd::BonusIncluded : cmd::BonusExcluded)); },
        [&] { f.Settle(); });
    EXPECT_EQ(f.state.bonusMode, testing::BonusCount(bonus));
    ExpectShowing(w.Surface(), bonus);
  }
}

}  // namespace
}  // namespace tw
