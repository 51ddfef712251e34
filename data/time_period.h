#pragma once
// TimePeriod: how far back a screen looks, kept in 16 bits. None is the value before
// any screen has chosen one.
#include <cstdint>

namespace tw {

enum class TimePeriod : std::int16_t {
  None = 0,
  PastTwoYears = 1,     // the latest 208 draws
  PastYear = 2,         // 104
  PastSixMonths = 3,    // 52
  PastThreeMonths = 4,  // 26
  PastSixWeeks = 5,     // 12
  SinceDayOne = 6,      // every draw
};

// The periods of the latest draws, in menu order, then the whole history.
inline constexpr TimePeriod kRecentPeriods[] = {TimePeriod::PastTwoYears, TimePeriod::PastYear,
                                                TimePeriod::PastSixMonths, TimePeriod::PastThreeMonths,
                                                TimePeriod::PastSixWeeks};

// Index into the period tables of data/draw_store.h.
constexpr int PeriodIndex(TimePeriod p) { return static_cast<int>(p); }
// A period of the latest draws (1..5), which the period tables give a length.
constexpr bool IsRecentPeriod(TimePeriod p) { return p >= TimePeriod::PastTwoYears && p <= TimePeriod::PastSixWeeks; }

}  // namespace tw
