/*
 * Turns a local clock reading into six different numbers from 1 to 49 and sorts them on request;
 * the reading is the whole seed, so the same time on another day gives the same numbers.
 */
#include "data/random_set.h"

#include <chrono>
#include <ctime>
#include <random>
#include <utility>

namespace tw {

TimeOfDay SystemTimeOfDay() {
  const auto now = std::chrono::system_clock::now();
  const auto second = std::chrono::floor<std::chrono::seconds>(now);
  const std::time_t t = std::chrono::system_clock::to_time_t(second);
  std::tm local{};
  localtime_r(&t, &local);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - second).count();
  TimeOfDay r;
  r.hours = local.tm_hour;
  r.minutes = local.tm_min;
  r.seconds = local.tm_sec;
  // Whole hundredths, cut and not rounded: 987 ms gives 98, so the value stays within 0 to 99.
  r.hundredths = static_cast<int>(ms / 10);
  return r;
}

void NewRandomSet(RandomSet& set, const TimeOfDay& now) {
  // Every call starts afresh from the clock, so one reading always yields one set.
  std::seed_seq seed{now.hours, now.minutes, now.seconds, now.hundredths};
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> pick(0, 48);
  for (std::size_t p = 0; p < set.size(); ++p) {
    bool repeated;
    // A number already held in an earlier place is drawn again, so the places before p always
    // differ from each other.
    do {
      set[p] = static_cast<std::uint8_t>(pick(generator) + 1);
      repeated = false;
      for (std::size_t q = 0; q < p; ++q)
        if (set[q] == set[p]) repeated = true;
    } while (repeated);
  }
}

void SortRandomSet(RandomSet& set) {
  for (std::size_t i = 0; i + 1 < set.size(); ++i)
    for (std::size_t j = i + 1; j < set.size(); ++j)
      if (set[i] > set[j]) std::swap(set[i], set[j]);
}

}  // namespace tw
