#pragma once
// The screens' named values in failure messages as the numbers they keep, and the tables of
// cases that list periods and modes by those numbers (the menus' order: 1 Past 2 Years ..
// 6 Since Day One, 0 none; 6 without the bonus, 7 with it).
#include <ostream>

#include "data/bonus_mode.h"
#include "data/time_period.h"

namespace tw {

inline std::ostream& operator<<(std::ostream& os, BonusMode m) { return os << static_cast<int>(m); }
inline std::ostream& operator<<(std::ostream& os, TimePeriod p) { return os << static_cast<int>(p); }

namespace testing {
constexpr TimePeriod PeriodNumber(int k) { return static_cast<TimePeriod>(k); }
constexpr BonusMode BonusCount(int k) { return static_cast<BonusMode>(k); }
}  // namespace testing

}  // namespace tw
