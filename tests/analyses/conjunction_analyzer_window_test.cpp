// The conjunction analyzer's window: clicks on the columns, the period and bonus choices.
#include "analyses/conjunction_analyzer_window.h"

#include <numeric>

#include <gtest/gtest.h>

#include "conjunction_analyzer_cases.h"
#include "data/history_csv.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"
#include "window_checks.h"

namespace tw {
namespace {

using namespace testing::conjunction;

using testing::Rec;
using testing::RegionHas;
using testing::ShowsText;

ConjunctionAnalyzerWindow& OpenConjunction(testing::AppFixture& f) {
  EXPECT_TRUE(f.Press(cmd::OpenConjunctionAnalyzer));
  auto* w = dynamic_cast<ConjunctionAnalyzerWindow*>(&f.Top());
  EXPECT_NE(w, nullptr);
  return *w;
}

// What the heading and the number labels show for the tested number: its two figures
// in the heading, its label in Yellow and its column without a bar.
void ExpectTested(const QImage& img, int n) {
  const std::string figures = (n < 10 ? " " : "") + std::to_string(n);
  EXPECT_TRUE(ShowsText(img, 480, 5, figures, Yellow)) << n;
  EXPECT_TRUE(testing::ShowsNumberLabel(img, n, Yellow)) << n;
  EXPECT_FALSE(RegionHas(img, Rect{12 * n + 38, 30, 12 * n + 41, 356}, Navy)) << n;
}

TEST(ConjunctionAnalyzerWindow, ClicksOnTheColumnsPickTheNumber) {
  for (const ClickCase& c : kClicks) {
    SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
    testing::AppFixture f;
    f.state.TestedNumber = 17;
    ConjunctionAnalyzerWindow& w = OpenConjunction(f);
    EXPECT_EQ(w.ConjunctionClickX(), kNoPendingClick);
    w.LeftButtonDown(c.x, c.y);
    EXPECT_EQ(w.HasPendingPaint(), c.accepted);
    f.Settle();
    const int want = c.accepted ? c.number : 17;
    EXPECT_EQ(f.state.TestedNumber, want);
    ExpectTested(w.Surface(), want);
  }
}

// The click takes effect as it is made, and stays pending: until a click off the columns
// withdraws it, the chart keeps the clicked number whatever else sets the tested number.
TEST(ConjunctionAnalyzerWindow, AClickStaysPendingUntilAClickOutsideWithdrawsIt) {
  testing::AppFixture f;
  ConjunctionAnalyzerWindow& w = OpenConjunction(f);
  w.LeftButtonDown(57, 200);
  EXPECT_EQ(f.state.TestedNumber, 2);
  f.Settle();

  f.Main().Dispatch(cmd::NumberItem(30));
  EXPECT_EQ(f.state.TestedNumber, 2);
  EXPECT_TRUE(w.HasPendingPaint());
  f.Settle();
  ExpectTested(w.Surface(), 2);

  w.LeftButtonDown(633, 200);
  EXPECT_EQ(w.ConjunctionClickX(), kNoPendingClick);
  EXPECT_FALSE(w.HasPendingPaint());
  EXPECT_EQ(f.state.TestedNumber, 2);
  f.Main().Dispatch(cmd::NumberItem(30));
  EXPECT_EQ(f.state.TestedNumber, 30);
  f.Settle();
  ExpectTested(w.Surface(), 30);
}

// The pending click ends with the screen: on the next screen the tested number moves again.
TEST(ConjunctionAnalyzerWindow, LeavingTheScreenEndsItsPendingClick) {
  testing::AppFixture f;
  ConjunctionAnalyzerWindow& w = OpenConjunction(f);
  w.LeftButtonDown(57, 200);
  f.Settle();
  ASSERT_EQ(f.state.TestedNumber, 2);
  ASSERT_TRUE(f.Press(cmd::Exit));
  ASSERT_TRUE(f.Press(cmd::OpenRegressionAnalyzer));
  ASSERT_TRUE(f.Press(cmd::NumberUp));
  EXPECT_EQ(f.state.TestedNumber, 3);
}

TEST(ConjunctionAnalyzerWindow, PeriodAndBonusKeepTheClickedNumberAndRepaintOnlyTheChart) {
  testing::AppFixture f;
  ConjunctionAnalyzerWindow& w = OpenConjunction(f);
  w.LeftButtonDown(12 * 33 + 39, 100);
  f.Settle();
  ASSERT_EQ(f.state.TestedNumber, 33);
  struct Step {
    int id;
    bool menu;
    const char *title, *bonusText;
  };
  for (const Step& s : {Step{104, true, "Past 3 Months - 26 Draws", "Included"},
                        Step{cmd::BonusExcluded, false, "Past 3 Months - 26 Draws", "Excluded"},
                        Step{102, true, "Past Year - 104 Draws", "Excluded"},
                        Step{cmd::BonusIncluded, false, "Past Year - 104 Draws", "Included"}}) {
    SCOPED_TRACE(s.id);
    testing::ExpectChartAreaRepaint(
        w, [&] { ASSERT_TRUE(s.menu ? w.ChooseMenuItem(s.id) : w.ClickButton(s.id)); }, [&] { f.Settle(); });
    EXPECT_EQ(f.state.TestedNumber, 33);
    EXPECT_TRUE(ShowsText(w.Surface(), 230, 5, s.title, Maroon));
    EXPECT_TRUE(ShowsText(w.Surface(), 160, 5, s.bonusText, Blue));
    ExpectTested(w.Surface(), 33);
  }
}

}  // namespace
}  // namespace tw
