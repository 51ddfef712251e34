/*
 * Checks that NewRandomSet turns a clock reading into six different numbers from 1 to 49, with the
 * reading alone deciding the set. One spread of readings over the whole day feeds both the range
 * test and the test that sets seldom repeat. The system clock and the in-place sort are checked
 * separately.
 */
#include "data/random_set.h"

#include <gtest/gtest.h>

#include <set>

namespace tw {
namespace {

// Every reading of a whole day, at a spread of hundredths.
std::vector<TimeOfDay> ClockReadings() {
  // 24 hours, 9 minutes, 5 seconds and 4 hundredths give 4320 readings.
  std::vector<TimeOfDay> readings;
  for (int h = 0; h < 24; ++h)
    for (int m = 0; m < 60; m += 7)
      for (int s = 0; s < 60; s += 13)
        for (int c : {0, 1, 50, 99}) readings.push_back({h, m, s, c});
  return readings;
}

TEST(RandomSet, SixDifferentNumbersFrom1To49ForEveryReading) {
  // Indexed by the number itself, so slot 0 stays unused.
  std::array<int, 50> seen{};
  for (const TimeOfDay& t : ClockReadings()) {
    RandomSet set{};
    NewRandomSet(set, t);
    const std::set<int> distinct(set.begin(), set.end());
    ASSERT_EQ(distinct.size(), 6u) << t.hours << ":" << t.minutes << ":" << t.seconds << "." << t.hundredths;
    ASSERT_GE(*distinct.begin(), 1);
    ASSERT_LE(*distinct.rbegin(), 49);
    // The assertions above end the test on a number outside 1 to 49, so the index stays within the
    // array.
    for (int n : distinct) ++seen[n];
  }
  // Over thousands of sets every number turns up.
  for (int n = 1; n <= 49; ++n) EXPECT_GT(seen[n], 0) << n;
}

TEST(RandomSet, OneReadingOneSet) {
  for (const TimeOfDay& t : {TimeOfDay{0, 0, 0, 0}, TimeOfDay{12, 34, 56, 78}, TimeOfDay{23, 59, 59, 99}}) {
    RandomSet a{}, b{};
    NewRandomSet(a, t);
    NewRandomSet(b, TimeOfDay{1, 2, 3, 4});  // a different reading in between must not matter
    // b now holds another reading's set while a started from zeros, so equality also shows that
    // old contents don't leak into the result.
    NewRandomSet(b, t);
    EXPECT_EQ(a, b);
  }
}

TEST(RandomSet, ReadingsDifferingInAnyOneFieldGiveOtherSets) {
  const TimeOfDay base{12, 34, 56, 78};
  RandomSet reference{};
  NewRandomSet(reference, base);
  struct Case {
    const char* field;
    TimeOfDay t;
  } cases[] = {{"hours", {13, 34, 56, 78}},
               {"minutes", {12, 35, 56, 78}},
               {"seconds", {12, 34, 57, 78}},
               {"hundredths", {12, 34, 56, 79}}};
  for (const Case& c : cases) {
    RandomSet other{};
    NewRandomSet(other, c.t);
    EXPECT_NE(other, reference) << c.field;
  }
  // Over many readings nearly every set is new.
  std::set<RandomSet> sets;
  const std::vector<TimeOfDay> readings = ClockReadings();
  for (const TimeOfDay& t : readings) {
    RandomSet s{};
    NewRandomSet(s, t);
    sets.insert(s);
  }
  // Integer arithmetic: 4320 * 99 / 100 is 4276, so at least 4277 sets must differ and at most 43
  // readings may repeat one.
  EXPECT_GT(sets.size(), readings.size() * 99 / 100);
}

TEST(RandomSet, SystemClockReadingIsATimeOfDay) {
  // The real clock can't be predicted, so only the range of each field is checked.
  const TimeOfDay t = SystemTimeOfDay();
  EXPECT_GE(t.hours, 0);
  EXPECT_LE(t.hours, 23);
  EXPECT_GE(t.minutes, 0);
  EXPECT_LE(t.minutes, 59);
  EXPECT_GE(t.seconds, 0);
  EXPECT_LE(t.seconds, 60);  // a leap second
  EXPECT_GE(t.hundredths, 0);
  EXPECT_LE(t.hundredths, 99);
}

TEST(SortRandomSet, AscendingInPlace) {
  const RandomSet cases[][2] = {
      {{49, 1, 25, 7, 40, 13}, {1, 7, 13, 25, 40, 49}},
      {{6, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6}},
      {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
      {{30, 10, 20, 49, 48, 47}, {10, 20, 30, 47, 48, 49}},
  };
  for (const auto& c : cases) {
    // The sort overwrites its argument, so it works on a copy of the const input.
    RandomSet s = c[0];
    SortRandomSet(s);
    EXPECT_EQ(s, c[1]);
  }
}

}  // namespace
}  // namespace tw
