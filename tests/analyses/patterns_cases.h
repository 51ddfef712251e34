#pragma once
// The patterns grid's marks as they must be, for the picture and the window.
#include "data/draw_record.h"
#include "data/history_csv.h"
#include "draw/color.h"
#include "support/shared_values.h"

namespace tw::testing::patterns {

inline const DrawStore& Embedded() {
  static const DrawStore store = EmbeddedStore();
  return store;
}

// Colour of the mark of `n` in the column of `slot` when drawn from nothing.
inline Color ExpectedMark(const DrawRecord& r, int n, int bonusMode, int tested) {
  if (!r.Contains(n, testing::BonusCount(bonusMode))) return LightGrey;
  return n == tested ? Yellow : Purple;
}

}  // namespace tw::testing::patterns
