#pragma once
// Skip counts of known numbers on the built-in history, for the model and the window.
#include <QImage>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "analyses/skipping_table.h"
#include "chart_pixel_checks.h"

namespace tw::testing::skipping {

using Counts = std::map<int, int>;  // skip length (99: 99 or more) -> count, zeros left out

struct EmbeddedCase {
  int number, bonusMode, period;
  Counts counts;
};

inline std::string NameOf(const EmbeddedCase& c) {
  return "Number" + std::to_string(c.number) + (c.bonusMode == 7 ? "WithBonus" : "WithoutBonus") + "Period" +
         std::to_string(c.period);
}
inline void PrintTo(const EmbeddedCase& c, std::ostream* os) { *os << NameOf(c); }

inline const EmbeddedCase kKnown[] = {
    // Not drawn in the last 17 draws: only the open skip.
    {1, 7, 5, {{17, 1}}},
    {1,
     7,
     1,
     {{0, 5}, {1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 1}, {7, 2}, {9, 1}, {12, 1}, {16, 2}, {17, 3}, {18, 1}, {26, 1}}},
    // In the newest draw: no open skip.
    {9, 7, 5, {{12, 1}}},
    // The bonus of the newest draw.
    {41, 7, 5, {{0, 1}, {1, 2}, {6, 1}}},
    {41, 6, 5, {{7, 1}, {1, 1}, {2, 1}}},
};

inline Rect CellText(int s) { return TextCells(40 * (s % 10) + 147, 30 * (s / 10) + 70, "999"); }

// Every cell shows its count right-aligned in three characters, or nothing.
inline void ExpectCells(const QImage& img, const Counts& counts) {
  for (int s = 0; s < kSkipCells; ++s) {
    SCOPED_TRACE(s);
    const auto it = counts.find(s);
    if (it == counts.end()) {
      EXPECT_FALSE(RegionHas(img, CellText(s), Purple));
    } else {
      const std::string figures = std::to_string(it->second);
      const std::string text = std::string(3 - figures.size(), ' ') + figures;
      EXPECT_TRUE(ShowsText(img, 40 * (s % 10) + 147, 30 * (s / 10) + 70, text, Purple));
    }
  }
}

}  // namespace tw::testing::skipping
