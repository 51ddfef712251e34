#pragma once
// What a time period covers of the history: its draws, its first slot of the recent
// draws, and its title with the number of draws.
#include <span>
#include <string>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "data/time_period.h"

namespace tw {

// The draws a period covers, oldest first: the latest 208, 104, 52, 26 or 12 draws for
// periods 1..5, every draw for Since Day One and for
// any other value.
std::span<const DrawRecord> PeriodDraws(const DrawStore& store, TimePeriod timePeriod);

// First RecentDraws slot of a period's draws, or kNextSlot (no draws) for a period without
// a table entry.
int FirstSlotOf(TimePeriod timePeriod);

// "Past Year (104 Draws)"; Since Day One for any value that is not a recent period.
std::string PeriodTitle(TimePeriod timePeriod, int draws);

}  // namespace tw
