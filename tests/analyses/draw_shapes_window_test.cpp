// The draw-shapes window: opened from the Analyses popup on every draw, following the
// Time Period menu, left with Escape.
#include "analyses/draw_shapes_window.h"

#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/keys.h"
#include "support/text_checks.h"

namespace tw {
namespace {

using testing::ShowsText;

TEST(DrawShapesWindow, OpensOnEveryDrawFollowsThePeriodAndEscapeLeaves) {
  testing::AppFixture f;
  ASSERT_TRUE(f.Choose(cmd::OpenDrawShapes));
  EXPECT_EQ(f.state.ScreenState, 17);
  EXPECT_EQ(f.state.timePeriod, TimePeriod::SinceDayOne);
  AnalyzerWindow& w = f.Top();
  EXPECT_EQ(w.Caption(), "Draw Shapes");
  EXPECT_TRUE(ShowsText(w.Surface(), 420, 5, "Since Day One (513 Draws)", Maroon));
  ASSERT_TRUE(f.Choose(cmd::TimePeriodItem(TimePeriod::PastThreeMonths)));
  EXPECT_TRUE(ShowsText(w.Surface(), 420, 5, "Past 3 Months (26 Draws)", Maroon));
  testing::PressKey(w.ClientWidget(), Qt::Key_Escape);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 0);
  EXPECT_EQ(f.app->Topmost(), &f.Main());
}

}  // namespace
}  // namespace tw
