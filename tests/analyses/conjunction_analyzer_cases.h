#pragma once
// Clicks on the conjunction chart and the number each chooses, for the model and the window.

namespace tw::testing::conjunction {

struct ClickCase {
  int x, y;
  bool accepted;
  int number;  // chosen by an accepted click
};

inline const ClickCase kClicks[] = {
    {45, 200, true, 1},   {632, 200, true, 49}, {44, 200, false, 0}, {633, 200, false, 0},
    {56, 200, true, 1},   {57, 200, true, 2},   {300, 30, false, 0}, {300, 31, true, 22},
    {300, 392, true, 22}, {300, 393, false, 0}, {-5, 200, false, 0}, {1000, 200, false, 0},
};

}  // namespace tw::testing::conjunction
