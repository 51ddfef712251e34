#pragma once
// Everything the screens share, owned by the application and handed to windows by
// reference. Field names are the program's own; the values it keeps in 16 bits are int16_t,
// or enums on int16_t where the values have names.
#include <cstdint>
#include <functional>
#include <string>

#include "data/bonus_mode.h"
#include "data/draw_store.h"
#include "data/random_set.h"
#include "data/time_period.h"

namespace tw {

struct SharedState {
  DrawStore store;  // DrawHistory, DrawRing, RecentDraws, TotalDraws

  std::int16_t ScreenState = 0;
  std::int16_t TestedNumber = 1;
  std::int16_t heldTestedNumber = 0;  // 1..49 while a screen holds the tested number, else 0
  BonusMode bonusMode = BonusMode::Included;
  TimePeriod timePeriod = TimePeriod::None;

  std::int16_t CalendarCursor = 0;
  std::int16_t CalendarLimit = 0;
  std::int16_t EntrySlot = 0;
  std::string PickedDateText{};
  std::string PickedSpanText{};

  RandomSet randomSet{};
  std::function<TimeOfDay()> clock = SystemTimeOfDay;
};

// The shared values a screen can show. A change of one goes through its operation in
// shell/state_changes.h, which redraws every open screen that shows it.
enum class SharedField {
  Bonus,
  TestedNumber,
  Period,
  RandomNumbers,
  CalendarPick,  // CalendarCursor and EntrySlot, with the picked draw's texts
  History,       // the draw store
};
inline constexpr SharedField kSharedFields[] = {SharedField::Bonus,        SharedField::TestedNumber,
                                                SharedField::Period,       SharedField::RandomNumbers,
                                                SharedField::CalendarPick, SharedField::History};

}  // namespace tw
