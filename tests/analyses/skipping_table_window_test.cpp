// The skipping habit table's window: its immediate redraws.
#include "analyses/skipping_table_window.h"

#include <map>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "data/history_csv.h"
#include "resources/command_ids.h"
#include "skipping_table_cases.h"
#include "support/app_fixture.h"
#include "support/shared_values.h"
#include "window_checks.h"

namespace tw {
namespace {

using namespace testing::skipping;

using testing::Rec;
using testing::RegionHas;
using testing::SameInside;
using testing::ShowsText;
using Counts = std::map<int, int>;  // skip length (99: 99 or more) -> count, zeros left out

// What the table shows: the number, the bonus word, the period's caption with the draw
// count since Day One, and, where known, the counts in the cells.
void ExpectShowing(const QImage& img, int number, int bonusMode, int period) {
  EXPECT_TRUE(ShowsText(img, 610, 7, (number < 10 ? " " : "") + std::to_string(number), Yellow));
  EXPECT_TRUE(ShowsText(img, 350, 372, bonusMode == 7 ? "Included " : "Excluded", Yellow));
  // Indexed by period - 1, so the period must be 1 to 6. The blanks around the words are part of
  // the texts compared.
  const char* const captions[] = {"  Past 2 Years - 208 draws        ", "     Past Year - 104 draws          ",
                                  "  Past 6 Months - 52 draws        ", "  Past 3 Months - 26 draws        ",
                                  "  Past 6 Weeks - 12 draws         ", "  Draws since January 29, 1992"};
  EXPECT_TRUE(ShowsText(img, 240, 7, captions[period - 1], Blue));
  if (period == 6) {
    EXPECT_TRUE(ShowsText(img, 200, 7, "513", Yellow));
  } else {
    EXPECT_FALSE(RegionHas(img, Rect{200, 7, 240, 23}, Yellow));
  }
  // Cells are checked only for combinations listed in kKnown; for others this loop checks nothing.
  // The steps below reach all five listed ones.
  for (const EmbeddedCase& k : kKnown)
    if (k.number == number && k.bonusMode == bonusMode && k.period == period) ExpectCells(img, k.counts);
}

TEST(SkippingTableWindow, EveryStateChangeRedrawsAtOnce) {
  testing::AppFixture f;
  // Set before the window opens: the number 48 is kept, while the period goes back to the past two
  // years.
  f.state.TestedNumber = 48;
  f.state.timePeriod = TimePeriod::PastSixMonths;
  ASSERT_TRUE(f.Press(cmd::OpenSkippingTable));
  AnalyzerWindow& w = f.Top();
  ASSERT_EQ(w.OwnState(), 9);
  EXPECT_EQ(f.state.timePeriod, TimePeriod::PastTwoYears);
  ExpectShowing(w.Surface(), 48, 7, 1);

  struct Step {
    int id;
    bool menu;
    int number, bonus, period;  // afterwards
  };
  // Each row starts from the state the row before left, so 48 goes up to 49 and then wraps to 1.
  // Menu ids are 600 plus the number or 100 plus the period: 641 picks 41, and 105 picks period 5,
  // the past six weeks.
  for (const Step& s :
       {Step{cmd::NumberUp, false, 49, 7, 1}, Step{cmd::NumberUp, false, 1, 7, 1}, Step{106, true, 1, 7, 6},
        Step{cmd::NumberDown, false, 49, 7, 6}, Step{cmd::BonusExcluded, false, 49, 6, 6}, Step{641, true, 41, 6, 6},
        // Leaving "Since Day One" removes the draw count.
        Step{105, true, 41, 6, 5}, Step{cmd::BonusIncluded, false, 41, 7, 5}, Step{609, true, 9, 7, 5},
        Step{102, true, 9, 7, 2}, Step{101, true, 9, 7, 1}, Step{601, true, 1, 7, 1}, Step{105, true, 1, 7, 5}}) {
    SCOPED_TRACE(s.id);
    // A command that is not accepted ends the test, since the later rows build on its result.
    ASSERT_TRUE(s.menu ? w.ChooseMenuItem(s.id) : w.ClickButton(s.id));
    // Nothing is settled between the command and this check, so the redraw must already be
    // finished when the command returns. The surface is read only after that.
    EXPECT_FALSE(w.HasPendingPaint());
    EXPECT_EQ(f.state.TestedNumber, s.number);
    EXPECT_EQ(f.state.bonusMode, testing::BonusCount(s.bonus));
    EXPECT_EQ(f.state.timePeriod, testing::PeriodNumber(s.period));
    ExpectShowing(w.Surface(), s.number, s.bonus, s.period);
  }
}

}  // namespace
}  // namespace tw
