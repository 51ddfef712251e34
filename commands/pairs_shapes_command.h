#pragma once
// The pairs and draw-shapes screens from the command line:
//   tidewell pairs [--period K] [--bonus 6|7] [--top N]
//   tidewell shapes [--period K]
// print the screens' figures for the history in use, one per line. K is the screen's time
// period, 1 the latest 208 draws … 6 every draw (the default); the bonus number counts in
// the pairs unless --bonus 6 says otherwise; N pairs are listed, 10 unless said.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "data/bonus_mode.h"
#include "data/draw_store.h"
#include "data/time_period.h"

namespace tw {

struct PairsRequest {
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
  BonusMode bonusMode = BonusMode::Included;
  int top = 10;
};

struct ShapesRequest {
  TimePeriod timePeriod = TimePeriod::SinceDayOne;
};

// The options after "pairs" or "shapes"; nullopt when they are not understood, with why in `why`.
std::optional<PairsRequest> ParsePairsOptions(const std::vector<std::string>& options, std::string& why);
std::optional<ShapesRequest> ParseShapesOptions(const std::vector<std::string>& options, std::string& why);

void PrintPairsReport(const DrawStore& store, const PairsRequest& request, std::ostream& out);
void PrintShapesReport(const DrawStore& store, const ShapesRequest& request, std::ostream& out);

}  // namespace tw
