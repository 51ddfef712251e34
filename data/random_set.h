#pragma once
// The ticket suggestion: six different numbers 1..49, drawn anew from a generator
// reseeded from the time of day at every call.
#include <array>
#include <cstdint>

namespace tw {

using RandomSet = std::array<std::uint8_t, 6>;

struct TimeOfDay {
  int hours = 0, minutes = 0, seconds = 0, hundredths = 0;
};

TimeOfDay SystemTimeOfDay();
// Fills `set` in drawing order; the same clock reading always gives the same set.
void NewRandomSet(RandomSet& set, const TimeOfDay& now);
// Ascending, in place, by exchanging out-of-order pairs: the order the screen shows.
void SortRandomSet(RandomSet& set);

}  // namespace tw
