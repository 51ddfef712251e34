/*
 * Exercises the draw store as it is built from a history, given further draws and corrected in
 * place. Beside the whole history the store offers the latest 208 draws in two views: a ring whose
 * slots are reused in turn, and recent slots ordered from oldest to newest, with an all-zero slot
 * for the next draw. The append and replace tests compare the changed store with one built afresh
 * from the same history, so the views can't drift apart. Draws also have days, checked against
 * Qt's calendar, and input that would break the store's rules must end the process.
 */
#include "data/draw_store.h"

#include <gtest/gtest.h>

#include <QDate>

#include "data/history_csv.h"
#include "data/history_fixtures.h"
#include "support/shared_values.h"

namespace tw {
namespace {

using testing::DistinctDraw;
using testing::DistinctHistory;
using testing::Record;

// Every observable part of two stores agrees.
void ExpectSameStore(const DrawStore& a, const DrawStore& b) {
  EXPECT_EQ(a.TotalDraws(), b.TotalDraws());
  EXPECT_EQ(a.RingPosition(), b.RingPosition());
  EXPECT_EQ(a.RingLaps(), b.RingLaps());
  EXPECT_EQ(a.Ring().header.RingPosition, b.Ring().header.RingPosition);
  EXPECT_EQ(a.Ring().header.RingLaps, b.Ring().header.RingLaps);
  EXPECT_EQ(a.Ring().header.reserved, b.Ring().header.reserved);
  EXPECT_EQ(a.DrawHistory(), b.DrawHistory());
  for (int s = 1; s <= kRingSlots; ++s) {
    EXPECT_EQ(a.Ring().slots[s], b.Ring().slots[s]) << "ring slot " << s;
    EXPECT_EQ(a.RecentDraws(s), b.RecentDraws(s)) << "recent slot " << s;
  }
  EXPECT_EQ(a.RecentDraws(kNextSlot), b.RecentDraws(kNextSlot));
}

// The six numbers must rise strictly within 1 to 49, and the bonus must lie in the same range
// without being one of them; it may be smaller than the sixth, as 35 is below 45. The zero record
// must fail so that the empty next-draw slot can't pass for a draw.
TEST(IsValidRecord, AcceptsOnlyAscendingDistinctNumbersWithAFreshBonus) {
  struct Case {
    const char* what;
    DrawRecord record;
    bool valid;
  } cases[] = {
      {"a draw", Record(3, 4, 18, 41, 42, 45, 35), true},
      {"extremes", Record(1, 2, 3, 4, 5, 49, 48), true},
      {"regular number 0", Record(0, 4, 18, 41, 42, 45, 35), false},
      {"regular number 50", Record(3, 4, 18, 41, 42, 50, 35), false},
      {"bonus 0", Record(3, 4, 18, 41, 42, 45, 0), false},
      {"bonus 50", Record(3, 4, 18, 41, 42, 45, 50), false},
      {"repeated number", Record(3, 4, 4, 41, 42, 45, 35), false},
      {"not ascending", Record(3, 18, 4, 41, 42, 45, 35), false},
      {"bonus among the regular numbers", Record(3, 4, 18, 41, 42, 45, 42), false},
      {"seven zeros (the next-draw slot)", DrawRecord{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidRecord(c.record), c.valid) << c.what;
}

TEST(EmbeddedStore, KnownRowsOfTheHistory) {
  const DrawStore store = EmbeddedStore();
  // Indexes count from 0, so index 512 is draw 513. Indexes 415 and 416 lie either side of a ring
  // wrap, in slots 208 and 1.
  struct Row {
    int index;
    DrawRecord record;
  } rows[] = {
      {0, Record(3, 4, 18, 41, 42, 45, 35)},     {1, Record(4, 9, 15, 22, 34, 35, 32)},
      {2, Record(7, 8, 31, 38, 46, 49, 39)},     {305, Record(17, 30, 33, 35, 37, 45, 47)},
      {415, Record(5, 9, 14, 16, 31, 46, 40)},   {416, Record(8, 15, 20, 33, 44, 47, 25)},
      {510, Record(12, 25, 41, 44, 46, 48, 39)}, {511, Record(2, 10, 12, 13, 40, 48, 36)},
      {512, Record(9, 11, 13, 34, 38, 42, 41)},
  };
  // ASSERT ends the test on a wrong size, as the loop would otherwise index past the end of the
  // history.
  ASSERT_EQ(store.DrawHistory().size(), 513u);
  for (const Row& r : rows) EXPECT_EQ(store.DrawHistory()[r.index], r.record) << "DrawHistory[" << r.index << "]";
}

TEST(EmbeddedStore, HeaderRingAndRecentSlots) {
  const DrawStore store = EmbeddedStore();
  const auto& h = store.DrawHistory();
  // The draw at index i goes to ring slot i % 208 + 1. The last of 513 draws has index 512 = 2 ×
  // 208 + 96, so it lies in slot 97 after 2 full laps.
  EXPECT_EQ(store.RingPosition(), 97);
  EXPECT_EQ(store.RingLaps(), 2);
  EXPECT_EQ(store.TotalDraws(), 513);
  EXPECT_EQ(store.Ring().header.reserved, (std::array<std::uint8_t, 5>{}));
  struct Slot {
    int slot;
    int index;
  } ring[] = {{98, 305}, {208, 415}, {1, 416}, {97, 512}}, recent[] = {{1, 305}, {2, 306}, {207, 511}, {208, 512}};
  for (const Slot& s : ring) EXPECT_EQ(store.Ring().slots[s.slot], h[s.index]) << "ring slot " << s.slot;
  for (const Slot& s : recent) EXPECT_EQ(store.RecentDraws(s.slot), h[s.index]) << "recent slot " << s.slot;
  EXPECT_EQ(store.RecentDraws(kNextSlot), DrawRecord{});
  EXPECT_TRUE(store.IsConsistent());
}

// Position is (total - 1) % 208 + 1 and laps (total - 1) / 208. So 416 draws still stand at slot
// 208 in lap 1, and only draw 417 opens lap 2 in slot 1; 32767, the largest count, gives 32766 =
// 157 × 208 + 110, slot 111.
TEST(DrawStore, HeaderAndSlotsForHistoriesOfEverySize) {
  struct Case {
    int total, position, laps;
  } cases[] = {
      {208, 208, 0},  // one exact ring: the copy wraps at once
      {209, 1, 1},   {415, 207, 1}, {416, 208, 1}, {417, 1, 2}, {513, 97, 2}, {32767, 111, 157},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.total);
    const DrawStore store(DistinctHistory(c.total));
    EXPECT_EQ(store.TotalDraws(), c.total);
    EXPECT_EQ(store.RingPosition(), c.position);
    EXPECT_EQ(store.RingLaps(), c.laps);
    EXPECT_EQ(store.Ring().header.RingPosition, c.position);
    EXPECT_EQ(store.Ring().header.RingLaps, c.laps);
    // The newest draw sits at RingPosition, the oldest in the slot after it.
    EXPECT_EQ(store.Ring().slots[c.position], DistinctDraw(c.total));
    // After slot 208 comes slot 1, which the modulo supplies; with exactly 208 draws that slot
    // still holds draw 1.
    EXPECT_EQ(store.Ring().slots[c.position % 208 + 1], DistinctDraw(c.total - 207));
    for (int s = 1; s <= kRingSlots; ++s)
      ASSERT_EQ(store.RecentDraws(s), DistinctDraw(c.total - 208 + s)) << "recent slot " << s;
    EXPECT_EQ(store.RecentDraws(kNextSlot), DrawRecord{});
    EXPECT_TRUE(store.IsConsistent());
  }
}

TEST(DrawStore, AnEmptyStoreIsNotConsistent) { EXPECT_FALSE(DrawStore().IsConsistent()); }

TEST(DrawStore, AppendAcrossTheRingWrap) {
  // Starting from position 206 lets the five appends fill the ring's last two slots and run on
  // into slots 1 to 3 of the next lap.
  DrawStore store(DistinctHistory(414));
  struct Step {
    int total, position, laps;
  } steps[] = {{415, 207, 1}, {416, 208, 1}, {417, 1, 2}, {418, 2, 2}, {419, 3, 2}};
  for (const Step& st : steps) {
    SCOPED_TRACE(st.total);
    // Copied before the append, because the append moves the recent draws down one slot: what was
    // at 208 must turn up at 207.
    const DrawRecord previousNewest = store.RecentDraws(208);
    store.AppendDraw(DistinctDraw(st.total));
    EXPECT_EQ(store.TotalDraws(), st.total);
    EXPECT_EQ(store.RingPosition(), st.position);
    EXPECT_EQ(store.RingLaps(), st.laps);
    EXPECT_EQ(store.RecentDraws(208), DistinctDraw(st.total));
    EXPECT_EQ(store.RecentDraws(207), previousNewest);
    EXPECT_EQ(store.RecentDraws(kNextSlot), DrawRecord{});
    EXPECT_TRUE(store.IsConsistent());
    // Appending must leave exactly what a start-up from the longer history builds.
    ExpectSameStore(store, DrawStore(DistinctHistory(st.total)));
  }
}

TEST(DrawStore, ReplaceKeepsRingAndRecentSlotsInStep) {
  const DrawRecord correction = Record(1, 2, 3, 4, 5, 6, 7);
  struct Case {
    const char* what;
    int total, index;
    int recentSlot;  // 0 when the draw is older than the latest 208
  } cases[] = {
      {"newest draw", 513, 512, 208},
      {"oldest of the latest 208", 513, 305, 1},
      {"just older than the ring", 513, 304, 0},
      {"draw 1", 513, 0, 0},
      {"ring exactly full, newest in slot 208", 416, 415, 208},
      {"single ring, draw 1 is in the recent slots", 208, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<DrawRecord> history = DistinctHistory(c.total);
    DrawStore store(history);
    store.ReplaceDraw(c.index, correction);
    history[static_cast<std::size_t>(c.index)] = correction;
    EXPECT_EQ(store.DrawHistory()[c.index], correction);
    // Index 304 of 513 has left the ring, yet 304 % 208 + 1 = 97 is now the slot of the newest
    // draw. Correcting so old a draw must change the history alone; writing the ring too would
    // overwrite draw 513, which the comparison with a fresh store would show.
    if (c.recentSlot != 0) {
      EXPECT_EQ(store.RecentDraws(c.recentSlot), correction);
      EXPECT_EQ(store.Ring().slots[c.index % 208 + 1], correction);
    }
    EXPECT_TRUE(store.IsConsistent());
    ExpectSameStore(store, DrawStore(history));
  }
}

TEST(DrawStore, PeriodsCoverTheLatestDraws) {
  // Past 2 years, year, 6 months, 3 months, 6 weeks, and since Day One, which starts past
  // the recent draws (the skipping table reads the whole history for it).
  struct Period {
    int firstSlot, draws, half;
  };
  // First slot plus draw count is 209 in each row, because a period runs up to slot 208; the last
  // row starts at 209 and so covers no recent slot.
  const Period periods[] = {{1, 208, 104}, {105, 104, 52}, {157, 52, 26}, {183, 26, 13}, {197, 12, 6}, {209, 0, 0}};
  const DrawStore store = EmbeddedStore();
  // The program's tables are read from 1, this test's array from 0. With 513 draws, slot 197 is
  // index 513 - 209 + 197 = 501, the first of the latest 12.
  for (int k = 1; k <= 6; ++k) {
    SCOPED_TRACE(k);
    const Period& p = periods[k - 1];
    EXPECT_EQ(PeriodFirstSlot[k], p.firstSlot);
    EXPECT_EQ(PeriodDrawCount[k], p.draws);
    EXPECT_EQ(PeriodHalfCount[k], p.half);
    // The period's slots are the newest draws of the history.
    for (int s = PeriodFirstSlot[k]; s <= kRingSlots; ++s)
      EXPECT_EQ(store.RecentDraws(s), store.DrawHistory()[store.TotalDraws() - kRingSlots - 1 + s]);
  }
}

TEST(BonusMode, ANumberDrawnOnlyAsBonusCountsAsNeverDrawnWithSix) {
  const std::vector<DrawRecord> draws = {Record(1, 2, 3, 4, 5, 6, 49), Record(7, 8, 9, 10, 11, 12, 49),
                                         Record(1, 13, 20, 30, 40, 48, 14)};
  // Mode 6 looks at the six regular numbers only, mode 7 at the bonus too: 49, twice a bonus and
  // never regular, counts 0 and then 2, while 1, never a bonus, counts 2 in both.
  struct Case {
    int number, bonusMode, count;
  } cases[] = {{49, 6, 0}, {49, 7, 2}, {14, 6, 0}, {14, 7, 1}, {1, 6, 2}, {1, 7, 2}, {48, 6, 1}, {47, 7, 0}};
  for (const Case& c : cases) {
    int count = 0;
    for (const DrawRecord& r : draws) count += r.Contains(c.number, testing::BonusCount(c.bonusMode)) ? 1 : 0;
    EXPECT_EQ(count, c.count) << "number " << c.number << " with BonusMode " << c.bonusMode;
  }
  // The next-draw slot holds no number at all.
  for (int n = 1; n <= 49; ++n) EXPECT_FALSE(EmbeddedStore().RecentDraws(kNextSlot).Contains(n, BonusMode::Included));
}

// Day numbers from 1970-01-01, worked out by Qt's calendar.
DayNumber Day(int y, int m, int d) { return static_cast<DayNumber>(QDate(1970, 1, 1).daysTo(QDate(y, m, d))); }

// Takes the gaps in turn and starts over after the last, so {3, 4} from a Tuesday gives Tuesdays
// and Fridays. The gaps must not be empty, as their number is the divisor of the modulo.
std::vector<DayNumber> DaysEvery(int count, QDate first, std::vector<int> gaps) {
  std::vector<DayNumber> days;
  for (int i = 0; i < count; ++i) {
    days.push_back(static_cast<DayNumber>(QDate(1970, 1, 1).daysTo(first)));
    first = first.addDays(gaps[static_cast<std::size_t>(i) % gaps.size()]);
  }
  return days;
}

TEST(DrawStore, BuiltInDrawsFallOnTheCalendarRulesDays) {
  const DrawStore store = EmbeddedStore();
  EXPECT_EQ(store.DayOfDraw(0), Day(1992, 1, 29));
  EXPECT_EQ(store.DayOfDraw(1), Day(1992, 2, 1));
  EXPECT_EQ(store.DayOfDraw(512), Day(1996, 12, 25));
  EXPECT_EQ(store.DateOfDraw(512), (DrawDate{"Wednesday", 25, 12, 1996}));
}

// The next draws keep the history's rhythm: the last gap but one comes next, then the
// last one, and so on in turn.
TEST(DrawStore, DrawsAfterTheLastFollowTheHistorysRhythm) {
  // Tuesdays and Fridays, then a draw 8 days after the last Friday and one a day later.
  std::vector<DayNumber> irregular = DaysEvery(298, QDate(2001, 1, 2), {3, 4});
  // Kept as a value before the vector grows, since both extra days are counted from it. The last
  // two gaps become 8 and 1, so the next draws follow after 8, 1 and 8 days: 9 + 8 = 17, then 18,
  // then 26 days after this Friday.
  const DayNumber lastFriday = irregular.back();
  irregular.push_back(lastFriday + 8);
  irregular.push_back(lastFriday + 9);
  struct Case {
    const char* what;
    DrawStore store;
    std::vector<DayNumber> next;  // the days of draw indexes TotalDraws, + 1, + 2
  } cases[] = {
      {"built-in, Wednesday and Saturday", EmbeddedStore(), {Day(1996, 12, 28), Day(1997, 1, 1), Day(1997, 1, 4)}},
      {"weekly",
       DrawStore(DistinctHistory(300), DaysEvery(300, QDate(1982, 6, 12), {7})),
       {Day(1988, 3, 12), Day(1988, 3, 19), Day(1988, 3, 26)}},
      {"irregular end",
       DrawStore(DistinctHistory(300), irregular),
       {lastFriday + 17, lastFriday + 18, lastFriday + 26}},
  };
  for (Case& c : cases) {
    // Taken before the append raises the count, so that total + 1 still means the second draw
    // ahead. In the irregular case the last gaps after the append are 1 and 8, so a gap of 1 must
    // come next.
    const int total = c.store.TotalDraws();
    for (int k = 0; k < 3; ++k)
      EXPECT_EQ(c.store.DayOfDraw(total + k), c.next[static_cast<std::size_t>(k)]) << c.what << " " << k;
    // An added draw takes the next day, and the one after it follows on.
    c.store.AppendDraw(DistinctDraw(1));
    EXPECT_EQ(c.store.DrawDays().back(), c.next[0]) << c.what;
    EXPECT_EQ(c.store.DayOfDraw(total + 1), c.next[1]) << c.what;
    EXPECT_TRUE(c.store.IsConsistent()) << c.what;
  }
}

TEST(DrawStore, ACorrectionKeepsTheDrawsDay) {
  DrawStore store(DistinctHistory(300), DaysEvery(300, QDate(1982, 6, 12), {7}));
  // Index 299 is 299 weeks after 12 June 1982; the correction may change the numbers but neither
  // that day nor the count of days.
  store.ReplaceDraw(299, Record(1, 2, 3, 4, 5, 6, 7));
  EXPECT_EQ(store.DayOfDraw(299), Day(1988, 3, 5));
  EXPECT_EQ(store.DrawDays().size(), 300u);
}

TEST(DrawStoreDeathTest, RefusesWhatWouldBreakTheReaders) {
  // The threadsafe style starts the test program anew for a death check, and the child reruns this
  // test up to the statement that should die.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(DrawStore(DistinctHistory(207)), "at least 208 draws");
  EXPECT_DEATH(DrawStore(DistinctHistory(32768)), "32767");
  std::vector<DayNumber> days = DaysEvery(300, QDate(2001, 1, 2), {3, 4});
  days[150] = days[149];
  EXPECT_DEATH(DrawStore(DistinctHistory(300), days), "rise strictly");
  EXPECT_DEATH(DrawStore(DistinctHistory(300), DaysEvery(299, QDate(2001, 1, 2), {7})), "every draw needs its day");
  // The fatal calls run in child processes, so this store stays unchanged here and serves all four
  // checks below.
  DrawStore store(DistinctHistory(300));
  EXPECT_DEATH(store.ReplaceDraw(300, DistinctDraw(1)), "index outside");
  EXPECT_DEATH(store.ReplaceDraw(-1, DistinctDraw(1)), "index outside");
  EXPECT_DEATH(store.ReplaceDraw(299, Record(1, 2, 3, 4, 5, 6, 6)), "not a valid draw");
  EXPECT_DEATH(store.AppendDraw(DrawRecord{}), "not a valid draw");
  // A history of 32767 draws is still accepted; one more by append must be refused, just as 32768
  // at once is above.
  std::vector<DrawRecord> full = DistinctHistory(32767);
  DrawStore fullStore(full);
  EXPECT_DEATH(fullStore.AppendDraw(DistinctDraw(5)), "draw count is full");
}

}  // namespace
}  // namespace tw
