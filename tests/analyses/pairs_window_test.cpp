// The pairs window: opened from the Analyses popup on the most frequent pair, a pair
// picked by a click and by each arrow key, the bonus buttons and the periods, Escape.
#include "analyses/pairs_window.h"

#include <QApplication>
#include <string>

#include <gtest/gtest.h>

#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/keys.h"
#include "support/text_checks.h"
#include "testing/user_input.h"

namespace tw {
namespace {

using testing::ShowsText;

struct PairsWindowFixture : testing::AppFixture {
  PairsWindow& Open() {
    EXPECT_TRUE(Choose(cmd::OpenPairs));
    EXPECT_EQ(state.ScreenState, 16);
    auto* w = dynamic_cast<PairsWindow*>(&Top());
    EXPECT_NE(w, nullptr);
    return *w;
  }
};

// It opens on 1 and 2, not on a pair the data picked (21 and 40 are the built-in history's top pair).
TEST(PairsWindowInput, OpensOnOneAndTwoThenClicksAndArrowsPick) {
  PairsWindowFixture f;
  PairsWindow& w = f.Open();
  EXPECT_EQ(f.state.timePeriod, TimePeriod::SinceDayOne);
  EXPECT_EQ(w.Picked(), (PairCell{1, 2}));
  EXPECT_TRUE(ShowsText(w.Surface(), 384, 282, "Pair 1 and 2", Maroon));

  testing::ClickClient(w, 34 + 7 * 4 + 2, 26 + 7 * 10 + 2, false);  // 5 and 12
  f.Settle();
  EXPECT_EQ(w.Picked(), (PairCell{5, 12}));
  EXPECT_TRUE(ShowsText(w.Surface(), 384, 282, "Pair 5 and 12", Maroon));
  testing::ClickClient(w, 500, 200, false);                 // off the triangle: nothing changes
  testing::ClickClient(w, 34 + 7 * 30, 26 + 7 * 3, false);  // above the diagonal
  f.Settle();
  EXPECT_EQ(w.Picked(), (PairCell{5, 12}));

  w.Widget()->activateWindow();
  w.ClientWidget()->setFocus();
  QCoreApplication::processEvents();
  struct Step {
    Qt::Key key;
    PairCell to;
  };
  for (const Step& s : {Step{Qt::Key_Right, {6, 12}}, Step{Qt::Key_Up, {6, 11}}, Step{Qt::Key_Left, {5, 11}},
                        Step{Qt::Key_Down, {5, 12}}}) {
    testing::PressKey(w.ClientWidget(), s.key);
    f.Settle();
    EXPECT_EQ(w.Picked(), s.to);
    EXPECT_TRUE(ShowsText(w.Surface(), 384, 282,
                          "Pair " + std::to_string(s.to.low) + " and " + std::to_string(s.to.high), Maroon));
  }
}

TEST(PairsWindowInput, BonusPeriodAndEscape) {
  PairsWindowFixture f;
  PairsWindow& w = f.Open();
  testing::ClickClient(w, 34 + 7 * 4 + 2, 26 + 7 * 10 + 2, false);  // 5 and 12
  f.Settle();
  ASSERT_EQ(w.Picked(), (PairCell{5, 12}));
  ASSERT_TRUE(f.Press(cmd::BonusExcluded));
  EXPECT_TRUE(ShowsText(w.Surface(), 265, 5, "Excluded", Blue));
  ASSERT_TRUE(f.Choose(cmd::TimePeriodItem(TimePeriod::PastYear)));
  EXPECT_TRUE(ShowsText(w.Surface(), 420, 5, "Past Year (104 Draws)", Maroon));
  // The picked pair stays picked through both.
  EXPECT_EQ(w.Picked(), (PairCell{5, 12}));
  EXPECT_TRUE(ShowsText(w.Surface(), 384, 282, "Pair 5 and 12", Maroon));
  testing::PressKey(w.ClientWidget(), Qt::Key_Escape);
  f.Settle();
  EXPECT_EQ(f.state.ScreenState, 0);
  EXPECT_EQ(f.app->Topmost(), &f.Main());
}

}  // namespace
}  // namespace tw
