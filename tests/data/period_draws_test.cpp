// What each time period covers of a history: its draws (the latest ones, oldest first),
// its first slot of the recent draws, and its title; values outside the menu's periods
// read as the whole history or as no draws, never outside the tables.
#include "data/period_draws.h"

#include <gtest/gtest.h>

#include "data/history_fixtures.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::DistinctDraw;
using testing::DistinctHistory;
using testing::PeriodNumber;

TEST(PeriodDraws, EachPeriodTakesTheLatestDrawsOldestFirst) {
  const int total = 513;
  const DrawStore store(DistinctHistory(total));
  struct Case {
    int period;
    int draws;
  };
  const Case cases[] = {{1, 208}, {2, 104}, {3, 52}, {4, 26}, {5, 12}, {6, total}, {0, total}, {7, total}, {-3, total}};
  for (const Case& c : cases) {
    const auto draws = PeriodDraws(store, PeriodNumber(c.period));
    ASSERT_EQ(static_cast<int>(draws.size()), c.draws) << c.period;
    EXPECT_EQ(draws.front(), DistinctDraw(total - c.draws + 1)) << c.period;
    EXPECT_EQ(draws.back(), DistinctDraw(total)) << c.period;
  }
}

TEST(FirstSlotOf, PeriodsStartAtTheirSlotsOthersHaveNoDraws) {
  const int expected[] = {kNextSlot, 1, 105, 157, 183, 197, kNextSlot, kNextSlot};
  for (int p = 0; p <= 7; ++p) EXPECT_EQ(FirstSlotOf(PeriodNumber(p)), expected[p]) << p;
  EXPECT_EQ(FirstSlotOf(PeriodNumber(-3)), kNextSlot);
}

TEST(PeriodTitle, NamesThePeriodAndItsDraws) {
  struct Case {
    int period;
    int draws;
    const char* title;
  };
  const Case cases[] = {
      {1, 208, "Past 2 Years (208 Draws)"},  {2, 104, "Past Year (104 Draws)"},
      {3, 52, "Past 6 Months (52 Draws)"},   {4, 26, "Past 3 Months (26 Draws)"},
      {5, 12, "Past 6 Weeks (12 Draws)"},    {6, 32767, "Since Day One (32767 Draws)"},
      {0, 513, "Since Day One (513 Draws)"},
  };
  for (const Case& c : cases) EXPECT_EQ(PeriodTitle(PeriodNumber(c.period), c.draws), c.title) << c.period;
}

}  // namespace
}  // namespace tw
