// The random number generator's window: the set shown sorted and a new one on request.
#include "analyses/random_numbers_window.h"

#include <gtest/gtest.h>

#include "random_numbers_cases.h"
#include "resources/command_ids.h"
#include "support/app_fixture.h"
#include "window_checks.h"

namespace tw {
namespace {

using namespace testing::random_numbers;

using testing::RegionHas;

TEST(RandomNumbersWindow, ShowsTheSetSortedAndGeneratesANewOne) {
  testing::AppFixture f;
  RandomSet expected = f.state.randomSet;
  SortRandomSet(expected);
  ASSERT_TRUE(f.Press(cmd::OpenRandomGenerator));
  AnalyzerWindow& w = f.Top();
  ASSERT_EQ(w.OwnState(), 10);
  EXPECT_EQ(f.state.randomSet, expected);
  ExpectNumbers(w.Surface(), expected);

  f.state.clock = [] { return TimeOfDay{9, 8, 7, 6}; };
  RandomSet next;
  NewRandomSet(next, TimeOfDay{9, 8, 7, 6});
  SortRandomSet(next);
  ASSERT_NE(next, expected);
  testing::ExpectChartAreaRepaint(
      w, [&] { ASSERT_TRUE(w.ClickButton(cmd::NewRandomNumbers)); }, [&] { f.Settle(); },
      Point{110, 100});  // inside the first box: the gaps between boxes are not painted
  ExpectNumbers(w.Surface(), next);
  EXPECT_EQ(f.state.randomSet, next);
}

}  // namespace
}  // namespace tw
