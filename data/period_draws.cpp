/*
 * Maps a time period to a view of the newest draws, a starting slot and a title, three independent
 * lookups that keep no state between calls.
 */
#include "data/period_draws.h"

#include <algorithm>
#include <vector>

namespace tw {

std::span<const DrawRecord> PeriodDraws(const DrawStore& store, TimePeriod timePeriod) {
  const std::vector<DrawRecord>& all = store.DrawHistory();
  std::size_t take = all.size();
  // The smaller count wins because last() must not be asked for more than the span holds: with 30
  // draws stored, a 52-draw period yields all 30.
  if (IsRecentPeriod(timePeriod))
    take = std::min<std::size_t>(take, PeriodDrawCount[static_cast<std::size_t>(PeriodIndex(timePeriod))]);
  // The span copies nothing, so it is usable only while the store's vector stays alive and
  // unmodified.
  return std::span<const DrawRecord>(all).last(take);
}

int FirstSlotOf(TimePeriod timePeriod) {
  // Only the named periods have a table entry; any other value counts no draws rather
  // than reading outside the table.
  if (timePeriod < TimePeriod::PastTwoYears || timePeriod > TimePeriod::SinceDayOne) return kNextSlot;
  return PeriodFirstSlot[static_cast<std::size_t>(PeriodIndex(timePeriod))];
}

std::string PeriodTitle(TimePeriod timePeriod, int draws) {
  // The number is the caller's, not the period's nominal size, so a short history can read "Past
  // Year (30 Draws)".
  const std::string count = " (" + std::to_string(draws) + " Draws)";
  switch (timePeriod) {
    case TimePeriod::PastTwoYears: return "Past 2 Years" + count;
    case TimePeriod::PastYear: return "Past Year" + count;
    case TimePeriod::PastSixMonths: return "Past 6 Months" + count;
    case TimePeriod::PastThreeMonths: return "Past 3 Months" + count;
    case TimePeriod::PastSixWeeks: return "Past 6 Weeks" + count;
    default: return "Since Day One" + count;
  }
}

}  // namespace tw
