// The patterns window, driven as a user would: picks and bonus buttons redrawn at once.
#include "analyses/patterns_window.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "patterns_cases.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"
#include "window_checks.h"

namespace tw {
namespace {

using namespace testing::patterns;

using testing::RegionHas;
using testing::SameInside;
using testing::ShowsText;

// What the window shows for a bonus mode and indicated number: both texts, and every
// mark of every draw in its colour, worked out from the draws themselves.
void ExpectShowing(const QImage& img, int bonusMode, int tested) {
  EXPECT_TRUE(ShowsText(img, 350, 5, bonusMode == 7 ? "Included " : "Excluded", Blue));
  EXPECT_TRUE(ShowsText(img, 604, 5, (tested < 10 ? " " : "") + std::to_string(tested) + " ", Yellow));
  for (int i = 1; i <= 208; ++i) {
    const DrawRecord& r = Embedded().RecentDraws(i);
    for (int n = 1; n <= 49; ++n)
      ASSERT_EQ(PixelOf(img, 3 * i + 5, 7 * n + 20), ExpectedMark(r, n, bonusMode, tested)) << i << " " << n;
  }
}

void LeftClick(AnalyzerWindow& w, int x, int y) {
  const QPointF at(x, y);
  QWidget* target = w.ClientWidget();
  QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, target->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(target, &release);
}

PatternsWindow& OpenPatterns(testing::AppFixture& f) {
  EXPECT_TRUE(f.Press(cmd::OpenPatterns));
  auto* w = dynamic_cast<PatternsWindow*>(&f.Top());
  EXPECT_NE(w, nullptr);
  return *w;
}

TEST(PatternsWindow, OpensOnTheCurrentNumberAndMode) {
  testing::AppFixture f;
  f.state.TestedNumber = 23;
  f.state.bonusMode = BonusMode::Excluded;
  f.state.timePeriod = TimePeriod::PastThreeMonths;
  PatternsWindow& w = OpenPatterns(f);
  EXPECT_EQ(f.state.ScreenState, 6);
  EXPECT_EQ(f.state.timePeriod, TimePeriod::PastTwoYears);
  EXPECT_EQ(f.state.TestedNumber, 23);
  ExpectShowing(w.Surface(), 6, 23);
}

TEST(PatternsWindow, ClicksOnARowRedrawAtOnceAndOthersChangeNothing) {
  testing::AppFixture f;
  PatternsWindow& w = OpenPatterns(f);
  struct Case {
    int x, y;
    int tested;  // afterwards
  };
  for (const Case& c : {Case{300, 7 * 12 + 20, 12}, Case{637, 24, 1}, Case{4, 366, 49}, Case{150, 23, 49},
                        Case{150, 367, 49}, Case{631, 7 * 30 + 17, 30}}) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    LeftClick(w, c.x, c.y);
    // Redrawn within the click itself: nothing left for a later paint.
    EXPECT_FALSE(w.HasPendingPaint());
    EXPECT_EQ(f.state.TestedNumber, c.tested);
    ExpectShowing(w.Surface(), 7, c.tested);
  }
}

TEST(PatternsWindow, BonusButtonsRedrawAtOnceInsteadOfInvalidating) {
  testing::AppFixture f;
  f.state.TestedNumber = 41;
  PatternsWindow& w = OpenPatterns(f);
  for (int bonus : {6, 7, 6}) {
    SCOPED_TRACE(bonus);
    ASSERT_TRUE(w.ClickButton(bonus == 7 ? cmd::BonusIncluded : cmd::BonusExcluded));
    EXPECT_FALSE(w.HasPendingPaint());
    EXPECT_EQ(f.state.bonusMode, testing::BonusCount(bonus));
    ExpectShowing(w.Surface(), bonus, 41);
  }
}

TEST(PatternsWindow, APickCarriesOverToTheSkippingHabitTable) {
  testing::AppFixture f;
  PatternsWindow& w = OpenPatterns(f);
  LeftClick(w, 200, 7 * 27 + 18);
  ASSERT_EQ(f.state.TestedNumber, 27);
  ASSERT_TRUE(f.Press(cmd::Exit));
  EXPECT_EQ(f.state.ScreenState, 0);
  ASSERT_TRUE(f.Press(cmd::OpenSkippingTable));
  ASSERT_EQ(f.Top().OwnState(), 9);
  EXPECT_EQ(f.state.TestedNumber, 27);
  // The table opens on 27, as the patterns left it (its counts are the skipping table's own tests).
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 610, 7, "27", Yellow));
  EXPECT_TRUE(ShowsText(f.Top().Surface(), 350, 372, "Included ", Yellow));
}

}  // namespace
}  // namespace tw
