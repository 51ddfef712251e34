#pragma once
// The randomness check's periods and their titles on the built-in history, and its chances
// as the screen writes them.
#include <string>

#include "chance/randomness_reference.h"

namespace tw::testing::randomness {

inline std::string Chance(double p) { return p < 0.001 ? "below 0.001" : Format("%#.3g", p); }

struct PeriodCase {
  int period;
  int length;  // draws of the period; 0: every draw
  const char* title;
};

inline const PeriodCase kPeriods[] = {{1, 208, "Past 2 Years (208 Draws)"}, {2, 104, "Past Year (104 Draws)"},
                                      {3, 52, "Past 6 Months (52 Draws)"},  {4, 26, "Past 3 Months (26 Draws)"},
                                      {5, 12, "Past 6 Weeks (12 Draws)"},   {6, 0, "Since Day One (513 Draws)"}};

}  // namespace tw::testing::randomness
