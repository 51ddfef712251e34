#pragma once
// The randomness check from the command line:
//   tidewell randomness [--period K] [--bonus 6|7]
// prints the check's figures for a history, one per line. K is the screen's time period:
// 1 the latest 208 draws, 2 104, 3 52, 4 26, 5 12, 6 every draw (the default); the bonus
// number counts unless --bonus 6 says otherwise.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/draw_store.h"

namespace tw {

// The options name the values as the screen keeps them: the period's number, the count of
// numbers taken from each draw.
struct RandomnessRequest {
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
  BonusMode bonusMode = BonusMode::Included;
};

// The options after "randomness"; nullopt when they are not understood, with why in `why`.
std::optional<RandomnessRequest> ParseRandomnessOptions(const std::vector<std::string>& options, std::string& why);

// Writes the figures of `store` for `request` to `out`.
void PrintRandomnessReport(const DrawStore& store, const RandomnessRequest& request, std::ostream& out);

}  // namespace tw
