#pragma once
// Draws and click points of the data-entry screen, for its model and its window.
#include <cstdint>
#include <initializer_list>

#include "data/draw_record.h"

namespace tw::testing::entry {

inline DrawRecord Rec(std::initializer_list<int> seven) {
  DrawRecord r;
  int j = 1;
  for (int v : seven) r[j++] = static_cast<std::uint8_t>(v);
  return r;
}

inline const DrawRecord kNewest = Rec({9, 11, 13, 34, 38, 42, 41});  // draw 513
inline const DrawRecord kEmpty{};

// The middle of number n's grid cell, where a user would click.
struct ClickPoint {
  int x, y;
};
inline ClickPoint CentreOf(int n) {
  const int c = (n - 1) / 7, r = (n - 1) % 7;
  return {41 * c + 59, 39 * r + 158};
}

}  // namespace tw::testing::entry
