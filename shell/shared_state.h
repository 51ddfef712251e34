#pragma once
// Everything the screens share, owned by the application and handed to windows by
// reference. Field names are the program's own; the values it keeps in 16 bits are int16_t.
#include <cstdint>
#include <functional>
#include <string>

#include "data/draw_store.h"
#include "data/random_set.h"

namespace tw {

struct SharedState {
  DrawStore store;  // DrawHistory, DrawRing, RecentDraws, TotalDraws

  std::int16_t ScreenState = 0;
  std::int16_t TestedNumber = 1;
  std::int16_t BonusMode = 7;  // 7: bonus numbers included, 6: excluded
  std::int16_t TimePeriod = 0;

  std::int16_t CalendarCursor = 0;
  std::int16_t CalendarLimit = 0;
  std::int16_t EntrySlot = 0;
  std::string PickedDateText;
  std::string PickedSpanText;

  RandomSet randomSet{};
  std::function<TimeOfDay()> clock = SystemTimeOfDay;
};

}  // namespace tw
